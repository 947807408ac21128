/*
 * Turns a bar-separated list of description and pattern pairs into one Qt name filter per pair; a
 * pair with no pattern, or only blank ones, matches all files.
 */
#include "platform/FileDialogFilter.h"

namespace {

QString nameFilter(const QString& description, const QString& pattern)
{
    QStringList patterns = pattern.split(u';', Qt::SkipEmptyParts);
    for (QString& one : patterns)
        one = one.trimmed();
    // Drops patterns that were blanks only, as in "*.txt; ;*.csv", which SkipEmptyParts keeps.
    patterns.removeAll(QString());
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    // Qt reads the patterns of a name filter from its last parentheses, separated by blanks.
    const QString qtPatterns = patterns.join(u' ');

    QString shown = description.trimmed();
    // Both spellings are stripped, so "Text (*.txt;*.csv)" and "Text (*.txt *.csv)" both become
    // "Text" before the Qt form is appended.
    for (const QString& written : {pattern.trimmed(), qtPatterns}) {
        const QString suffix = u'(' + written + u')';
        if (shown.endsWith(suffix)) {
            shown = shown.chopped(suffix.size()).trimmed();
            break;
        }
    }
    // A blank description leaves just the patterns, such as "(*)".
    return shown.isEmpty() ? u'(' + qtPatterns + u')' : shown + QStringLiteral(" (") + qtPatterns + u')';
}

}  // namespace

QStringList fileDialogNameFilters(const QString& filter)
{
    QStringList filters;
    if (filter.trimmed().isEmpty())
        return filters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters.append(nameFilter(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()));
    return filters;
}
