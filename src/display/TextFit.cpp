/*
 * Shrinks a widget's font in quarter-point steps until a fit test on the given text passes. The
 * test is either a single line against the widget's width or word-wrapped text against a given
 * room. The font is only reduced, never enlarged, and the test is tried at the current size before
 * any step down.
 */
#include "display/TextFit.h"

#include <QFontMetrics>
#include <QWidget>

#include <functional>

namespace {

// Steps the font down until the text fits or the smallest readable size is reached.
void shrinkUntil(QWidget& widget, const std::function<bool(const QFontMetrics&)>& fits)
{
    constexpr double kSmallestPoints = 6.5;
    constexpr double kStep = 0.25;
    QFont font = widget.font();
    // The loop stops at 6.5 points at the lowest. For example, 9.75 points steps down at most 13
    // times (9.75 − 13 × 0.25 = 6.5), and a font already under 6.75 points is left unchanged.
    while (font.pointSizeF() - kStep >= kSmallestPoints && !fits(QFontMetrics(font)))
        font.setPointSizeF(font.pointSizeF() - kStep);
    widget.setFont(font);
}

}  // namespace

void fitFontToWidth(QWidget& widget, const QString& text, int reservedPixels)
{
    constexpr int kMargin = 2;
    const int width = widget.width();
    shrinkUntil(widget, [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(text) + reservedPixels + kMargin <= width;
    });
}

void fitWrappedFontToRoom(QWidget& widget, const QString& text, QSize room)
{
    shrinkUntil(widget, [&](const QFontMetrics& metrics) {
        const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
}
