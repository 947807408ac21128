/*
 * Builds the alarm settings window: one group box per quantity, each with a high and a low
 * up/down, a label showing the limit and a unit label. The pairs_ table binds each quantity's
 * widgets, scale, refusal flags, chart axis and pointers to its AlarmLimits members, so highChange
 * and lowChange serve all six up/downs. Each change turns the position into a limit through
 * alarmrules::limitAt and accepts it only while the low limit stays strictly below the high one,
 * passing it to the strip chart and the label; a refused change is stepped back one position.
 */
#include "alarms/frmAlarmSettings.h"

#include "alarms/rules/AlarmRules.h"
#include "core/ProgramContext.h"
#include "display/frmSensorArray.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

UpDown* limitUpDown(QWidget* parent, const QString& name, int value, int minimum, int maximum)
{
    auto* upDown = new UpDown(parent);
    upDown->setAccessibleName(name);
    upDown->setRange(minimum, maximum);
    upDown->setIncrement(1);
    // The changed signals are connected only at the end of the constructor, so this starting value
    // runs no handler and leaves AlarmLimits and the value labels as they were.
    upDown->setValue(value);
    upDown->setFixedSize(22, 40);
    return upDown;
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setAccessibleName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Room for the largest limit (70000 kPa) so a unit change never clips it.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
    return label;
}

QLabel* unitLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Room for the longest unit text, so the window keeps its size whatever unit is chosen.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Kg/cm2")) + 2);
    return label;
}

QGroupBox* limitFrame(QWidget* parent, const QString& caption, UpDown* high, QLabel* highValue, QLabel* highUnit,
                      UpDown* low, QLabel* lowValue, QLabel* lowUnit)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Alarm High"), frame), 0, 0);
    grid->addWidget(high, 0, 1);
    grid->addWidget(highValue, 0, 2);
    grid->addWidget(highUnit, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Alarm Low"), frame), 1, 0);
    grid->addWidget(low, 1, 1);
    grid->addWidget(lowValue, 1, 2);
    grid->addWidget(lowUnit, 1, 3);
    // Only the value column stretches, so the captions, up/downs and units keep their widths.
    grid->setColumnStretch(2, 1);
    return frame;
}

}  // namespace

