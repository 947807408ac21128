#include "display/TextFit.h"

#include <QFontMetrics>
#include <QWidget>

void fitFontToWidth(QWidget& widget, const QString& text, int reservedPixels)
{
    constexpr double kSmallestPoints = 6.5;
    constexpr double kStep = 0.25;
    constexpr int kMargin = 2;
    QFont font = widget.font();
    while (font.pointSizeF() - kStep >= kSmallestPoints
           && QFontMetrics(font).horizontalAdvance(text) + reservedPixels + kMargin > widget.width())
        font.setPointSizeF(font.pointSizeF() - kStep);
    widget.setFont(font);
}
