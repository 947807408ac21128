#include "display/rules/SensorArrayLayout.h"

SensorArrayLayout SensorArrayLayout::design()
{
    SensorArrayLayout layout;
    layout.Line1 = {0, 0, 15180, 0};
    layout.Frame2 = {50, 900, 11835, 6975};

    layout.StripChart1 = {60, 2100, 11655, 4395};
    layout.Shape1 = {60, 1695, 11655, 435};
    layout.CheckTemp = {9180, 1755, 1125, 255};
    layout.CheckFlow = {10440, 1755, 1125, 255};

    layout.DVMPressure = {105, 660, 2535, 795};
    layout.DVMTemp = {3600, 660, 1815, 795};
    layout.DVMFlow = {6480, 660, 1815, 795};
    layout.DVMPower = {9240, 660, 2220, 795};

    layout.lblPressure = {165, 360, 2475, 315};
    layout.lblTemperature = {3660, 360, 1755, 315};
    layout.lblFlow = {6540, 360, 1755, 315};
    layout.lblPower = {9300, 360, 2160, 315};

    layout.LedPmax = {2730, 840, 675, 285};
    layout.LedPmin = {2730, 1155, 675, 285};
    layout.LedTmax = {5565, 840, 675, 285};
    layout.LedTmin = {5565, 1155, 675, 285};
    layout.LedQmax = {8400, 840, 675, 285};
    layout.LedQmin = {8400, 1155, 675, 285};

    layout.lblAlarmPres = {2655, 420, 915, 510};
    layout.lblAlarmTemp = {5460, 420, 915, 510};
    layout.lblAlarmFlow = {8295, 420, 915, 510};

    layout.UpDownScaleP = {240, 6660, 555, 225};
    layout.UpDownScaleT = {9840, 6660, 555, 225};
    layout.UpDownScaleQ = {10740, 6660, 555, 225};
    layout.lblScales = {960, 6690, 1755, 255};
    layout.lblTagID = {4005, 6660, 765, 195};
    layout.lblTime = {7080, 6675, 2595, 195};
    return layout;
}

namespace {

// Every step assigns one value and later steps read back what earlier ones wrote (the frame's
// new width, the chart's new size, each meter's new left), so the order below is the layout.

void layOutHorizontally(SensorArrayLayout& l, float outerWidth)
{
    l.Line1.x2 = outerWidth;
    l.Frame2.width = outerWidth - 185.0f;
    l.StripChart1.width = outerWidth - 300.0f;
    l.UpDownScaleQ.left = l.Frame2.width - 800.0f;
    l.UpDownScaleT.left = l.Frame2.width - 1800.0f;
    l.Shape1.left = l.StripChart1.left;
    l.Shape1.width = l.StripChart1.width + 20.0f;

    // Four meters spread over fifths of the frame. The multiples are rounded on their own, so
    // that no compiler fuses them with the offsets into one differently rounded step.
    const float fifth = l.Frame2.width / 5.0f;
    const float twoFifths = 2.0f * fifth;
    const float threeFifths = 3.0f * fifth;
    const float fourFifths = 4.0f * fifth;
    l.DVMPressure.left = fifth - 2300.0f;
    l.DVMPower.left = fourFifths + 40.0f;
    l.DVMTemp.left = twoFifths - 1050.0f;
    l.DVMFlow.left = threeFifths - 500.0f;

    l.lblTime.left = l.Frame2.width - 4800.0f;
    l.lblTagID.left = l.Frame2.width / 2.5f;

    // The alarm LEDs and their caption sit just right of their meter.
    const auto besideMeter = [](const TwipsRect& meter, TwipsRect& ledHigh, TwipsRect& ledLow,
                                TwipsRect& caption) {
        const float right = meter.left + meter.width;
        ledHigh.left = right + 120.0f;
        ledLow.left = right + 120.0f;
        caption.left = right + 20.0f;
    };
    besideMeter(l.DVMPressure, l.LedPmax, l.LedPmin, l.lblAlarmPres);
    besideMeter(l.DVMTemp, l.LedTmax, l.LedTmin, l.lblAlarmTemp);
    besideMeter(l.DVMFlow, l.LedQmax, l.LedQmin, l.lblAlarmFlow);

    l.lblPressure.left = l.DVMPressure.left + 40.0f;
    l.lblPower.left = l.DVMPower.left + 40.0f;
    l.lblTemperature.left = l.DVMTemp.left + 40.0f;
    l.lblFlow.left = l.DVMFlow.left + 40.0f;

    // The two right-hand trace switches keep to the right end of their band.
    l.CheckTemp.left = l.Shape1.width - 2440.0f;
    l.CheckFlow.left = l.Shape1.width - 1200.0f;
}

void layOutVertically(SensorArrayLayout& l, float outerHeight, MenuBar menuBar)
{
    // The allowance covers the title, the frame, the button row and, while shown, the menu bar.
    l.Frame2.height = outerHeight - (menuBar == MenuBar::Shown ? 1750.0f : 1450.0f);
    l.StripChart1.height = l.Frame2.height - 2450.0f;

    // The scale up/downs and the status line stay just under the chart.
    const float belowChart = l.StripChart1.top + l.StripChart1.height + 40.0f;
    l.UpDownScaleP.top = belowChart;
    l.UpDownScaleT.top = belowChart;
    l.UpDownScaleQ.top = belowChart;
    l.lblTime.top = belowChart;
    l.lblScales.top = belowChart;
    l.lblTagID.top = belowChart;
}

}  // namespace

SensorArrayLayout resizedLayout(SensorArrayLayout layout, float outerWidth, float outerHeight,
                                MenuBar menuBar)
{
    if (outerWidth > kHorizontalRulesAboveWidth) {
        layOutHorizontally(layout, outerWidth);
    }
    if (outerHeight > kVerticalRulesAboveHeight) {
        layOutVertically(layout, outerHeight, menuBar);
    }
    return layout;
}
