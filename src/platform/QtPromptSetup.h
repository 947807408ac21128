#pragma once

#include "platform/Prompts.h"

#include <QMessageBox>

class QFileDialog;

// How QtPrompts dresses its Qt dialogs, apart from showing them, so the set-up can be
// checked without a modal loop.

// Title (the program's title when the message has none), text, icon and buttons; the first
// button is the default, and Escape answers No or OK.
void setUpMessageBox(QMessageBox& box, const Message& message);
PromptAnswer answerFor(QMessageBox::StandardButton clicked, PromptButtons buttons);

// Open or save, title, name filters, default suffix, overwrite confirmation, initial folder.
void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
