/*
 * Draws a black strip chart of five traces against three vertical scales and a bottom time axis,
 * one second per point. addPoint stores points per trace up to kHistoryPoints, dropping old ones
 * in batches and counting them so time labels stay tied to the first point since clear. Each paint
 * first computes a Layout from the font: plot rectangle, axis columns, tick labels and time ticks.
 * It then draws the grid, the traces in kDrawOrder, the frame, the time axis, and the three scales
 * with their alarm markers. A trace shows either its last kLiveWindowPoints points or its whole
 * history, and columns holding more points than pixels become min/max strokes.
 */
#include "platform/StripChart.h"

#include "core/rules/NumberText.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMajorDivisions = 5;
constexpr int kMajorTickLength = 5;
constexpr int kMinorTickLength = 3;
constexpr int kOuterPadding = 6;
constexpr int kAxisSpacing = 12;  // between the flow labels and the temperature axis line

constexpr QRgb kFrameColor = 0xFF808080;
constexpr QRgb kGridColor = 0xFF383838;
constexpr QRgb kTimeTextColor = 0xFFC0C0C0;
constexpr QRgb kHighMarkerColor = 0xFFFF2020;
constexpr QRgb kLowMarkerColor = 0xFFFFA000;

// Time label steps in seconds; the smallest whose labels do not collide is used.
constexpr std::array<int, 20> kTimeSteps = {1,    2,    5,    10,    15,    30,    60,
                                            120,  300,  600,  900,   1800,  3600,  7200,
                                            10800, 21600, 43200, 86400, 172800, 604800};

// Drawing order: the minimum and maximum pressure below the others, the average on top.
constexpr std::array<int, StripChart::kTraceCount> kDrawOrder = {3, 4, 1, 2, 0};

// Indexed like traces_; these names begin each part of the accessible description.
const char* const kTraceNames[StripChart::kTraceCount] = {
    "Average pressure", "Flow", "Temperature", "Minimum pressure", "Maximum pressure"};

// Maps values of one axis to pixel rows of the plot; off-scale values stay on the edge, as a
// recorder's pen would.
class RowMapping {
public:
    // The scale puts top at plot.height() - 1 rows above the bottom row; a top of zero or less
    // gives scale 0, sending every value to the bottom row. For a plot 201 pixels high and top
    // 5000 the scale is 0.04, so 2500 lands 100 rows up.
    RowMapping(const QRect& plot, double top)
        : bottom_(plot.bottom()),
          span_(static_cast<float>(plot.height() - 1)),
          scale_(top > 0 ? static_cast<float>((plot.height() - 1) / top) : 0.0f)
    {
    }

    int operator()(float value) const
    {
        float offset = value * scale_;
        if (!(offset >= 0))  // also catches NaN
            offset = 0;
        else if (offset > span_)
            offset = span_;
        // Rounds to the nearest row: with bottom 300 and offset 99.6 the row is 200.
        return bottom_ - static_cast<int>(offset + 0.5f);
    }

private:
    int bottom_;
    float span_;
    float scale_;
};

double columnX(double position, int positions, const QRect& plot)
{
    // Spreads positions so the first sits on the left edge and the last on the right. With 300
    // positions over a 600-pixel plot, position 299 falls on plot.left() + 599. A single position
    // stays at the left.
    return positions > 1 ? plot.left() + position * (plot.width() - 1) / (positions - 1) : plot.left();
}

QString tickLabel(double top, int division, const QString& unit)
{
    // With top 5000 and division 2 the label is the general form of 2000 followed by the unit.
    return numtext::generalText(static_cast<float>(top * division / kMajorDivisions)) + unit;
}

QString timeLabel(std::int64_t seconds, bool withHours)
{
    // Minutes and seconds are padded to two digits: 3725 s gives 1:02:05 with hours and 62:05
    // without.
    const auto pad = [](std::int64_t value) { return QString::number(value).rightJustified(2, u'0'); };
    if (withHours)
        return QString::number(seconds / 3600) + u':' + pad(seconds / 60 % 60) + u':' + pad(seconds % 60);
    return QString::number(seconds / 60) + u':' + pad(seconds % 60);
}

}  // namespace

