/*
 * Fakes the board library for tests: every call goes through record, which logs it and then
 * applies the throw rules, and reads and writes use the memory_ map unless the board is absent or
 * its writes are set to fail.
 */
#include "support/MemoryBoard.h"

void MemoryBoard::setAbsent(int queueResult)
{
    absent_ = true;
    queueResult_ = queueResult;
}

// Rules accumulate and are never removed; record throws on the first rule that matches.
void MemoryBoard::throwOn(CallKind kind, std::optional<int> address, const QString& description)
{
    throwRules_.push_back({kind, address, description});
}

QList<int> MemoryBoard::addresses(CallKind kind) const
{
    QList<int> result;
    for (const Call& call : calls_) {
        if (call.kind == kind)
            result.append(call.address);
    }
    return result;
}

void MemoryBoard::record(CallKind kind, int boardNumber, int address, quint16 word)
{
    // Logged before any throw, so a throwing call still appears in calls().
    calls_.push_back({kind, boardNumber, address, word});
    for (const ThrowRule& rule : throwRules_) {
        if (rule.kind == kind && (!rule.address || *rule.address == address))
            throw BoardLibraryError(rule.description.toStdString());
    }
}

int MemoryBoard::LoadChannelQueue(int boardNumber, std::span<const qint16> channels, std::span<const qint16> gains,
                                  int count)
{
    // Recorded first, so a throw here leaves the previous queue request in place.
    record(CallKind::LoadChannelQueue, boardNumber, 0, 0);
    queueRequest_ = QueueRequest{QList<qint16>(channels.begin(), channels.end()),
                                 QList<qint16>(gains.begin(), gains.end()), count};
    return queueResult_;
}

quint16 MemoryBoard::ReadWord(int boardNumber, int address)
{
    const quint16 value = absent_ ? unwrittenWord_ : word(address);
    record(CallKind::ReadWord, boardNumber, address, value);
    return value;
}

int MemoryBoard::WriteWord(int boardNumber, int address, quint16 value)
{
    record(CallKind::WriteWord, boardNumber, address, value);
    // A refused write is still logged but leaves memory_ unchanged.
    if (absent_ || failEveryWrite_ || failingWrites_.contains(address))
        return kWriteError;
    memory_.insert(address, value);
    return 0;
}
