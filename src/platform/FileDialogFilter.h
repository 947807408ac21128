#pragma once

#include <QString>
#include <QStringList>

// Turns a file-type list of "description|pattern" pairs ("Text files (*.txt)|*.txt") into the
// name filters of a Qt file dialog ("Text files (*.txt)"). A description that already ends
// with its pattern in parentheses is kept; otherwise the pattern is appended in parentheses.
// Several patterns of one pair are separated by ";" ("*.txt;*.csv").
QStringList fileDialogNameFilters(const QString& filter);