struct StripChart::Layout {
    QRect plot;
    std::array<int, kAxisCount> axisX{};
    std::array<int, kAxisCount> outward{};  // -1: labels to the left of the axis line, +1: right
    std::array<std::array<QString, kMajorDivisions + 1>, kAxisCount> labels;
    std::array<std::array<int, kMajorDivisions + 1>, kAxisCount> labelWidths{};
    int markerSize = 0;
    int gutter = 0;  // from the axis line to its labels: room for the ticks and alarm markers
    int ascent = 0;
    int textHeight = 0;
    int descent = 0;
    // Time labels along the bottom: seconds since the first point, and their pixel columns.
    std::vector<std::pair<std::int64_t, int>> timeTicks;
    bool withHours = false;
};

StripChart::StripChart(QWidget* parent) : QWidget(parent)
{
    // Traces 0 to 2 take the colour of their own axis. Traces 3 and 4, the minimum and maximum
    // pressure, share the pressure axis in a darker green.
    const std::array<QColor, kAxisCount> axisColors = {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00),
                                                       QColor(0x00, 0xFF, 0xFF)};
    for (int axis = 0; axis < kAxisCount; ++axis)
        axes_[axis].color = axisColors[axis];

    const QColor darkGreen(0x00, 0xC0, 0x00);
    traces_[0] = {{}, 0, true, axisColors[0], 0};
    traces_[1] = {{}, 0, true, axisColors[1], 1};
    traces_[2] = {{}, 0, true, axisColors[2], 2};
    traces_[3] = {{}, 0, true, darkGreen, 0};
    traces_[4] = {{}, 0, true, darkGreen, 0};

    // The widget paints every pixel itself, so Qt does not erase behind it; paint fills the whole
    // rect black for this.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Strip chart"));
    // Built once here so assistive tools read "No readings" before the first point arrives.
    updateAccessibleDescription();
}

void StripChart::setMaxValue(int axis, double top)
{
    if (axis < 0 || axis >= kAxisCount)
        return;
    // Stored points are untouched; they are mapped against the new top at the next paint.
    axes_[axis].top = top;
    update();
}

double StripChart::maxValue(int axis) const
{
    return axis >= 0 && axis < kAxisCount ? axes_[axis].top : 0;
}

void StripChart::setHighAlarmValue(int axis, double value)
{
    if (axis < 0 || axis >= kAxisCount)
        return;
    axes_[axis].highAlarm = value;
    update();
}

double StripChart::highAlarmValue(int axis) const
{
    return axis >= 0 && axis < kAxisCount ? axes_[axis].highAlarm : 0;
}

void StripChart::setLowAlarmValue(int axis, double value)
{
    if (axis < 0 || axis >= kAxisCount)
        return;
    axes_[axis].lowAlarm = value;
    update();
}

float StripChart::lowAlarmValue(int axis) const
{
    return axis >= 0 && axis < kAxisCount ? static_cast<float>(axes_[axis].lowAlarm) : 0.0f;
}

void StripChart::setLabelUnit(int axis, const QString& unit)
{
    if (axis < 0 || axis >= kAxisCount)
        return;
    axes_[axis].labelUnit = unit;
    // The unit is part of the accessible description, so that text is rebuilt along with the
    // repaint.
    updateAccessibleDescription();
    update();
}

QString StripChart::labelUnit(int axis) const
{
    return axis >= 0 && axis < kAxisCount ? axes_[axis].labelUnit : QString();
}

void StripChart::setShowMajorGrid(int axis, bool show)
{
    if (axis < 0 || axis >= kAxisCount)
        return;
    axes_[axis].majorGrid = show;
    update();
}

bool StripChart::showMajorGrid(int axis) const
{
    return axis >= 0 && axis < kAxisCount && axes_[axis].majorGrid;
}

void StripChart::setTraceVisible(int trace, bool visible)
{
    if (trace < 0 || trace >= kTraceCount)
        return;
    traces_[trace].visible = visible;
    updateAccessibleDescription();
    update();
}

bool StripChart::traceVisible(int trace) const
{
    return trace >= 0 && trace < kTraceCount && traces_[trace].visible;
}

