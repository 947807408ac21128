/*
 * Restores and saves the operator's settings through the program's settings backend.
 * LoadPrviousSettings restores the rate, units, scales and alarms in that order. The alarm step
 * reads the scale factors that the unit step has just set through the unit menus. Each stored
 * value that cannot be used is listed with the default put in its place, and the list is shown in
 * a prompt at most once for the life of the store. writeMainWindowSettings reads the same choices
 * back from the window's controls and the alarm limits and writes them as text.
 */
#include "settings/SettingsStore.h"

#include "alarms/frmAlarmSettings.h"
#include "alarms/rules/AlarmRules.h"
#include "core/ProgramContext.h"
#include "core/rules/NumberText.h"
#include "display/EngineeringUnits.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/DigitalMeter.h"
#include "platform/SettingsBackend.h"
#include "platform/UpDown.h"
#include "settings/rules/StoredNumbers.h"

#include <QAction>
#include <QStringList>

#include <exception>

SettingsStore::SettingsStore(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void SettingsStore::LoadPrviousSettings()
{
    // The list is rebuilt on every load, but reported_ is never reset, so a later load adds no
    // second prompt.
    unusable_.clear();
    // A scan control that fails on the rate must not also leave the units unselected and their
    // factors at 0: the rest is restored before the failure goes on to be reported.
    std::exception_ptr rateFailure;
    try {
        restoreRate();
    } catch (...) {
        rateFailure = std::current_exception();
    }
    restoreUnits();
    restoreScales();
    restoreAlarms();
    if (!unusable_.isEmpty() && !reported_) {
        reported_ = true;
        context_.prompts().show({kProgramTitle,
                                 QStringLiteral("Some stored settings could not be used; Tarvex uses these "
                                                "values instead:\n\n")
                                     + unusable_.join(u'\n'),
                                 PromptIcon::Exclamation, PromptButtons::Ok});
    }
    // The rate failure is rethrown only after units, scales and alarms are restored and the prompt
    // is shown, so the caller still sees it.
    if (rateFailure)
        std::rethrow_exception(rateFailure);
}

void SettingsStore::reportUnusable(const QString& key, const QString& value, const QString& used)
{
    unusable_.append(QStringLiteral("%1: \"%2\" is not usable; %3 is used.").arg(key, value, used));
}

void SettingsStore::restoreRate()
{
    const QString defaultText = QString::number(kDefaultFrequency);
    // This dereference has no check, so kDefaultFrequency must itself give an averaging count
    // within range.
    const qint16 defaultCount = *storednumbers::averagingCountFor(kDefaultFrequency);
    const QString text = context_.settings().read(QStringLiteral("FrequencyVal"), defaultText);
    const std::optional<double> rate = storednumbers::readNumber(text);
    // Only a rate that gives 1 to 255 blocks a second can be averaged into Measurements.
    const std::optional<qint16> count = rate ? storednumbers::averagingCountFor(*rate) : std::nullopt;
    RunState& run = context_.state().run;
    AnalogInScan& scan = *window_.AnalogInScan1;
    run.AveragingCount = count.value_or(defaultCount);
    // A stored rate is kept only if it is a number, gives a count in range and the scan accepts
    // the text. Otherwise the count and the rate both go back to their defaults, so AveragingCount
    // always matches the rate in use. For example, "620" gives a count of 10, while "20" gives 0
    // and is reported.
    if (!count || !scan.setRate(text)) {
        reportUnusable(QStringLiteral("FrequencyVal"), text, defaultText);
        run.AveragingCount = defaultCount;
        scan.setRate(defaultText);
    }
    // The range code is set whether the stored rate was kept or not.
    scan.setRangeCode(AnalogInScan::kDesignRangeCode);
}

void SettingsStore::restoreUnits()
{
    SettingsBackend& settings = context_.settings();
    EngineeringUnits& units = window_.unitSelection();

    const QString pressure = settings.read(QStringLiteral("PressureUnit"), QStringLiteral("PSI"));
    // The comparisons are case-sensitive: "bar", an unknown text or a missing key all select PSI.
    if (pressure == QStringLiteral("Bar"))
        units.mnuBar_Click();
    else if (pressure == QStringLiteral("KPa"))
        units.mnuKpa_Click();
    else if (pressure == QStringLiteral("MPa"))
        units.mnuMpa_Click();
    else if (pressure == QStringLiteral("Kg/cm2"))
        units.mnuKgCm2_Click();
    else
        units.mnuPSI_Click();

    if (settings.read(QStringLiteral("TempUnit"), QStringLiteral("F")) == QStringLiteral("C"))
        units.mnuC_Click();
    else
        units.mnuF_Click();

    // The default text here is empty, so anything other than exactly "LPM" selects GPM.
    if (settings.read(QStringLiteral("FlowUnit"), QString()) == QStringLiteral("LPM"))
        units.mnuLPM_Click();
    else
        units.mnuGPM_Click();

    const QString power = settings.read(QStringLiteral("PowerUnit"), QStringLiteral("HP"));
    // Only "HP" and "kW" select a power unit; a missing key reads as "HP".
    if (power == QStringLiteral("HP"))
        units.mnuHP_Click();
    else if (power == QStringLiteral("kW"))
        units.mnuKW_Click();
}

qint16 SettingsStore::readPosition(const QString& key, qint16 defaultValue)
{
    // The stored text must be a number that rounds to a 16-bit value. "6.5" gives 6; "abc" or
    // "40000" is reported, and the default is returned.
    const QString text = context_.settings().read(key, QString::number(defaultValue));
    if (const std::optional<qint16> position = storednumbers::readInt16(text))
        return *position;
    reportUnusable(key, text, QString::number(defaultValue));
    return defaultValue;
}

void SettingsStore::restoreScales()
{
    const SensorArrayView& view = window_.view;
    view.UpDownScaleP->setValue(readPosition(QStringLiteral("ScaleP"), 6));
    view.UpDownScaleT->setValue(readPosition(QStringLiteral("ScaleT"), 6));
    view.UpDownScaleQ->setValue(readPosition(QStringLiteral("ScaleQ"), 6));
}

void SettingsStore::restoreAlarms()
{
    frmAlarmSettings& window = context_.alarmSettings();
    AlarmLimits& limits = context_.state().alarmLimits;
    struct Quantity {
        UpDown* high;
        UpDown* low;
        float scale;
        QString highKey;
        QString lowKey;
        qint32 AlarmLimits::*highLimit;
        qint32 AlarmLimits::*lowLimit;
    };
    // The scale is read when its quantity's turn comes: the unit selection has set it.
    const auto restore = [&](const Quantity& quantity) {
        // The fallback is two positions below the high control's maximum; a maximum of 20 gives
        // 18. A stored 0 also takes the fallback, with no report.
        const auto fallback = static_cast<qint16>(quantity.high->maximum() - 2);
        qint16 high = readPosition(quantity.highKey, fallback);
        if (high == 0)
            high = fallback;
        limits.*quantity.highLimit = alarmrules::limitAt(quantity.scale, high);
        // Cleared first, so the high-above-low rule lets the high position through.
        limits.*quantity.lowLimit = 0;
        quantity.high->setValueRaising(high);

        qint16 low = readPosition(quantity.lowKey, 0);
        // A low position whose scaled value is above the high limit is dropped to 0. For example,
        // with scale 1000 and high limit 9000, a stored low of 10 gives 10000, which is above
        // 9000, so the low position becomes 0.
        if (quantity.scale * static_cast<float>(low) > static_cast<float>(limits.*quantity.highLimit))
            low = 0;
        limits.*quantity.lowLimit = alarmrules::limitAt(quantity.scale, low);
        quantity.low->setValueRaising(low);
    };
    // Each entry pairs a quantity's high and low controls and its scale from the alarm window with
    // its two keys and the two AlarmLimits fields it sets.
    restore({window.UpDownPmax, window.UpDownPmin, window.Pscale, QStringLiteral("AlarmPmax"),
             QStringLiteral("AlarmPmin"), &AlarmLimits::PHighLimit, &AlarmLimits::PLowLimit});
    restore({window.UpDownTmax, window.UpDownTmin, window.Tscale, QStringLiteral("AlarmTmax"),
             QStringLiteral("AlarmTmin"), &AlarmLimits::THighLimit, &AlarmLimits::TLowLimit});
    restore({window.UpDownQmax, window.UpDownQmin, window.Qscale, QStringLiteral("AlarmQmax"),
             QStringLiteral("AlarmQmin"), &AlarmLimits::QHighLimit, &AlarmLimits::QLowLimit});
}

void SettingsStore::writeMainWindowSettings()
{
    const SensorArrayView& view = window_.view;
    const AlarmLimits& limits = context_.state().alarmLimits;
    // When neither temperature menu is checked, an empty text is written, and the next
    // restoreUnits treats it as F.
    const QString temperature = view.mnuF->isChecked() ? QStringLiteral("F")
        : view.mnuC->isChecked()                       ? QStringLiteral("C")
                                                       : QString();
    const std::initializer_list<std::pair<const char*, QString>> values = {
        {"PressureUnit", view.DVMPressure->unitText()},
        {"FlowUnit", view.DVMFlow->unitText()},
        {"PowerUnit", view.DVMPower->unitText()},
        {"TempUnit", temperature},
        {"ScaleP", QString::number(view.UpDownScaleP->value())},
        {"ScaleT", QString::number(view.UpDownScaleT->value())},
        {"ScaleQ", QString::number(view.UpDownScaleQ->value())},
        {"AlarmPmax", QString::number(limits.AlarmPmax)},
        {"AlarmPmin", QString::number(limits.AlarmPmin)},
        {"AlarmTmax", QString::number(limits.AlarmTmax)},
        {"AlarmTmin", QString::number(limits.AlarmTmin)},
        {"AlarmQmax", QString::number(limits.AlarmQmax)},
        {"AlarmQmin", QString::number(limits.AlarmQmin)},
    };
    QString failure;
    // Every key is tried even after one fails; only the first error text is kept for the prompt.
    for (const auto& [key, value] : values) {
        const Status written = context_.settings().write(QString::fromLatin1(key), value);
        if (!written && failure.isEmpty())
            failure = written.error();
    }
    if (!failure.isEmpty())
        context_.prompts().show({kProgramTitle,
                                 QStringLiteral("Your units, scales and alarm limits could not be saved for the "
                                                "next start.\n\n")
                                     + failure,
                                 PromptIcon::Exclamation, PromptButtons::Ok});
}
