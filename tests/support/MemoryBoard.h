#pragma once

#include "platform/BoardLibrary.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// A board library whose parameter memory is a map of words, for tests. It records every call
// in order and can act as an absent instrument, refuse chosen writes or throw as a library
// that cannot run. Words never written read as erased flash memory does, 0xFFFF, unless told
// otherwise.
class MemoryBoard final : public BoardLibrary {
public:
    enum class CallKind { LoadChannelQueue, ReadWord, WriteWord };

    // One call as the program made it; for a read, word is the word returned.
    struct Call {
        CallKind kind;
        int boardNumber;
        int address;  // 0 for LoadChannelQueue
        quint16 word;
        friend bool operator==(const Call&, const Call&) = default;
    };

    struct QueueRequest {
        QList<qint16> channels;
        QList<qint16> gains;
        int count = 0;
    };

    // The error code of a refused write.
    static constexpr int kWriteError = 1;

    int LoadChannelQueue(int boardNumber, std::span<const qint16> channels, std::span<const qint16> gains,
                         int count) override;
    quint16 ReadWord(int boardNumber, int address) override;
    int WriteWord(int boardNumber, int address, quint16 word) override;

    quint16 word(int address) const { return memory_.value(address, unwrittenWord_); }
    void setWord(int address, quint16 value) { memory_.insert(address, value); }
    bool holds(int address) const { return memory_.contains(address); }
    const QMap<int, quint16>& memory() const { return memory_; }

    void setUnwrittenWord(quint16 value) { unwrittenWord_ = value; }

    // The result of LoadChannelQueue (0 by default).
    void setQueueResult(int result) { queueResult_ = result; }
    // An instrument that does not answer: the queue gives the result (1 to 3), every write is
    // refused and every read gives the unwritten word.
    void setAbsent(int queueResult = 1);
    void failWritesAt(const QSet<int>& addresses) { failingWrites_ = addresses; }
    void failEveryWrite(bool fail = true) { failEveryWrite_ = fail; }
    // Every call of this kind (at this address, when one is given) throws BoardLibraryError.
    void throwOn(CallKind kind, std::optional<int> address, const QString& description);

    const std::vector<Call>& calls() const { return calls_; }
    // The addresses of the calls of one kind, in order.
    QList<int> addresses(CallKind kind) const;
    const std::optional<QueueRequest>& lastQueueRequest() const { return queueRequest_; }
    void forgetCalls() { calls_.clear(); }

private:
    void record(CallKind kind, int boardNumber, int address, quint16 word);

    QMap<int, quint16> memory_;
    std::vector<Call> calls_;
    std::optional<QueueRequest> queueRequest_;
    quint16 unwrittenWord_ = 0xFFFF;
    int queueResult_ = 0;
    bool absent_ = false;
    bool failEveryWrite_ = false;
    QSet<int> failingWrites_;
    struct ThrowRule {
        CallKind kind;
        std::optional<int> address;
        QString description;
    };
    std::vector<ThrowRule> throwRules_;
};
