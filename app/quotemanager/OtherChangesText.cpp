/*
 * Turns another engineer's changes into the text of a conflict message. Each change becomes one
 * line saying who changed which field, from what, to what, and when. Only the first
 * kListedOtherChanges lines go into listed, and every line goes into details only when some were
 * left out.
 */
#include "app/quotemanager/OtherChangesText.h"

#include "app/quotemanager/FieldCaptions.h"

#include <QStringList>

#include <algorithm>

namespace vexa::app {

QString quotedValue(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("(empty)") : QLatin1Char('"') + value + QLatin1Char('"');
}

OtherChangesText otherChangesText(const std::vector<OtherChange>& changes)
{
    OtherChangesText text;
    if (changes.empty()) {
        text.listed = QStringLiteral("\n  (the history does not say what was changed)");
        return text;
    }
    QStringList lines;
    for (const OtherChange& change : changes) {
        lines << QStringLiteral("%1 changed %2 from %3 to %4 at %5")
                     .arg(change.changedBy, fieldCaption(change.field), quotedValue(change.oldValue),
                          quotedValue(change.newValue), change.changedAt);
    }
    // With 11 changes and kListedOtherChanges at 8, listed gets 8 lines plus "... and 3 more", and
    // details holds all 11; with 8 or fewer changes, details stays empty.
    const qsizetype listed = std::min(lines.size(), static_cast<qsizetype>(kListedOtherChanges));
    for (qsizetype i = 0; i < listed; ++i) {
        text.listed += QStringLiteral("\n  ") + lines[i];
    }
    if (listed < lines.size()) {
        text.listed += QStringLiteral("\n  ... and %1 more (Show Details... lists every change)")
                           .arg(lines.size() - listed);
        text.details = lines.join(QLatin1Char('\n'));
    }
    return text;
}

} // namespace vexa::app
