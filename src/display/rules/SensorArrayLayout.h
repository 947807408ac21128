#pragma once

#include <array>

// Where the main window's resize rules put its controls, in twips. Values are single-precision
// floats and stay unrounded: the window snaps them to pixels only when it places the widgets,
// while the rules keep computing from the exact values.

struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    bool operator==(const TwipsRect&) const = default;
};

struct TwipsLine {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    bool operator==(const TwipsLine&) const = default;
};

// The controls that the resize rules move or read. Frame2 and Line1 are relative to the
// window's client area; every other control lies inside Frame2 and is relative to it.
struct SensorArrayLayout {
    TwipsLine Line1;
    TwipsRect Frame2;

    TwipsRect StripChart1;
    TwipsRect Shape1;
    TwipsRect CheckTemp;
    TwipsRect CheckFlow;

    TwipsRect DVMPressure;
    TwipsRect DVMTemp;
    TwipsRect DVMFlow;
    TwipsRect DVMPower;

    TwipsRect lblPressure;
    TwipsRect lblTemperature;
    TwipsRect lblFlow;
    TwipsRect lblPower;

    TwipsRect LedPmax;
    TwipsRect LedPmin;
    TwipsRect LedTmax;
    TwipsRect LedTmin;
    TwipsRect LedQmax;
    TwipsRect LedQmin;

    TwipsRect lblAlarmPres;
    TwipsRect lblAlarmTemp;
    TwipsRect lblAlarmFlow;

    TwipsRect UpDownScaleP;
    TwipsRect UpDownScaleT;
    TwipsRect UpDownScaleQ;
    TwipsRect lblScales;
    TwipsRect lblTagID;
    TwipsRect lblTime;

    // The positions the window is designed with, before its first resize.
    static SensorArrayLayout design();

    bool operator==(const SensorArrayLayout&) const = default;
};

// Every rectangle of the layout by its control's name, so the window can place its widgets by
// object name and checks can walk the whole layout.
struct SensorArrayControl {
    const char* name;
    TwipsRect SensorArrayLayout::*rect;
};

inline constexpr std::array<SensorArrayControl, 28> kSensorArrayControls = {{
    {"Frame2", &SensorArrayLayout::Frame2},
    {"StripChart1", &SensorArrayLayout::StripChart1},
    {"Shape1", &SensorArrayLayout::Shape1},
    {"CheckTemp", &SensorArrayLayout::CheckTemp},
    {"CheckFlow", &SensorArrayLayout::CheckFlow},
    {"DVMPressure", &SensorArrayLayout::DVMPressure},
    {"DVMTemp", &SensorArrayLayout::DVMTemp},
    {"DVMFlow", &SensorArrayLayout::DVMFlow},
    {"DVMPower", &SensorArrayLayout::DVMPower},
    {"lblPressure", &SensorArrayLayout::lblPressure},
    {"lblTemperature", &SensorArrayLayout::lblTemperature},
    {"lblFlow", &SensorArrayLayout::lblFlow},
    {"lblPower", &SensorArrayLayout::lblPower},
    {"LedPmax", &SensorArrayLayout::LedPmax},
    {"LedPmin", &SensorArrayLayout::LedPmin},
    {"LedTmax", &SensorArrayLayout::LedTmax},
    {"LedTmin", &SensorArrayLayout::LedTmin},
    {"LedQmax", &SensorArrayLayout::LedQmax},
    {"LedQmin", &SensorArrayLayout::LedQmin},
    {"lblAlarmPres", &SensorArrayLayout::lblAlarmPres},
    {"lblAlarmTemp", &SensorArrayLayout::lblAlarmTemp},
    {"lblAlarmFlow", &SensorArrayLayout::lblAlarmFlow},
    {"UpDownScaleP", &SensorArrayLayout::UpDownScaleP},
    {"UpDownScaleT", &SensorArrayLayout::UpDownScaleT},
    {"UpDownScaleQ", &SensorArrayLayout::UpDownScaleQ},
    {"lblScales", &SensorArrayLayout::lblScales},
    {"lblTagID", &SensorArrayLayout::lblTagID},
    {"lblTime", &SensorArrayLayout::lblTime},
}};

static_assert(sizeof(SensorArrayLayout)
                  == sizeof(TwipsLine) + kSensorArrayControls.size() * sizeof(TwipsRect),
              "kSensorArrayControls must list every rectangle of the layout");

// The horizontal rules run only for a window wider than this, the vertical ones only for a window
// taller than that; a smaller window keeps what the last resize that passed left.
inline constexpr float kHorizontalRulesAboveWidth = 12000.0f;
inline constexpr float kVerticalRulesAboveHeight = 6000.0f;

enum class MenuBar { Shown, Hidden };

// The window's resize rules. outerWidth and outerHeight are the window's outer size in twips
// (frame, title and menu bar included); the menu bar matters because its height comes out of
// the window's height.
SensorArrayLayout resizedLayout(SensorArrayLayout layout, float outerWidth, float outerHeight,
                                MenuBar menuBar);
