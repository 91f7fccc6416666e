#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <vector>

namespace vexa::app {

// The Dubai office's sales contacts from the settings, array
// "Quotation/SalesContacts" with the keys UserName, DisplayName, JobTitle, Email
// and Mobile; the program's own three when the settings hold none.
std::vector<quotedocs::SalesContact> salesContacts();

// Writes the contacts to the settings (an office changing its staff).
void setSalesContacts(const std::vector<quotedocs::SalesContact>& contacts);

} // namespace vexa::app
