/*
 * Draws a panel-meter face: a black fill with a two-tone bezel, then the reading in bold
 * fixed-pitch digits, right-aligned against the unit text on one shared baseline. Every size is
 * taken from the widget height, so the face scales with it, and a reading too wide for the room
 * beside the unit is shrunk to fit. The text setters ignore unchanged values; otherwise they
 * refresh the accessible description and queue a repaint.
 */
#include "platform/DigitalMeter.h"

#include "core/rules/NumberText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Proportions of the face, relative to the widget height; chosen so that the main window's
// meters (53 px high) show a five-character reading with a two- or three-letter unit.
constexpr double kMarginRatio = 0.09;
// At the default 53 px height these give a 4.77 px margin, 32 px digits (32.86 truncated), 15 px
// unit text (15.9 truncated) and a 5.3 px gap.
constexpr double kDigitRatio = 0.62;
constexpr double kUnitRatio = 0.30;
constexpr double kUnitGapRatio = 0.10;

const QColor kFace(0x00, 0x00, 0x00);
const QColor kBezelOuter(0x5a, 0x5a, 0x5a);
const QColor kBezelInner(0x1c, 0x1c, 0x1c);

QFont digitFont(double pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    // Truncated to whole pixels and never below 1, so a very small widget still gets a valid font
    // size.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    return font;
}

QFont unitFont(const QFont& base, double pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    return font;
}

}  // namespace

DigitalMeter::DigitalMeter(QWidget* parent)
    : QWidget(parent), digitColor_(0xff, 0x45, 0x1e)
{
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateAccessibleText();
}

void DigitalMeter::setUnitText(const QString& unit)
{
    // Equal text returns early, with no accessible update and no repaint.
    if (unit == unit_)
        return;
    unit_ = unit;
    updateAccessibleText();
    update();
}

void DigitalMeter::setReading(const QString& reading)
{
    if (reading == reading_)
        return;
    reading_ = reading;
    updateAccessibleText();
    update();
}

void DigitalMeter::setValue(float value)
{
    // Stored even when the formatted text comes out unchanged, so value() returns the float
    // exactly as written.
    value_ = value;
    setReading(numtext::generalText(value));
}

void DigitalMeter::setHeading(const QString& heading)
{
    heading_ = heading;
    setAccessibleName(heading);
}

void DigitalMeter::setDigitColor(const QColor& color)
{
    digitColor_ = color;
    update();
}

void DigitalMeter::refresh()
{
    // repaint() paints before returning, while the setters only queue a paint through update().
    repaint();
}

QSize DigitalMeter::sizeHint() const
{
    return {169, 53};
}

void DigitalMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF face = QRectF(rect());
    painter.fillRect(face, kFace);
    painter.setPen(QPen(kBezelOuter, 1));
    // Half-pixel insets centre each 1 px pen on a pixel row, keeping both bezel lines sharp under
    // antialiasing.
    painter.drawRect(face.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(kBezelInner, 1));
    painter.drawRect(face.adjusted(1.5, 1.5, -1.5, -1.5));

    const double h = height();
    const double margin = std::max(3.0, h * kMarginRatio);
    const QRectF inner = face.adjusted(margin, margin, -margin, -margin);
    // A widget too small for its margins shows only the bezel.
    if (inner.width() <= 0 || inner.height() <= 0)
        return;

    QFont digits = digitFont(h * kDigitRatio);
    const QFont unit = unitFont(font(), h * kUnitRatio);
    const QFontMetricsF unitMetrics(unit);
    // The gap is counted only when there is a unit, so digits can use the full width without one.
    const double unitWidth =
        unit_.isEmpty() ? 0.0 : unitMetrics.horizontalAdvance(unit_) + h * kUnitGapRatio;

    // Long readings shrink rather than spill past the bezel.
    const double digitRoom = inner.width() - unitWidth;
    QFontMetricsF digitMetrics(digits);
    const double readingWidth = digitMetrics.horizontalAdvance(reading_);
    // The pixel size is scaled by room over width: a 120 px reading in 90 px of room drops from 32
    // px to 24 px. The positivity checks rule out division by zero and negative sizes.
    if (readingWidth > digitRoom && readingWidth > 0 && digitRoom > 0) {
        digits.setPixelSize(std::max(1, static_cast<int>(digits.pixelSize() * digitRoom / readingWidth)));
        digitMetrics = QFontMetricsF(digits);
    }

    // Digits and unit share one baseline, with the digits centred on the face.
    const double baseline = inner.center().y() + digitMetrics.capHeight() / 2.0;
    // The digits end where the unit's space begins, or at the inner edge when there is no unit.
    const double digitsRight = inner.right() - unitWidth;

    painter.setPen(digitColor_);
    painter.setFont(digits);
    painter.drawText(QPointF(digitsRight - digitMetrics.horizontalAdvance(reading_), baseline), reading_);

    if (!unit_.isEmpty()) {
        painter.setFont(unit);
        painter.drawText(QPointF(inner.right() - unitMetrics.horizontalAdvance(unit_), baseline), unit_);
    }
}

void DigitalMeter::updateAccessibleText()
{
    // Reading and unit are joined by one space, as in "12.5 psi"; an empty unit leaves the reading
    // alone.
    setAccessibleDescription(unit_.isEmpty() ? reading_ : reading_ + u' ' + unit_);
}
