#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// Answers message boxes and file dialogs from queues and records every one shown.
// A box with no scripted answer gets its first button (OK, or Yes); a dialog with no
// scripted answer is cancelled. No test ever blocks on a modal.
class ScriptedPrompts final : public Prompts {
public:
    PromptAnswer show(const Message& message) override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;

    void answerNext(PromptAnswer answer) { answers_.push_back(answer); }
    // Called with every message as it comes up, to look at the program at that moment.
    void onShow(std::function<void(const Message&)> watcher) { watcher_ = std::move(watcher); }
    void chooseNext(std::optional<QString> path) { files_.push_back(std::move(path)); }

    const QList<Message>& messages() const { return messages_; }
    const QList<FileDialogRequest>& dialogs() const { return dialogs_; }
    QStringList messageTexts() const;
    void forget();

private:
    std::deque<PromptAnswer> answers_;
    std::deque<std::optional<QString>> files_;
    QList<Message> messages_;
    std::function<void(const Message&)> watcher_;
    QList<FileDialogRequest> dialogs_;
};
