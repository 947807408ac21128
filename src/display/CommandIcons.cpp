/*
 * Supplies icons for the command buttons and for the program. A command takes the desktop theme's
 * icon of its name when the theme has one, and otherwise a 32-pixel picture painted here. The
 * program icon is a gauge painted at five sizes on a 64-unit grid.
 */
#include "display/CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

// Each command gets one simple shape on a transparent square with a dark 1.5-pixel outline: a
// green triangle, a white sheet with a blue line under a red cross, a red disc, a dark rounded
// square or an amber bell.
QIcon drawn(Command command)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
    switch (command) {
    case Command::Run: {
        QPainterPath triangle;
        triangle.moveTo(9, 5);
        triangle.lineTo(27, 16);
        triangle.lineTo(9, 27);
        triangle.closeSubpath();
        painter.setBrush(QColor(0x1e, 0xa0, 0x3c));
        painter.drawPath(triangle);
        break;
    }
    case Command::ClearGraph:
        painter.setBrush(Qt::white);
        painter.drawRect(5, 6, 22, 20);
        painter.setPen(QPen(QColor(0x1e, 0x60, 0xc0), 2));
        painter.drawPolyline(QPolygonF({{7, 20}, {12, 14}, {17, 17}, {25, 9}}));
        painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(8, 8, 24, 24);
        painter.drawLine(24, 8, 8, 24);
        break;
    case Command::Record:
        painter.setBrush(QColor(0xd8, 0x1e, 0x1e));
        painter.drawEllipse(QPointF(16, 16), 11, 11);
        break;
    case Command::Stop:
        painter.setBrush(QColor(0x30, 0x30, 0x30));
        painter.drawRoundedRect(7, 7, 18, 18, 2, 2);
        break;
    case Command::ResetAlarms: {
        painter.setBrush(QColor(0xf0, 0xb4, 0x00));
        QPainterPath bell;
        bell.moveTo(6, 23);
        bell.cubicTo(9, 20, 8, 8, 16, 7);
        bell.cubicTo(24, 8, 23, 20, 26, 23);
        bell.closeSubpath();
        painter.drawPath(bell);
        painter.drawEllipse(QPointF(16, 26), 3, 3);
        break;
    }
    }
    return QIcon(pixmap);
}

// These names come from the freedesktop icon naming scheme that QIcon::fromTheme looks up.
const char* themeName(Command command)
{
    switch (command) {
    case Command::Run: return "media-playback-start";
    case Command::ClearGraph: return "edit-clear";
    case Command::Record: return "media-record";
    case Command::Stop: return "media-playback-stop";
    case Command::ResetAlarms: return "view-refresh";
    }
    return "";
}

QPixmap gauge(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets every size use the same 64-unit coordinates.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 3));
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    painter.drawEllipse(QPointF(32, 32), 29, 29);
    // The scale runs clockwise from lower left to lower right, green into red.
    const QRectF scale(12, 12, 40, 40);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x00, 0xd0, 0x00), 5, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, and a
    // negative span runs clockwise: green covers 225 down to 25 degrees, and red continues from 25
    // to -45.
    painter.drawArc(scale, 225 * 16, -200 * 16);
    painter.setPen(QPen(QColor(0xe0, 0x20, 0x20), 5, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(scale, 25 * 16, -70 * 16);
    painter.setPen(QPen(QColor(0xff, 0x80, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 32), QPointF(45, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd0, 0xd0, 0xd0));
    painter.drawEllipse(QPointF(32, 32), 4, 4);
    return pixmap;
}

}  // namespace

QIcon commandIcon(Command command)
{
    // The painted icon is made on every call, and the theme's icon takes its place only when the
    // theme names one.
    return QIcon::fromTheme(QString::fromLatin1(themeName(command)), drawn(command));
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is kept as its own pixmap, so a view can use the one nearest its size.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(gauge(size));
    return icon;
}
