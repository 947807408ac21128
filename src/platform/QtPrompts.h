#pragma once

#include "platform/Prompts.h"

// Message boxes and file dialogs of the Qt toolkit, parented to the active window.
class QtPrompts final : public Prompts {
public:
    PromptAnswer show(const Message& message) override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
};
