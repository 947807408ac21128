#pragma once

#include <QColor>
#include <QWidget>

// An indicator lamp. Its lit state is exposed to assistive technology.
class Led : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Round, Rectangle };

    explicit Led(QWidget* parent = nullptr);

    void setLit(bool lit);
    bool isLit() const { return lit_; }

    void setOnColor(const QColor& color);
    void setShape(Shape shape);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
    QColor onColor_;
    Shape shape_ = Shape::Round;
};
