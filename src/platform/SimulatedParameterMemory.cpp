/*
 * Keeps the parameter memory as an array of words and mirrors it to a text file: a header line,
 * then one decimal address=word line per nonzero word. The constructor loads that file through
 * parseImage. Failing that, it builds the factory contents and saves them at once. read and write
 * map an even address to its array index through indexOf, and every write goes straight to save.
 */
#include "platform/SimulatedParameterMemory.h"

#include "core/rules/InstrumentState.h"
#include "device/rules/FlashMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

// First line of the memory file; a file without it is not a memory image.
constexpr char kFileHeader[] = "Tarvex simulated parameter memory";

// A sensor as shipped: 0.5 V at the bottom of its range, 4.5 V at the top.
CalibrationSet factoryCalibration()
{
    // Each slope is the range divided by the 4 V span. 5000 psi / 4 V gives 1250 units per volt,
    // 150 C / 4 V gives 37.5 and 100 gpm / 4 V gives 25.
    CalibrationSet c;
    c.pFSvolts = 4.5F;
    c.pFSunits = 5000.0F;
    c.pMSvolts = 0.5F;
    c.pMSunits = 0.0F;
    c.pCutoff = 25.0F;
    c.mScaleFactorPSI = 1250.0F;
    c.tFSvolts = 4.5F;
    c.tFSunits = 150.0F;
    c.tMSvolts = 0.5F;
    c.tMSunits = 0.0F;
    c.mScaleFactorC = 37.5F;
    c.qFSvolts = 4.5F;
    c.qFSunits = 100.0F;
    c.qMSvolts = 0.5F;
    c.qMSunits = 0.0F;
    c.qCutoff = 0.5F;
    c.mScaleFactorGPM = 25.0F;
    return c;
}

std::optional<SimulatedParameterMemory::Words> parseImage(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    // The first line must equal the header once trimmed; any other first line marks the content as
    // not a memory image.
    if (lines.isEmpty() || lines.front().trimmed() != kFileHeader)
        return std::nullopt;

    // Addresses missing from the file stay 0, which is why save can leave out every zero word.
    SimulatedParameterMemory::Words words{};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // Blank lines are skipped anywhere, so a trailing newline does no harm.
        if (line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        bool addressOk = false;
        bool wordOk = false;
        const int address = line.left(equals).toInt(&addressOk);
        const uint word = line.mid(equals + 1).toUInt(&wordOk);
        // One bad line rejects the whole image. For example, 513=7 (odd address) or 100=70000
        // (above 0xFFFF) sends the constructor back to the factory contents.
        if (!addressOk || !wordOk || word > 0xFFFF || address < 0
            || address >= SimulatedParameterMemory::kAddressSpace || address % 2 != 0)
            return std::nullopt;
        // Address 590 lands in word 295; a repeated address keeps its last value.
        words[static_cast<std::size_t>(address / 2)] = static_cast<quint16>(word);
    }
    return words;
}

}  // namespace

SimulatedParameterMemory::SimulatedParameterMemory(QString filePath) : filePath_(std::move(filePath))
{
    QFile file(filePath_);
    // A file that exists but cannot be opened or parsed is warned about, then overwritten by the
    // save below.
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            if (const std::optional<Words> image = parseImage(file.readAll())) {
                words_ = *image;
                return;
            }
        }
        qWarning("Simulated parameter memory %s is unreadable or damaged: starting a new one",
                 qPrintable(filePath_));
    }
    words_ = factoryContents();
    // A failed save only warns: the words stay in the array, and later writes fail and are undone
    // for as long as saving keeps failing.
    if (const Status saved = save(); !saved)
        qWarning("Simulated parameter memory cannot be saved: %s", qPrintable(saved.error()));
}

std::optional<int> SimulatedParameterMemory::indexOf(int address)
{
    if (address < 0 || address >= kAddressSpace || address % 2 != 0)
        return std::nullopt;
    return address / 2;
}

std::optional<quint16> SimulatedParameterMemory::read(int address) const
{
    const std::optional<int> index = indexOf(address);
    if (!index)
        return std::nullopt;
    return words_[static_cast<std::size_t>(*index)];
}

Status SimulatedParameterMemory::write(int address, quint16 word)
{
    const std::optional<int> index = indexOf(address);
    if (!index)
        return Failure{QStringLiteral("Address %1 is outside the parameter memory.").arg(address)};
    quint16& slot = words_[static_cast<std::size_t>(*index)];
    // The old word is kept so that a failed save can put it back, leaving array and file in step.
    const quint16 previous = std::exchange(slot, word);
    Status saved = save();
    if (!saved)
        slot = previous;
    return saved;
}

Status SimulatedParameterMemory::save() const
{
    if (filePath_.isEmpty())
        return Failure{QStringLiteral("The parameter memory has no file.")};
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(folder))
        return Failure{QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder))};

    QByteArray content = QByteArray(kFileHeader) + '\n';
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_[i] != 0)
            content += QByteArray::number(static_cast<int>(i) * 2) + '=' + QByteArray::number(words_[i]) + '\n';
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so an
    // interrupted save leaves the previous file whole.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return Failure{QStringLiteral("Cannot save the parameter memory to %1: %2")
                           .arg(QDir::toNativeSeparators(filePath_), file.errorString())};
    return Status::success();
}

SimulatedParameterMemory::Words SimulatedParameterMemory::factoryContents()
{
    Words words{};
    const auto put = [&words](int address, quint16 word) {
        words[static_cast<std::size_t>(address / 2)] = word;
    };

    for (const bool factory : {false, true}) {
        // The factory values are small and positive: they always fit the memory.
        const Expected<std::vector<flashmap::AddressedWord>> bank = flashmap::bankWords(factoryCalibration(), factory);
        for (const flashmap::AddressedWord& stored : bank.value())
            put(stored.address, stored.word);
    }
    put(flashmap::MarkerAddress, flashmap::MarkerValue);
    for (const auto& [text, first, count] :
         {std::tuple{u"SIM-240117", flashmap::SerialNumberAddress, flashmap::SerialNumberWords},
          std::tuple{u"DR-5000-100-150", flashmap::ModelNumberAddress, flashmap::ModelNumberWords},
          std::tuple{u"Test Bench 1", flashmap::TagIdAddress, flashmap::TagIdWords}}) {
        for (const flashmap::AddressedWord& stored : flashmap::textWords(text, first, count))
            put(stored.address, stored.word);
    }
    return words;
}
