#pragma once

#include <QIcon>

enum class Command { Run, ClearGraph, Record, Stop, ResetAlarms };

// The icon shown above a command button's caption: the desktop theme's, or a drawn one when
// the theme has none.
QIcon commandIcon(Command command);

// The program's own icon: a pressure gauge, drawn, as no desktop theme names one.
QIcon programIcon();
