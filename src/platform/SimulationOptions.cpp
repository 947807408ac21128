/*
 * Turns the comma-separated switch text from the environment into SimulationOptions. Each item is
 * split at its first equals sign into a name, matched without regard to case, and a value. Whether
 * that sign is present decides which switches the item can be. Anything unrecognised is warned
 * about and skipped while the other switches still apply.
 */
#include "platform/SimulationOptions.h"

#include <QtGlobal>

namespace {

std::optional<int> wholeNumber(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Negative numbers are refused along with text that is not a number, so "-5" and "x" both give
    // no value.
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

void addFailingWrites(QStringView list, SimulationOptions& options)
{
    // "all" makes every write fail whatever addresses are listed. Listed addresses are gathered
    // once each, so fail-writes=512:512 lists 512 a single time.
    if (list.compare(u"all", Qt::CaseInsensitive) == 0) {
        options.failAllWrites = true;
        return;
    }
    for (const QStringView item : list.split(u':', Qt::SkipEmptyParts)) {
        const std::optional<int> address = wholeNumber(item.trimmed());
        if (address && !options.failWriteAddresses.contains(*address))
            options.failWriteAddresses.append(*address);
        else if (!address)
            qWarning("TARVEX_SIMULATION: fail-writes ignores \"%s\", not an address",
                     qPrintable(item.toString()));
    }
}

}  // namespace

SimulationOptions parseSimulationOptions(QStringView switches)
{
    SimulationOptions options;
    for (const QStringView raw : switches.split(u',', Qt::SkipEmptyParts)) {
        const QStringView item = raw.trimmed();
        const qsizetype equals = item.indexOf(u'=');
        const QStringView name = (equals < 0 ? item : item.left(equals)).trimmed();
        const QStringView value = equals < 0 ? QStringView{} : item.mid(equals + 1).trimmed();
        // absent and board-error must come without a value and the others with one. So absent=1 or
        // a bare stall-after falls through to the unknown-switch warning.
        const bool hasValue = equals >= 0;

        if (item.isEmpty())
            continue;
        if (!hasValue && name.compare(u"absent", Qt::CaseInsensitive) == 0) {
            options.absent = true;
        } else if (!hasValue && name.compare(u"board-error", Qt::CaseInsensitive) == 0) {
            options.boardError = true;
        } else if (hasValue && name.compare(u"fail-writes", Qt::CaseInsensitive) == 0) {
            addFailingWrites(value, options);
        } else if (hasValue && name.compare(u"stall-after", Qt::CaseInsensitive) == 0) {
            // A later stall-after replaces an earlier one; a rejected value keeps the earlier one.
            if (const std::optional<int> blocks = wholeNumber(value))
                options.stallAfterBlocks = *blocks;
            else
                qWarning("TARVEX_SIMULATION: stall-after needs a block count, not \"%s\"",
                         qPrintable(value.toString()));
        } else {
            qWarning("TARVEX_SIMULATION: unknown switch \"%s\" ignored", qPrintable(item.toString()));
        }
    }
    return options;
}

SimulationOptions simulationOptionsFromEnvironment()
{
    return parseSimulationOptions(qEnvironmentVariable("TARVEX_SIMULATION"));
}
