#pragma once

#include "app/quotesession/QuotationSession.h"

#include <QString>

#include <vector>

namespace vexa::app {

// A stored value as a conflict message quotes it: in double quotes, or "(empty)".
QString quotedValue(const QString& value);

// What another engineer changed, as the lines of a conflict message. A message box
// grows with its text and has no scroll bar, so only the first changes are listed
// in it (with a count of the rest); every change goes to the box's details, which
// it shows on request, whenever some are left out.
struct OtherChangesText {
    QString listed;  // one "\n  ..." line per listed change, then the count of the rest
    QString details; // every change, one per line; empty when all are listed
};

inline constexpr size_t kListedOtherChanges = 8;

OtherChangesText otherChangesText(const std::vector<OtherChange>& changes);

} // namespace vexa::app