frmAlarmSettings::frmAlarmSettings(ProgramContext& context) : QWidget(nullptr, Qt::Window), context_(context)
{
    setWindowTitle(QStringLiteral("Alarm Settings"));

    // Starting position, then minimum and maximum: a pressure high limit of 2 to 25 steps, every
    // low limit 0 to 10, and temperature and flow high limits 2 to 10.
    UpDownPmax = limitUpDown(this, QStringLiteral("Pressure alarm high"), 4, 2, 25);
    UpDownPmin = limitUpDown(this, QStringLiteral("Pressure alarm low"), 0, 0, 10);
    UpDownTmax = limitUpDown(this, QStringLiteral("Temperature alarm high"), 2, 2, 10);
    UpDownTmin = limitUpDown(this, QStringLiteral("Temperature alarm low"), 0, 0, 10);
    UpDownQmax = limitUpDown(this, QStringLiteral("Flow alarm high"), 2, 2, 10);
    UpDownQmin = limitUpDown(this, QStringLiteral("Flow alarm low"), 0, 0, 10);
    lblPvalHi = valueLabel(this, QStringLiteral("Pressure high limit"));
    lblPValLow = valueLabel(this, QStringLiteral("Pressure low limit"));
    lblTvalHi = valueLabel(this, QStringLiteral("Temperature high limit"));
    lblTvalLow = valueLabel(this, QStringLiteral("Temperature low limit"));
    lblQvalHi = valueLabel(this, QStringLiteral("Flow high limit"));
    lblQvalLow = valueLabel(this, QStringLiteral("Flow low limit"));
    lblPmax = unitLabel(this, QStringLiteral("PSI"));
    lblPmin = unitLabel(this, QStringLiteral("PSI"));
    lblTmax = unitLabel(this, QStringLiteral("F"));
    lblTmin = unitLabel(this, QStringLiteral("F"));
    lblQmax = unitLabel(this, QStringLiteral("GPM"));
    lblQmin = unitLabel(this, QStringLiteral("GPM"));

    framePressure = limitFrame(this, QStringLiteral("Pressure"), UpDownPmax, lblPvalHi, lblPmax, UpDownPmin,
                               lblPValLow, lblPmin);
    frameTemp = limitFrame(this, QStringLiteral("Temp"), UpDownTmax, lblTvalHi, lblTmax, UpDownTmin, lblTvalLow,
                           lblTmin);
    frameFlow = limitFrame(this, QStringLiteral("Flow"), UpDownQmax, lblQvalHi, lblQmax, UpDownQmin, lblQvalLow,
                           lblQmin);
    btnExit = new QPushButton(QStringLiteral("Exit"), this);

    auto* frames = new QHBoxLayout;
    frames->addWidget(framePressure);
    frames->addWidget(frameTemp);
    frames->addWidget(frameFlow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // The contents never change size, so neither does the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Row 0 is pressure, 1 temperature, 2 flow, the indices the six _Change handlers pass; the
    // rows hold pointers to this window's scale and Warned fields, so they are valid only as long
    // as the window.
    pairs_ = {{
        {UpDownPmax, UpDownPmin, lblPvalHi, lblPValLow, &Pscale, &WarnedPmax, &WarnedPmin, StripChart::kPressureAxis,
         &AlarmLimits::PHighLimit, &AlarmLimits::PLowLimit, &AlarmLimits::AlarmPmax, &AlarmLimits::AlarmPmin,
         QStringLiteral("Pressure High Alarm Value can not be adjusted below the Low Alarm Value"),
         QStringLiteral("Pressure Low Alarm Value can not be adjusted above the High Alarm Value")},
        {UpDownTmax, UpDownTmin, lblTvalHi, lblTvalLow, &Tscale, &WarnedTmax, &WarnedTmin, StripChart::kTemperatureAxis,
         &AlarmLimits::THighLimit, &AlarmLimits::TLowLimit, &AlarmLimits::AlarmTmax, &AlarmLimits::AlarmTmin,
         QStringLiteral("Temperature High Alarm Value can not be adjusted below the Low Alarm Value"),
         QStringLiteral("Temperature Low Alarm Value can not be adjusted above the High Alarm Value")},
        {UpDownQmax, UpDownQmin, lblQvalHi, lblQvalLow, &Qscale, &WarnedQmax, &WarnedQmin, StripChart::kFlowAxis,
         &AlarmLimits::QHighLimit, &AlarmLimits::QLowLimit, &AlarmLimits::AlarmQmax, &AlarmLimits::AlarmQmin,
         QStringLiteral("Flow High Alarm Value can not be adjusted below the Low Alarm Value"),
         QStringLiteral("Flow Low Alarm Value can not be adjusted above the High Alarm Value")},
    }};

    connect(UpDownPmax, &UpDown::changed, this, &frmAlarmSettings::UpDownPmax_Change);
    connect(UpDownPmin, &UpDown::changed, this, &frmAlarmSettings::UpDownPmin_Change);
    connect(UpDownTmax, &UpDown::changed, this, &frmAlarmSettings::UpDownTmax_Change);
    connect(UpDownTmin, &UpDown::changed, this, &frmAlarmSettings::UpDownTmin_Change);
    connect(UpDownQmax, &UpDown::changed, this, &frmAlarmSettings::UpDownQmax_Change);
    connect(UpDownQmin, &UpDown::changed, this, &frmAlarmSettings::UpDownQmin_Change);
    connect(btnExit, &QPushButton::clicked, this, &frmAlarmSettings::btnExit_Click);
}

void frmAlarmSettings::highChange(const LimitPair& pair)
{
    AlarmLimits& limits = context_.state().alarmLimits;
    // Example: with a low limit of 1000, a new position that also gives a high limit of 1000 fails
    // the strict test below, so equal limits are refused just like crossed ones.
    limits.*pair.highLimit = alarmrules::limitAt(*pair.scale, pair.high->value());
    if (limits.*pair.lowLimit < limits.*pair.highLimit) {
        // Only an accepted limit reaches the strip chart's alarm line on this quantity's axis and
        // the value label; a refused one leaves both at the last accepted limit until a nested
        // call accepts another.
        context_.sensorArray().view.StripChart1->setHighAlarmValue(pair.axis, limits.*pair.highLimit);
        pair.highValue->setText(QString::number(limits.*pair.highLimit));
        *pair.warnedHigh = false;
    } else {
        // The flag is set before the step back: if the nested call is refused as well it shows no
        // second message, and if it is accepted it clears the flag again, so the next refused
        // change prompts anew.
        if (!*pair.warnedHigh)
            context_.prompts().show({QStringLiteral("Alarm Settings"), pair.highRefusal, PromptIcon::Exclamation,
                                     PromptButtons::Ok});
        *pair.warnedHigh = true;
        // Stepping back raises this handler again, nested, before the limit is read once more.
        pair.high->setValue(pair.high->value() + 1);
        // Read again after the nested call, so the limit kept matches the position the up/down
        // finally shows, whichever branch that call took.
        limits.*pair.highLimit = alarmrules::limitAt(*pair.scale, pair.high->value());
    }
    // Stored in both branches, and by the outer call last, after any nested call has stored its
    // own.
    limits.*pair.highPosition = static_cast<qint16>(pair.high->value());
}

void frmAlarmSettings::lowChange(const LimitPair& pair)
{
    AlarmLimits& limits = context_.state().alarmLimits;
    // Mirror of highChange with the same strict test, except that a refused low limit is stepped
    // back down one position, which again raises this handler nested.
    limits.*pair.lowLimit = alarmrules::limitAt(*pair.scale, pair.low->value());
    if (limits.*pair.lowLimit < limits.*pair.highLimit) {
        context_.sensorArray().view.StripChart1->setLowAlarmValue(pair.axis, limits.*pair.lowLimit);
        pair.lowValue->setText(QString::number(limits.*pair.lowLimit));
        *pair.warnedLow = false;
    } else {
        if (!*pair.warnedLow)
            context_.prompts().show({QStringLiteral("Alarm Settings"), pair.lowRefusal, PromptIcon::Exclamation,
                                     PromptButtons::Ok});
        *pair.warnedLow = true;
        pair.low->setValue(pair.low->value() - 1);
        limits.*pair.lowLimit = alarmrules::limitAt(*pair.scale, pair.low->value());
    }
    // The cast keeps the value, since every up/down range here tops out at 25.
    limits.*pair.lowPosition = static_cast<qint16>(pair.low->value());
}

void frmAlarmSettings::UpDownPmax_Change()
{
    highChange(pairs_[0]);
}

void frmAlarmSettings::UpDownPmin_Change()
{
    lowChange(pairs_[0]);
}

void frmAlarmSettings::UpDownTmax_Change()
{
    highChange(pairs_[1]);
}

void frmAlarmSettings::UpDownTmin_Change()
{
    lowChange(pairs_[1]);
}

void frmAlarmSettings::UpDownQmax_Change()
{
    highChange(pairs_[2]);
}

void frmAlarmSettings::UpDownQmin_Change()
{
    lowChange(pairs_[2]);
}

void frmAlarmSettings::btnExit_Click()
{
    // Goes through closeEvent, which leaves the answer to the program context, as the window's own
    // close button does.
    close();
}

void frmAlarmSettings::closeEvent(QCloseEvent* event)
{
    context_.answerSecondaryClose(*this, *event);
}
