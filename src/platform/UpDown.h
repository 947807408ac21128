#pragma once

#include <QWidget>

class QToolButton;

// A pair of arrow buttons over a whole-number value with bounds and an increment.
// changed() is raised synchronously whenever the value changes, whether the operator or
// code changed it; a handler that writes the value again runs nested before the write
// returns. Writing the value already held raises nothing. The value is kept within bounds.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);
    // Writes the value and raises changed() even when the value was already held, for code
    // that writes a value in order to have its handler applied.
    void setValueRaising(int value);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // A bound that leaves the value outside moves the value onto it (raising changed()).
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);

    int increment() const { return increment_; }
    void setIncrement(int increment);

    // Arrows side by side (Qt::Horizontal) or one above the other (Qt::Vertical, the default).
    void setOrientation(Qt::Orientation orientation);

    // What the operator's clicks do.
    void stepUp();
    void stepDown();

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    // The arrow keys step the value while the up/down has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateAccessibleText();

    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 10;
    int increment_ = 1;
    Qt::Orientation orientation_ = Qt::Vertical;
};
