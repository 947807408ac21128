/*
 * Implements Prompts with modal Qt message boxes and file dialogs parented to the active window.
 * Setting up each dialog and mapping the pressed button to an answer are done in free functions,
 * so they can be checked without running a modal loop. show and chooseFile only create, set up,
 * run and translate.
 */
#include "platform/QtPrompts.h"

#include "platform/FileDialogFilter.h"
#include "platform/QtPromptSetup.h"

#include <QApplication>
#include <QFileDialog>

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    // None, and any value outside the enumeration, gives no icon.
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void setUpMessageBox(QMessageBox& box, const Message& message)
{
    box.setWindowTitle(message.title.isEmpty() ? kProgramTitle : message.title);
    box.setText(message.text);
    box.setIcon(boxIcon(message.icon));
    if (message.buttons == PromptButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
}

PromptAnswer answerFor(QMessageBox::StandardButton clicked, PromptButtons buttons)
{
    // An OK-only box answers Ok however it was closed.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    // In a Yes/No box anything but Yes counts as No, including no clicked button at all, whose
    // standard button is NoButton.
    return clicked == QMessageBox::Yes ? PromptAnswer::Yes : PromptAnswer::No;
}

void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(request.title);
    dialog.setNameFilters(fileDialogNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    // The Qt option is a negative one, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
}

PromptAnswer QtPrompts::show(const Message& message)
{
    QMessageBox box(QApplication::activeWindow());
    setUpMessageBox(box, message);
    box.exec();
    return answerFor(box.standardButton(box.clickedButton()), message.buttons);
}

std::optional<QString> QtPrompts::chooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    setUpFileDialog(dialog, request);
    // A cancelled dialog or an empty selection yields nothing; otherwise only the first selected
    // file is returned.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}