bool StripChart::addPoint(int trace, int count, const float& value)
{
    // count 0 is accepted and adds nothing.
    if (trace < 0 || trace >= kTraceCount || count < 0)
        return false;
    Trace& target = traces_[trace];
    // At most kHistoryPoints copies are appended however large count is; the history is then
    // trimmed from the front.
    const auto copies = static_cast<std::size_t>(std::min(count, kHistoryPoints));
    target.points.insert(target.points.end(), copies, value);
    if (target.points.size() > static_cast<std::size_t>(kHistoryPoints)) {
        const std::size_t excess = target.points.size() - kHistoryPoints;
        // Trimming removes at least kHistoryDropPoints at a time, so the front erase happens once
        // per batch rather than on every point. dropped keeps the tally so the time axis still
        // counts from the first point since clear.
        const std::size_t drop = std::min(target.points.size(), std::max<std::size_t>(excess, kHistoryDropPoints));
        target.points.erase(target.points.begin(), target.points.begin() + static_cast<std::ptrdiff_t>(drop));
        target.dropped += static_cast<std::int64_t>(drop);
    }
    return true;
}

void StripChart::draw()
{
    // addPoint does not repaint; this call shows the points added since and refreshes the
    // accessible text with the newest values.
    updateAccessibleDescription();
    update();
}

void StripChart::clear()
{
    for (Trace& trace : traces_) {
        trace.points.clear();
        trace.dropped = 0;
    }
    updateAccessibleDescription();
    update();
}

void StripChart::setHistoryView(bool on)
{
    historyView_ = on;
    update();
}

bool StripChart::historyView() const
{
    return historyView_;
}

int StripChart::pointCount(int trace) const
{
    return trace >= 0 && trace < kTraceCount ? static_cast<int>(traces_[trace].points.size()) : 0;
}

float StripChart::pointAt(int trace, int index) const
{
    // pointCount is 0 for a bad trace, so any out-of-range trace or index reads 0.
    if (index < 0 || index >= pointCount(trace))
        return 0;
    return traces_[trace].points[static_cast<std::size_t>(index)];
}

void StripChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}

QRect StripChart::plotArea(const QRect& rect) const
{
    // Builds the full layout with the widget font only to report the plot; paint uses the same
    // font through the painter.
    return layout(rect, QFontMetrics(font())).plot;
}

StripChart::Layout StripChart::layout(const QRect& rect, const QFontMetrics& metrics) const
{
    Layout result;
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    result.textHeight = metrics.height();
    // At least 7 pixels or three quarters of the text height, made odd: a 16-pixel line gives 12,
    // then 13.
    result.markerSize = std::max(7, metrics.height() * 3 / 4) | 1;  // odd, so the apex sits on a row
    // The gutter clears both a major tick and a marker standing beside the axis, plus 3 pixels.
    result.gutter = std::max(kMajorTickLength, result.markerSize + 1) + 3;

    std::array<int, kAxisCount> widest{};
    for (int axis = 0; axis < kAxisCount; ++axis) {
        for (int division = 0; division <= kMajorDivisions; ++division) {
            // Labels and their widths are kept in the layout, so drawAxis can right-align the
            // pressure labels without measuring again.
            QString text = tickLabel(axes_[axis].top, division, axes_[axis].labelUnit);
            const int width = metrics.horizontalAdvance(text);
            result.labels[axis][division] = std::move(text);
            result.labelWidths[axis][division] = width;
            widest[axis] = std::max(widest[axis], width);
        }
    }

    // The frame lies one pixel outside the plot; the pressure axis line is its left edge, the
    // flow axis line its right edge, the temperature axis stands on its own further right.
    const int textHalf = metrics.height() / 2 + 1;
    // Room for padding, the widest pressure label, the gutter and the one frame pixel.
    const int left = rect.left() + kOuterPadding + widest[0] + result.gutter + 1;
    const int top = rect.top() + std::max(textHalf, result.markerSize + 2) + 2;
    // Everything right of the plot: the flow gutter and labels, the spacing, then the temperature
    // gutter, labels and padding.
    const int rightReserve = result.gutter + widest[1] + kAxisSpacing + result.gutter + widest[2] + kOuterPadding;
    const int right = rect.right() - rightReserve - 1;
    // Below the plot: half a text line or a marker, the time ticks and one line of time labels.
    const int bottom = rect.bottom() - (std::max(textHalf, result.markerSize) + kMajorTickLength + metrics.height() + 2) - 1;
    // The corners are clamped, so a widget too small for its labels yields a plot one pixel wide
    // or high, which paint skips.
    result.plot = QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom)));

    // The pressure and flow lines sit on the frame one pixel outside the plot; the temperature
    // line stands past the flow labels.
    result.axisX = {result.plot.left() - 1, result.plot.right() + 1,
                    result.plot.right() + 1 + result.gutter + widest[1] + kAxisSpacing};
    result.outward = {-1, 1, 1};
    placeTimeTicks(result, metrics);
    return result;
}

