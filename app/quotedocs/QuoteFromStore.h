#pragma once

#include "engine/quotedocs/QuoteDocumentData.h"

#include <string>
#include <vector>

namespace vexa {
class Item;
class Items;
class Quotation;
} // namespace vexa

// What a quotation document is made from, read from the quotation store.
namespace vexa::app {

// The fields of a stored item that its document prints.
quotedocs::QuoteItem quoteItem(const Item& item);

// The quotation's items in collection order.
std::vector<quotedocs::QuoteItem> quoteItems(const Items& items);

// The address as the quote manager lists it: address lines 1 to 3, city, county and
// post code, the empty ones left out.
std::vector<std::string> addressLines(const std::string& address1, const std::string& address2,
                                      const std::string& address3, const std::string& city,
                                      const std::string& county, const std::string& postCode);

// The whole input for the quotation as the quote manager shows it when it opens:
// its items as loaded (Quotation::loadLiveItems), the order's first company with its main contact, the
// header, and the totals worked out from the items and the quotation's charges. The sales contact is the one
// of userName, or of the quotation's user name when empty. Throws StoreError when the store fails.
quotedocs::QuoteDocumentInput quoteDocumentInput(Quotation& quotation, quotedocs::QuoteType type,
                                                 const std::string& userName);

} // namespace vexa::app
