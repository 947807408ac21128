#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colours a window gives its labels, check boxes and bands, set through the palette so
// the style still draws them.
inline void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

// Fills the widget's background with the colour, buttons included (they fill with their
// Button colour unless told otherwise).
inline void setBackgroundColour(QWidget& widget, const QColor& colour)
{
    widget.setBackgroundRole(QPalette::Window);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}