void StripChart::placeTimeTicks(Layout& layout, const QFontMetrics& metrics) const
{
    // The time runs from the first point since the last clear, one second per point; the
    // longest trace sets the view (the program feeds all five together).
    const auto total = [](const Trace& trace) {
        return trace.dropped + static_cast<std::int64_t>(trace.points.size());
    };
    // Ties go to the first of the traces with the most points ever added.
    const Trace& reference = *std::max_element(traces_.begin(), traces_.end(),
                                               [&](const Trace& a, const Trace& b) { return total(a) < total(b); });
    const View view = viewOf(reference);
    // This is the time of the first shown point. With 100 points dropped and 600 kept, showing the
    // last 300, it is 400.
    const std::int64_t start = total(reference) - static_cast<std::int64_t>(view.points.size());
    // In live view positions is fixed, so end can lie past the newest point while the window
    // fills.
    const std::int64_t end = start + view.positions - 1;

    const QRect& plot = layout.plot;
    // The label for end is the widest, so its width sets how far apart all labels must be.
    layout.withHours = end >= 3600;
    const int labelWidth = metrics.horizontalAdvance(timeLabel(end, layout.withHours));
    const double pixelsPerPosition = double(plot.width() - 1) / (view.positions - 1);
    int step = kTimeSteps.back();
    for (const int candidate : kTimeSteps) {
        // Takes the first step leaving 24 pixels between labels. At 2 pixels per position with a
        // 40-pixel label, 30 s gives 60 pixels against 64 needed, so 60 s is chosen. If none fits,
        // the largest step stays.
        if (candidate * pixelsPerPosition >= labelWidth + 24) {
            step = candidate;
            break;
        }
    }
    // Rounds start up to the next multiple of step: start 400 with step 60 gives a first tick at
    // 420.
    for (std::int64_t time = (start + step - 1) / step * step; time <= end; time += step) {
        const double position = static_cast<double>(time - start);
        layout.timeTicks.emplace_back(time, static_cast<int>(std::lround(columnX(position, view.positions, plot))));
    }
}

StripChart::View StripChart::viewOf(const Trace& trace) const
{
    const std::span<const float> all(trace.points);
    if (historyView_)
        return {all, std::max(static_cast<int>(all.size()), 2)};
    const std::size_t shown = std::min(all.size(), static_cast<std::size_t>(kLiveWindowPoints));
    // At most the last kLiveWindowPoints points, placed from the left, so a short trace covers
    // only the left part of the window.
    return {all.last(shown), kLiveWindowPoints};
}

void StripChart::paint(QPainter& painter, const QRect& rect) const
{
    painter.save();
    // Without antialiasing the one-pixel lines and markers stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font());
    painter.fillRect(rect, Qt::black);

    const Layout parts = layout(rect, QFontMetrics(painter.font()));
    if (parts.plot.width() >= 2 && parts.plot.height() >= 2) {
        drawGrid(painter, parts);
        for (const int trace : kDrawOrder) {
            if (traces_[trace].visible)
                drawTrace(painter, traces_[trace], parts.plot);
        }
        painter.setPen(QPen(QColor::fromRgb(kFrameColor), 1));
        painter.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws a rectangle one pixel larger on the right and bottom. Moving only
        // the top-left corner therefore puts the frame one pixel outside the plot on all four
        // sides.
        painter.drawRect(parts.plot.adjusted(-1, -1, 0, 0));
        drawTimeAxis(painter, parts);
        for (int axis = 0; axis < kAxisCount; ++axis)
            drawAxis(painter, parts, axis);
    }
    painter.restore();
}

