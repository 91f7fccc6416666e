#pragma once

#include "engine/common/EngineError.h"
#include "engine/quotedocs/QuoteDocumentData.h"

#include <array>
#include <string>
#include <vector>

namespace vexa {
class Items;
class Quotation;
} // namespace vexa

// What a quotation document is made from, read from the quotation store.
namespace vexa::quotefiles {

// The quotation's items in collection order.
std::vector<Item> quoteItems(const Items& items);

// The address as the quote manager lists it: address lines 1 to 3, city, county and
// post code, the empty ones left out.
std::vector<std::string> addressLines(const std::string& address1, const std::string& address2,
                                      const std::string& address3, const std::string& city,
                                      const std::string& county, const std::string& postCode);

// The letter's four address lines from the address as listed: lines past the
// fourth are written after it, one blank apart ("West Midlands B1 2JT"), so that a
// post code is never left off the letter. Fewer lines leave the last ones empty.
std::array<std::string, 4> letterAddressLines(const std::vector<std::string>& lines);

// Whom the document is addressed to: positions in the order's company and contact
// lists as Customer::GetCustomer lists them (the quote manager's "Company" and
// "Contact" boxes), from 0.
struct CustomerChoice {
    int company = 0;
    // -1: the company's own contact with the company's main telephone and fax (the
    // document of a quotation as it opens). A position: that contact, with its own
    // numbers where the directory has them, as the quote manager shows a chosen contact.
    int contact = -1;
};

// The addressee of the choice: company, contact, address lines, telephone and fax.
// A quotation whose order names no company gets an empty addressee for the default
// choice. Throws CustomerChoiceError for a position the order does not have, and
// StoreError when the store fails.
quotedocs::QuoteHeader addressee(Quotation& quotation, const CustomerChoice& choice = {});

// A company or contact position the order does not have. The description lists
// the order's companies and contacts by position.
class CustomerChoiceError : public EngineError {
public:
    explicit CustomerChoiceError(const std::string& description) : EngineError(description, 0) {}
};

// The whole input for the quotation as the quote manager shows it: its items as
// loaded (Quotation::loadLiveItems), the chosen company and contact (by default the
// order's first company with its main contact), the header, and the totals worked
// out from the items and the quotation's charges. The sales contact is the one of
// userName, or of the quotation's user name when empty. Throws CustomerChoiceError
// and StoreError as addressee does.
quotedocs::QuoteDocumentInput quoteDocumentInput(Quotation& quotation, quotedocs::QuoteType type,
                                                 const std::string& userName,
                                                 const CustomerChoice& choice = {});

} // namespace vexa::quotefiles
