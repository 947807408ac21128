#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A digital panel meter: a reading in large digits with its unit text beside it. The heading,
// reading and unit are exposed to assistive technology.
class DigitalMeter : public QWidget {
    Q_OBJECT
public:
    explicit DigitalMeter(QWidget* parent = nullptr);

    // Returned exactly as written, degree sign included.
    void setUnitText(const QString& unit);
    QString unitText() const { return unit_; }

    // A text the caller has already formatted; shown unchanged.
    void setReading(const QString& reading);
    QString reading() const { return reading_; }

    // Writing the numeric value shows it in general number text.
    void setValue(float value);
    float value() const { return value_; }

    // The quantity the meter shows, for the screen reader ("Pressure").
    void setHeading(const QString& heading);
    QString heading() const { return heading_; }

    void setDigitColor(const QColor& color);

    // Redraws at once.
    void refresh();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleText();

    QString unit_;
    QString reading_;
    QString heading_;
    float value_ = 0;
    QColor digitColor_;
};
