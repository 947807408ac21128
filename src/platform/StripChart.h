#pragma once

#include "platform/ChartDecimation.h"

#include <QColor>
#include <QLine>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A five-trace strip chart with three value axes, drawn with QPainter. Each pixel column draws
// only the minimum and maximum of the points that fall in it, so a trace of many hours costs
// no more to draw than the plot is wide.
//
// Axes: 0 pressure (left), 1 flow and 2 temperature (right). Traces: 0 average pressure,
// 1 flow, 2 temperature, 3 minimum pressure, 4 maximum pressure; trace 1 is drawn against
// axis 1, trace 2 against axis 2, the others against axis 0.
//
// The live view shows the most recent points (kLiveWindowPoints); the history view shows
// every point stored since the last clear.
class StripChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAxisCount = 3;
    static constexpr int kPressureAxis = 0;
    static constexpr int kFlowAxis = 1;
    static constexpr int kTemperatureAxis = 2;
    static constexpr int kTraceCount = 5;
    static constexpr int kLiveWindowPoints = 600;  // ten minutes at one point per second
    // Each trace keeps at most seven days of points; beyond that the oldest hour is dropped
    // at once, so the history stays bounded without shifting the whole store every second.
    static constexpr int kHistoryPoints = 7 * 24 * 3600;
    static constexpr int kHistoryDropPoints = 3600;

    explicit StripChart(QWidget* parent = nullptr);

    // Axis scale ("LinearScale"): the top of the axis and the two alarm markers.
    void setMaxValue(int axis, double top);
    double maxValue(int axis) const;
    void setHighAlarmValue(int axis, double value);
    double highAlarmValue(int axis) const;
    void setLowAlarmValue(int axis, double value);
    float lowAlarmValue(int axis) const;

    // The text drawn after each major tick label of an axis ("MajorTick.LabelUnit"), e.g. " PSI".
    void setLabelUnit(int axis, const QString& unit);
    QString labelUnit(int axis) const;

    void setShowMajorGrid(int axis, bool show);
    bool showMajorGrid(int axis) const;

    void setTraceVisible(int trace, bool visible);
    bool traceVisible(int trace) const;

    // Appends count copies of value to a trace. Returns false for a trace index out of range.
    bool addPoint(int trace, int count, const float& value);
    // Shows the points added so far (schedules a repaint).
    void draw();
    // Erases every trace.
    void clear();

    void setHistoryView(bool on);
    bool historyView() const;

    int pointCount(int trace) const;
    float pointAt(int trace, int index) const;

    // Paints the whole chart into rect; the widget's paint event and the benchmark use it.
    void paint(QPainter& painter, const QRect& rect) const;
    // The area inside the frame where paint(painter, rect) draws the traces.
    QRect plotArea(const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Axis {
        double top = 100;
        double highAlarm = 0;
        double lowAlarm = 0;
        QString labelUnit;
        bool majorGrid = false;
        QColor color;
    };
    struct Trace {
        std::vector<float> points;
        std::int64_t dropped = 0;  // points dropped from the front since the last clear
        bool visible = true;
        QColor color;
        int axis = 0;
    };
    struct Layout;
    // The points a trace shows in the current view and the number of equally spaced positions
    // they are laid out on, from the left edge of the plot.
    struct View {
        std::span<const float> points;
        int positions = 0;
    };

    Layout layout(const QRect& rect, const QFontMetrics& metrics) const;
    View viewOf(const Trace& trace) const;
    void placeTimeTicks(Layout& layout, const QFontMetrics& metrics) const;
    void drawGrid(QPainter& painter, const Layout& layout) const;
    void drawTrace(QPainter& painter, const Trace& trace, const QRect& plot) const;
    void drawAxis(QPainter& painter, const Layout& layout, int axis) const;
    void drawAlarmMarker(QPainter& painter, const Layout& layout, int axis, double value,
                         const QColor& color) const;
    void drawTimeAxis(QPainter& painter, const Layout& layout) const;
    void updateAccessibleDescription();

    std::array<Axis, kAxisCount> axes_;
    std::array<Trace, kTraceCount> traces_;
    bool historyView_ = false;
    // Reused from paint to paint, so that drawing the traces allocates nothing once the plot
    // size settles.
    mutable std::vector<QLine> lines_;
    mutable std::vector<chart::ColumnRange> columns_;
};