void StripChart::drawGrid(QPainter& painter, const Layout& layout) const
{
    const QRect& plot = layout.plot;
    painter.setPen(QPen(QColor::fromRgb(kGridColor), 1, Qt::DotLine));
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!axes_[axis].majorGrid)
            continue;
        // Each axis draws its own rows from its own scale, only at the inner divisions, since the
        // frame marks both ends.
        const RowMapping row(plot, axes_[axis].top);
        for (int division = 1; division < kMajorDivisions; ++division) {
            const int y = row(static_cast<float>(axes_[axis].top * division / kMajorDivisions));
            painter.drawLine(plot.left(), y, plot.right(), y);
        }
    }
    // The vertical time lines follow the pressure axis' grid switch; ticks on the plot's edge
    // columns are left to the frame.
    if (axes_[0].majorGrid) {
        for (const auto& tick : layout.timeTicks) {
            if (tick.second > plot.left() && tick.second < plot.right())
                painter.drawLine(tick.second, plot.top(), tick.second, plot.bottom());
        }
    }
}

void StripChart::drawTrace(QPainter& painter, const Trace& trace, const QRect& plot) const
{
    const View view = viewOf(trace);
    if (view.points.empty())
        return;
    const RowMapping row(plot, axes_[trace.axis].top);
    const int width = plot.width();
    // One line per point in the segment branch, up to two per column in the min/max branch. The
    // buffer only grows, so repeated paints do not reallocate.
    const std::size_t needed = std::max(2 * static_cast<std::size_t>(width), view.points.size());
    if (lines_.size() < needed)
        lines_.resize(needed);
    int lineCount = 0;

    if (view.points.size() == 1) {
        const int y = row(view.points.front());
        // A lone point becomes a three-pixel dash at the left edge so that it can be seen.
        lines_[lineCount++] = QLine(plot.left(), y, plot.left() + 2, y);
    } else if (view.positions <= width) {
        // Fewer positions than pixels: plain segments between consecutive points.
        int previousX = plot.left();
        int previousY = row(view.points.front());
        for (std::size_t i = 1; i < view.points.size(); ++i) {
            // Points sit at positions 0, 1, 2 and so on of view.positions, so a half-filled live
            // window stops midway across.
            const int x = static_cast<int>(std::lround(columnX(static_cast<double>(i), view.positions, plot)));
            const int y = row(view.points[i]);
            lines_[lineCount++] = QLine(previousX, previousY, x, y);
            previousX = x;
            previousY = y;
        }
    } else {
        // One vertical stroke per column from its lowest to its highest point, joined to the
        // previous column where the two strokes do not already touch.
        if (columns_.size() < static_cast<std::size_t>(width))
            columns_.resize(static_cast<std::size_t>(width));
        const int filled = chart::decimateMinMax(view.points, view.positions,
                                                 std::span(columns_).first(static_cast<std::size_t>(width)));
        int previousHigh = 0;  // pixel rows: the highest value has the smallest row
        int previousLow = 0;
        for (int column = 0; column < filled; ++column) {
            const int x = plot.left() + column;
            const int high = row(columns_[column].max);
            const int low = row(columns_[column].min);
            // A column wholly above the previous one is joined from the previous top to its
            // bottom; one wholly below, from the previous bottom to its top. Overlapping strokes
            // get a one-pixel step at the higher of the two bottoms.
            if (column > 0) {
                if (low < previousHigh)
                    lines_[lineCount++] = QLine(x - 1, previousHigh, x, low);
                else if (high > previousLow)
                    lines_[lineCount++] = QLine(x - 1, previousLow, x, high);
                else {
                    const int shared = std::min(low, previousLow);
                    lines_[lineCount++] = QLine(x - 1, shared, x, shared);
                }
            }
            if (high != low)
                lines_[lineCount++] = QLine(x, low, x, high);
            previousHigh = high;
            previousLow = low;
        }
    }

    painter.setPen(QPen(trace.color, 1));
    painter.drawLines(lines_.data(), lineCount);
}

