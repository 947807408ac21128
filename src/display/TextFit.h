#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Shrinks a widget's font, down to a readable minimum, until its text fits its width: the
// window's design widths were made for a narrower font than many desktops use.
// reservedPixels is what the widget draws beside the text (a check box's indicator).
void fitFontToWidth(QWidget& widget, const QString& text, int reservedPixels = 0);

// The same for a caption that wraps at word boundaries: its lines must fit within room,
// which may be less than the widget when something sits over the widget's lower part.
void fitWrappedFontToRoom(QWidget& widget, const QString& text, QSize room);
