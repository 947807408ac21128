/*
 * Paints the start-up picture into a 480 by 280 pixmap: a vertical gradient background, a gauge on
 * the right, the title and subtitle on the left, and an orange rule beneath them.
 */
#include "core/SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize kSize{480, 280};

void drawGauge(QPainter& painter, const QPointF& centre, double radius)
{
    painter.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 3));
    painter.setBrush(QColor(0x10, 0x16, 0x20));
    painter.drawEllipse(centre, radius, radius);

    // Scale from -225 to +45 degrees, the last fifth in red.
    constexpr double start = 225.0;
    constexpr double sweep = 270.0;
    for (int tick = 0; tick <= 10; ++tick) {
        // Angles fall from 225 degrees at tick 0, by 27 per tick, to -45 at tick 10. The sine is
        // subtracted because screen y grows downward, so positive angles point up.
        const double angle = (start - sweep * tick / 10.0) * std::numbers::pi / 180.0;
        const QPointF outer(centre.x() + std::cos(angle) * radius * 0.86, centre.y() - std::sin(angle) * radius * 0.86);
        // Each tick runs from 70 to 86 percent of the radius.
        const QPointF inner(centre.x() + std::cos(angle) * radius * 0.70, centre.y() - std::sin(angle) * radius * 0.70);
        // Ticks 8, 9 and 10, at 9, -18 and -45 degrees, are red.
        painter.setPen(QPen(tick >= 8 ? QColor(0xff, 0x40, 0x30) : QColor(0xe0, 0xe6, 0xee), 2.5));
        painter.drawLine(inner, outer);
    }
    // The needle sits at 62 percent of the sweep: 225 - 270 x 0.62 = 57.6 degrees, toward the
    // upper right.
    const double needle = (start - sweep * 0.62) * std::numbers::pi / 180.0;
    painter.setPen(QPen(QColor(0xff, 0x80, 0x00), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, QPointF(centre.x() + std::cos(needle) * radius * 0.78,
                                     centre.y() - std::sin(needle) * radius * 0.78));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe0, 0xe6, 0xee));
    painter.drawEllipse(centre, radius * 0.08, radius * 0.08);
}

}  // namespace

QPixmap splashPicture()
{
    QPixmap picture(kSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gradient runs top to bottom over the full height.
    QLinearGradient background(0, 0, 0, kSize.height());
    background.setColorAt(0, QColor(0x1c, 0x2b, 0x3d));
    background.setColorAt(1, QColor(0x07, 0x0c, 0x14));
    painter.fillRect(picture.rect(), background);

    drawGauge(painter, QPointF(380, 118), 72);

    QFont title = painter.font();
    title.setPointSizeF(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0xf0, 0xf4, 0xf8));
    painter.drawText(QRect(32, 48, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvex"));

    // Starts from the title font, so only the size and weight change.
    QFont subtitle = painter.font();
    subtitle.setPointSizeF(11);
    subtitle.setBold(false);
    painter.setFont(subtitle);
    painter.setPen(QColor(0x9a, 0xc8, 0xf0));
    painter.drawText(QRect(34, 108, 300, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Hydraulic test monitor and calibration"));

    painter.setPen(QPen(QColor(0xff, 0x80, 0x00), 2));
    painter.drawLine(34, 140, 280, 140);
    return picture;
}
