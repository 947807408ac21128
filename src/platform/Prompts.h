#pragma once

#include <QString>

#include <optional>

// The program's title, shown on message boxes that have no title of their own.
inline const QString kProgramTitle = QStringLiteral("Tarvex");

enum class PromptIcon { None, Information, Exclamation, Critical, Question };
enum class PromptButtons { Ok, YesNo };
enum class PromptAnswer { Ok, Yes, No };

struct Message {
    QString title;
    QString text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString defaultExtension;  // added when the operator types none, e.g. "csv"
    QString filter;            // "description|pattern" pairs, e.g. "CSV (Comma Delimited) (*.csv)|*.csv"
    QString title;
    bool confirmOverwrite = false;
    QString initialFolder;     // empty: the dialog's own default
};

// Every message box and file dialog of the program goes through this interface, so tests can
// answer them from a script.
class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a modal message box and returns the button pressed.
    virtual PromptAnswer show(const Message& message) = 0;
    // Shows a modal file dialog; nothing when the operator cancels.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
};
