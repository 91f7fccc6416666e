#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <vector>

namespace vexa::store {

// The Dubai office's sales contacts from the settings, array
// "Quotation/SalesContacts" with the keys UserName, DisplayName, JobTitle, Email
// and Mobile; the program's own three when the settings hold none. The one list of
// signers: the "Quotation Type" dialog offers its user names, the letter is signed
// by the entry of the chosen one, and vexa --user accepts only these names. An
// entry without a display name is left out; one without a user name gets its
// display name as user name.
std::vector<quotedocs::SalesContact> salesContacts();
// The contacts the settings hold, in the same way; empty when they hold none.
std::vector<quotedocs::SalesContact> configuredSalesContacts();

// Writes the contacts to the settings (an office changing its staff).
void setSalesContacts(const std::vector<quotedocs::SalesContact>& contacts);

} // namespace vexa::store
