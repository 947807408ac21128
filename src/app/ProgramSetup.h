#pragma once

#include "core/ProgramContext.h"

// The services the program runs on out of the box: the simulated instrument, Qt's message
// boxes and file dialogs, the per-user settings store and folders.
ProgramServices defaultProgramServices();

// The text shown when a failure escapes a handler.
QString unexpectedFailureText(const QString& description);
