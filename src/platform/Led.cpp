/*
 * Paints an indicator lamp, round or a rounded rectangle, lit or dark in one chosen colour. The
 * setters store their value and schedule a repaint. setShape also calls updateGeometry, because
 * the two shapes have different fixed size hints. paintEvent builds a halo path and an inset lens
 * path, fills the lens with a radial gradient when lit or a dark vertical one when off, lays a
 * white reflection over its upper part and outlines it. The lit state is mirrored as "on" or "off"
 * in the accessible description.
 */
#include "platform/Led.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace {

// A grey rim that stays visible on the black display frame and on a light window alike.
const QColor kRim(0x80, 0x80, 0x80);

QString stateText(bool lit)
{
    return lit ? QStringLiteral("on") : QStringLiteral("off");
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

}  // namespace

Led::Led(QWidget* parent) : QWidget(parent), onColor_(Qt::red)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleDescription(stateText(lit_));
}

void Led::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    setAccessibleDescription(stateText(lit_));
    update();
}

void Led::setOnColor(const QColor& color)
{
    onColor_ = color;
    update();
}

void Led::setShape(Shape shape)
{
    shape_ = shape;
    updateGeometry();
    update();
}

QSize Led::sizeHint() const
{
    return shape_ == Shape::Round ? QSize(14, 13) : QSize(45, 19);
}

void Led::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A lit lamp spills a faint glow into the margin around its lens.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A lit lens is inset further so that the glowing ring shows: for a 14x13 round lamp the
    // bounds are 13x12 and the square side is 12, so the lens is 9 wide when lit and 10 when off.
    const double inset = lit_ ? 1.5 : 1.0;
    QPainterPath lens;
    QPainterPath halo;
    if (shape_ == Shape::Round) {
        const double side = std::min(bounds.width(), bounds.height());
        const QRectF square(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
        halo.addEllipse(square);
        lens.addEllipse(square.adjusted(inset, inset, -inset, -inset));
    } else {
        halo.addRoundedRect(bounds, 4, 4);
        lens.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), 2.5, 2.5);
    }
    const QRectF box = lens.boundingRect();

    if (lit_) {
        // The translucent halo is filled first and the lens over it, so the glow shows only in the
        // margin between them.
        painter.fillPath(halo, withAlpha(onColor_, 90));
        // The focal point 35% down the lens puts the brightest spot high, and a radius of 0.6 of
        // the longer side reaches past the lens edges.
        QRadialGradient body(box.center(), std::max(box.width(), box.height()) * 0.6,
                             QPointF(box.center().x(), box.top() + box.height() * 0.35));
        body.setColorAt(0.0, onColor_.lighter(175));
        body.setColorAt(0.45, onColor_);
        body.setColorAt(1.0, onColor_.darker(135));
        painter.fillPath(lens, body);
    } else {
        QLinearGradient body(box.topLeft(), box.bottomLeft());
        body.setColorAt(0.0, onColor_.darker(320));
        body.setColorAt(1.0, onColor_.darker(520));
        painter.fillPath(lens, body);
    }

    // The reflection on the upper half of the lens.
    QPainterPath shine;
    if (shape_ == Shape::Round) {
        shine.addEllipse(QRectF(box.left() + box.width() * 0.22, box.top() + box.height() * 0.12,
                                box.width() * 0.45, box.height() * 0.35));
    } else {
        shine.addRoundedRect(QRectF(box.left() + 2, box.top() + 1.5, box.width() - 4, box.height() * 0.38), 2, 2);
    }
    QLinearGradient shineFill(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.55));
    shineFill.setColorAt(0.0, QColor(255, 255, 255, lit_ ? 150 : 60));
    shineFill.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(shine, shineFill);

    // The outline is a darker shade of the on colour when lit and the grey rim when off.
    painter.setPen(QPen(lit_ ? onColor_.darker(160) : kRim, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lens);
}
