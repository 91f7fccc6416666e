#pragma once

#include "engine/quotedocs/ItemBookmarks.h"
#include "engine/quotedocs/QuoteDocumentData.h"

#include <string_view>
#include <vector>

// The Dubai office's sales contacts, one per user of the quote program, who sign
// its quotations.
namespace vexa::quotedocs {

// The three contacts the program carries when its settings name none.
const std::vector<SalesContact>& defaultSalesContacts();

// The contact of that user name (matched exactly); a name that matches none, and
// an empty list, give the last contact of the list (of the default list when empty).
SalesContact salesContactFor(const std::vector<SalesContact>& contacts, std::string_view userName);

// Name, Title, Email ("Email: " and the address) and Mobile.
std::vector<Bookmark> contactBookmarks(const SalesContact& contact);

} // namespace vexa::quotedocs
