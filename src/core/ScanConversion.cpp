/*
 * Turns each raw scan block into averaged values. The three channels are unpacked to volts one
 * after another through the main window's shared unpacker and copied into reused buffers. They go
 * to the accumulator with the averaging count, the units, the calibration, the temperature unit
 * from the menu, the power meter's unit and the previous Measurement. A finished Measurement is
 * stored; a failure stops recording and is shown to the operator.
 */
#include "core/ScanConversion.h"

#include "core/ProgramContext.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/DigitalMeter.h"
#include "recording/RecordingControl.h"

#include <QAction>

ScanConversion::ScanConversion(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void ScanConversion::fetch(qint16 channel, std::vector<float>& samples)
{
    BlockUnpack& unpack = window_.Unpack1;
    unpack.setChannel(channel);
    unpack.setInput(window_.AnalogInScan1->data());
    unpack.unpack();
    const std::span<const float> volts = unpack.output();
    samples.assign(volts.begin(), volts.end());
}

bool ScanConversion::convertBlock()
{
    // Enabling a running timer leaves its interval alone, so the LED blinks while blocks arrive.
    if (!window_.TimerLED.isActive())
        window_.TimerLED.start();

    fetch(0, pressure_);
    fetch(1, temperature_);
    fetch(2, flow_);

    InstrumentState& state = context_.state();
    const SensorArrayView& view = window_.view;
    const conversion::Inputs inputs{
        state.run.AveragingCount,
        state.units,
        state.calibration,
        conversion::temperatureUnitFromChecks(view.mnuF->isChecked(), view.mnuC->isChecked()),
        conversion::powerUnitFromText(view.DVMPower->unitText()),
        state.measurement,
    };
    const conversion::BlockOutcome outcome = accumulator_.addBlock(pressure_, temperature_, flow_, inputs);
    // Only this branch writes the Measurement and returns true.
    if (const auto* measurement = std::get_if<Measurement>(&outcome)) {
        state.measurement = *measurement;
        return true;
    }
    if (const auto* refusal = std::get_if<Failure>(&outcome)) {
        // A block that cannot be averaged would be refused again and again: stop and say why.
        window_.recording().btnStop_Click();
        context_.prompts().show({kProgramTitle,
                                 refusal->description + QStringLiteral("\n\nAcquisition has been stopped."),
                                 PromptIcon::Critical, PromptButtons::Ok});
    }
    // Also reached by any outcome that is neither a Measurement nor a Failure.
    return false;
}