void StripChart::drawAxis(QPainter& painter, const Layout& layout, int axis) const
{
    const Axis& scale = axes_[axis];
    const QRect& plot = layout.plot;
    const int x = layout.axisX[axis];
    const int out = layout.outward[axis];
    const RowMapping row(plot, scale.top);

    painter.setPen(QPen(scale.color, 1));
    painter.drawLine(x, plot.top() - 1, x, plot.bottom() + 1);
    // Eleven ticks at half-division steps, even ones major and odd ones minor. They point away
    // from the plot: out is -1 for pressure and +1 for the others.
    for (int half = 0; half <= 2 * kMajorDivisions; ++half) {
        const int y = row(static_cast<float>(scale.top * half / (2 * kMajorDivisions)));
        const int length = half % 2 == 0 ? kMajorTickLength : kMinorTickLength;
        painter.drawLine(x + out, y, x + out * length, y);
    }

    // drawText takes the baseline; shifting it by half of ascent minus descent centres the label
    // on the tick row.
    const int baselineShift = (layout.ascent - layout.descent) / 2;
    for (int division = 0; division <= kMajorDivisions; ++division) {
        const int y = row(static_cast<float>(scale.top * division / kMajorDivisions));
        // Pressure labels are right-aligned a gutter left of their line; the others start a gutter
        // to the right.
        const int textX = out < 0 ? x - layout.gutter - layout.labelWidths[axis][division] : x + layout.gutter;
        painter.drawText(textX, y + baselineShift, layout.labels[axis][division]);
    }

    // Low is drawn before high, so where both markers fall on one row the high marker shows on
    // top.
    drawAlarmMarker(painter, layout, axis, scale.lowAlarm, QColor::fromRgb(kLowMarkerColor));
    drawAlarmMarker(painter, layout, axis, scale.highAlarm, QColor::fromRgb(kHighMarkerColor));
}

void StripChart::drawAlarmMarker(QPainter& painter, const Layout& layout, int axis, double value,
                                 const QColor& color) const
{
    const QRect& plot = layout.plot;
    const int x = layout.axisX[axis];
    const int out = layout.outward[axis];
    const int size = layout.markerSize;
    const int half = size / 2;

    QPolygon shape;
    // Only an alarm above the top gets the upward arrow; one below zero is held on the bottom row
    // by RowMapping like any value.
    if (value > axes_[axis].top) {
        // Off the top of the scale: an arrow above the axis pointing up.
        const int centre = x + out * (half + 1);
        const int base = plot.top() - 2;
        shape << QPoint(centre - half, base) << QPoint(centre + half, base) << QPoint(centre, base - half - 1);
    } else {
        // A pointer beside the axis, its tip at the alarm value.
        const int y = RowMapping(plot, axes_[axis].top)(static_cast<float>(value));
        // Tip one pixel off the axis at the alarm row, base size pixels out: a 13-pixel marker
        // spans rows y-6 to y+6.
        shape << QPoint(x + out, y) << QPoint(x + out * size, y - half) << QPoint(x + out * size, y + half);
    }
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawPolygon(shape);
    // Clears the brush so that nothing drawn later is filled in the marker colour.
    painter.setBrush(Qt::NoBrush);
}

void StripChart::drawTimeAxis(QPainter& painter, const Layout& layout) const
{
    const QRect& plot = layout.plot;
    const QFontMetrics metrics(painter.font());
    const int tickTop = plot.bottom() + 2;
    // Matches the room layout reserved below the plot, placing the labels beneath the ticks.
    const int textTop = plot.bottom() + std::max(layout.textHeight / 2 + 1, layout.markerSize) + kMajorTickLength;
    for (const auto& [time, x] : layout.timeTicks) {
        painter.setPen(QPen(QColor::fromRgb(kFrameColor), 1));
        painter.drawLine(x, tickTop, x, tickTop + kMajorTickLength - 2);
        const QString text = timeLabel(time, layout.withHours);
        painter.setPen(QColor::fromRgb(kTimeTextColor));
        // Each label is centred on its tick; adding the ascent turns the text top into the
        // baseline drawText expects.
        painter.drawText(x - metrics.horizontalAdvance(text) / 2, textTop + layout.ascent, text);
    }
}

void StripChart::updateAccessibleDescription()
{
    QStringList parts;
    for (int index = 0; index < kTraceCount; ++index) {
        const Trace& trace = traces_[index];
        if (!trace.visible || trace.points.empty())
            continue;
        // Pressure values are shown whole and the other axes to one decimal, each followed by its
        // axis unit: "Flow 48.3" then the flow unit.
        const QString value = numtext::formatPattern(trace.points.back(), trace.axis == 0 ? u"0" : u"0.0");
        parts << QString::fromLatin1(kTraceNames[index]) + u' ' + value + axes_[trace.axis].labelUnit;
    }
    // A chart with no visible trace holding points reads "No readings".
    setAccessibleDescription(parts.isEmpty() ? QStringLiteral("No readings") : parts.join(QStringLiteral(", ")));
}
