/*
 * Builds a complete program around test doubles. The constructor seeds a MemoryBoard with an
 * instrument record. It then moves the board and scripted prompts into the services while keeping
 * raw pointers to them, and records through a factory each scan the program creates. Settings live
 * in an INI file inside the owned temporary folder and are read and written with QSettings under
 * the "Settings/" group. Measurements are fed into the first recorded scan, repeated once per
 * configured block.
 */
#include "support/TestProgram.h"

#include "device/rules/FlashMap.h"
#include "display/frmSensorArray.h"

#include <QDir>
#include <QSettings>

TestProgram::TestProgram() : TestProgram(Options{}) {}

TestProgram::TestProgram(Options options) : options_(std::move(options))
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    auto board = std::make_unique<MemoryBoard>();
    // The raw pointers are taken before the unique_ptrs move into the services, because after that
    // move these pointers are the test's only handles on the prompts and board.
    prompts_ = prompts.get();
    board_ = board.get();
    if (options_.prepareBoard)
        options_.prepareBoard(*board_);
    else
        storeInstrument(*board_, testCalibration(), {QStringLiteral("SN-1"), QStringLiteral("MODEL-1"),
                                                     QStringLiteral("BENCH 1"), false});
    // Seeding happens before forgetCalls, so the writes above are not among the board calls a test
    // inspects later.
    board_->forgetCalls();

    ProgramServices services;
    services.version = options_.version;
    services.acquisition.board = std::move(board);
    // Scans are appended in creation order, and prepareScan runs before the scan is returned, so a
    // test configures each scan before the program uses it.
    services.acquisition.createScan = [this](double designRate, QObject* parent) {
        auto* scan = new ScriptedScan(designRate, parent);
        scans_.append(scan);
        if (options_.prepareScan)
            options_.prepareScan(*scan);
        return scan;
    };
    services.prompts = std::move(prompts);
    services.settingsFile = settingsFile();
    services.documentsFolder = folder_.filePath(QStringLiteral("Documents"));
    services.appDataFolder = folder_.filePath(QStringLiteral("AppData"));
    services.quit = [this] { ++quitRequests_; };
    QDir().mkpath(services.documentsFolder);
    QDir().mkpath(services.appDataFolder);
    // This is written before the context is built, so start-up reads it; for example, 2 blocks per
    // measurement stores "124".
    storeSetting(QStringLiteral("FrequencyVal"), QString::number(62 * options_.blocksPerMeasurement));
    context_ = std::make_unique<ProgramContext>(std::move(services));
}

TestProgram::~TestProgram() = default;

QString TestProgram::settingsFile() const
{
    return folder_.filePath(QStringLiteral("Tarvex.ini"));
}

std::optional<QString> TestProgram::storedSetting(const QString& key) const
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("Settings/") + key);
    // A missing key gives an invalid QVariant and so nullopt, while a stored empty string still
    // yields a value.
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void TestProgram::storeSetting(const QString& key, const QString& value)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Settings/") + key, value);
}

frmSensorArray& TestProgram::start()
{
    return context_->sensorArray();
}

frmSensorArray& TestProgram::window()
{
    return context_->sensorArray();
}

void TestProgram::deliverMeasurement(float pressureVolts, float temperatureVolts, float flowVolts)
{
    // This requires the program to have created at least one scan; two blocks per measurement
    // sends the same voltages twice.
    for (int i = 0; i < options_.blocksPerMeasurement; ++i)
        scan().deliverVolts(pressureVolts, temperatureVolts, flowVolts);
}

CalibrationSet TestProgram::testCalibration()
{
    CalibrationSet calibration;
    calibration.pFSvolts = 5;
    calibration.pFSunits = 5000;
    calibration.mScaleFactorPSI = 1000;
    calibration.tFSvolts = 1.5f;
    calibration.tFSunits = 150;
    calibration.mScaleFactorC = 100;
    calibration.qFSvolts = 10;
    calibration.qFSunits = 100;
    calibration.mScaleFactorGPM = 10;
    return calibration;
}

void TestProgram::storeInstrument(MemoryBoard& board, const CalibrationSet& calibration,
                                  const DeviceIdentity& identity)
{
    const Expected<std::vector<flashmap::AddressedWord>> bank = flashmap::bankWords(calibration, false);
    for (const flashmap::AddressedWord& stored : bank.value())
        board.setWord(stored.address, stored.word);
    board.setWord(flashmap::MarkerAddress, flashmap::MarkerValue);
    // Each identity string is spread over its own fixed start address and word count.
    for (const auto& [text, first, count] :
         {std::tuple{identity.SerialNumber, flashmap::SerialNumberAddress, flashmap::SerialNumberWords},
          std::tuple{identity.ModelNumber, flashmap::ModelNumberAddress, flashmap::ModelNumberWords},
          std::tuple{identity.TagId, flashmap::TagIdAddress, flashmap::TagIdWords}}) {
        for (const flashmap::AddressedWord& stored : flashmap::textWords(text, first, count))
            board.setWord(stored.address, stored.word);
    }
}
