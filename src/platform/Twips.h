#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

// Positions and sizes are kept in twips and shown at 15 twips per logical pixel; Qt scales
// logical pixels on high-density screens.
inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline void placeInTwips(QWidget& widget, double left, double top, double width, double height)
{
    widget.setGeometry(twipsRect(left, top, width, height));
}
