/*
 * Implements the up/down control. Two auto-repeating arrow buttons in a box layout step a bounded
 * whole number. Every write goes through setValue, which clamps the value to the range, ignores a
 * write of the value already held, tells any active accessibility client and raises changed(). The
 * first construction installs an accessibility factory that shows each up/down to screen readers
 * as a spin box, reading its value, bounds and step from the widget's getters. Changing the
 * orientation only reorders the same two buttons and changes their arrows.
 */
#include "platform/UpDown.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// A screen reader sees a spin button with the current value and its bounds; the two arrow
// buttons are its children.
class UpDownAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    // Returning this for the value interface lets assistive tools read and set the number
    // directly. Every other interface type is left to the base widget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(upDown()->value());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return upDown()->value(); }
    // The write goes through setValue, so a value set by a screen reader is clamped and raises
    // changed() just as a click would.
    void setCurrentValue(const QVariant& value) override { upDown()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return upDown()->increment(); }

private:
    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
};

// Returning nullptr for any other class leaves that object to Qt's other factories and its default
// handling.
QAccessibleInterface* upDownAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(UpDown::staticMetaObject.className()) && object->isWidgetType())
        return new UpDownAccessible(static_cast<UpDown*>(object));
    return nullptr;
}

QToolButton* arrowButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // With auto-repeat, holding a button keeps clicking it. NoFocus keeps the keyboard focus on
    // the up/down itself, so its keyPressEvent receives the arrow keys.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The design sizes are smaller than a tool button likes to be.
    button->setMinimumSize(1, 1);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

// Sums and differences of two ints can leave the int range; the bounds bring them back.
int clampWide(long long value, int minimum, int maximum)
{
    // The sum is formed in long long before it is narrowed. For example, value_ at INT_MAX plus an
    // increment of 1 gives INT_MAX + 1, which clamps to maximum_ instead of wrapping negative.
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent),
      up_(arrowButton(QStringLiteral("Increase"), this)),
      down_(arrowButton(QStringLiteral("Decrease"), this))
{
    // A function-local static runs its initializer once per process, so the factory is installed
    // once however many up/downs are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(upDownAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // setOrientation casts this->layout() to QBoxLayout, so the layout above must already be
    // installed when it runs.
    setOrientation(orientation_);

    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
    updateAccessibleText();
}

void UpDown::setValue(int value)
{
    // With the default range 0..10, setValue(15) stores 10. Calling it again with 15 clamps to the
    // held 10 and returns without raising changed().
    const int bounded = std::clamp(value, minimum_, maximum_);
    if (bounded == value_)
        return;
    value_ = bounded;
    updateAccessibleText();
    emit changed();
}

void UpDown::setValueRaising(int value)
{
    // The clamped value is compared, so a write that clamps onto the held value still raises
    // changed() exactly once here. Any other write lets setValue raise it.
    if (std::clamp(value, minimum_, maximum_) == value_)
        emit changed();
    else
        setValue(value);
}

void UpDown::setMinimum(int minimum)
{
    // If the new minimum is above the maximum, the maximum is lifted to it. For example,
    // setMinimum(20) with a maximum of 10 gives the range 20..20, and the value moves to 20.
    setRange(minimum, std::max(minimum, maximum_));
}

void UpDown::setMaximum(int maximum)
{
    setRange(std::min(minimum_, maximum), maximum);
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // The maximum is never stored below the minimum, so the bounds cannot cross and std::clamp
    // always gets a valid range.
    maximum_ = std::max(minimum, maximum);
    // Bounds that leave the value outside move it onto the nearer one, raising changed().
    setValue(value_);
}

void UpDown::setIncrement(int increment)
{
    // An increment below 1 is stored as 1, so a step always moves the value unless it already sits
    // on a bound.
    increment_ = std::max(1, increment);
}

void UpDown::setOrientation(Qt::Orientation orientation)
{
    orientation_ = orientation;
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    // Both buttons are removed before they are re-added, so repeated calls never put a button into
    // the layout twice.
    layout->removeWidget(up_);
    layout->removeWidget(down_);
    // Up or right always increases, so a horizontal pair reads left (less) to right (more).
    if (orientation == Qt::Vertical) {
        up_->setArrowType(Qt::UpArrow);
        down_->setArrowType(Qt::DownArrow);
        layout->setDirection(QBoxLayout::TopToBottom);
        layout->addWidget(up_);
        layout->addWidget(down_);
    } else {
        up_->setArrowType(Qt::RightArrow);
        down_->setArrowType(Qt::LeftArrow);
        layout->setDirection(QBoxLayout::LeftToRight);
        layout->addWidget(down_);
        layout->addWidget(up_);
    }
    updateGeometry();
}

void UpDown::stepUp()
{
    setValue(clampWide(static_cast<long long>(value_) + increment_, minimum_, maximum_));
}

void UpDown::stepDown()
{
    setValue(clampWide(static_cast<long long>(value_) - increment_, minimum_, maximum_));
}

QSize UpDown::sizeHint() const
{
    // Sizes are in logical pixels and match the fixed size policy set in the constructor.
    return orientation_ == Qt::Vertical ? QSize(16, 33) : QSize(37, 15);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        stepUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        stepDown();
        break;
    // Keys other than the four arrows go to QWidget for their default handling.
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDown::updateAccessibleText()
{
    // When no accessibility client is active, no event is built at all.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
}
