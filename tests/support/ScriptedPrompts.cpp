/*
 * Serves scripted answers and files from the front of their queues while logging every box and
 * dialog.
 */
#include "support/ScriptedPrompts.h"

PromptAnswer ScriptedPrompts::show(const Message& message)
{
    messages_.append(message);
    // The message is logged first, so the watcher already finds it in messages().
    if (watcher_)
        watcher_(message);
    if (!answers_.empty()) {
        const PromptAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return message.buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

std::optional<QString> ScriptedPrompts::chooseFile(const FileDialogRequest& request)
{
    dialogs_.append(request);
    std::optional<QString> chosen;
    // A scripted nullopt cancels just as an empty queue does.
    if (!files_.empty()) {
        chosen.swap(files_.front());
        files_.pop_front();
    }
    return chosen;
}

QStringList ScriptedPrompts::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages_)
        texts.append(message.text);
    return texts;
}

void ScriptedPrompts::forget()
{
    // Queued answers, queued files and the watcher all remain.
    messages_.clear();
    dialogs_.clear();
}
