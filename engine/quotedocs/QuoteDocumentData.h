#pragma once

#include "engine/item/Item.h"
#include "engine/quotedocs/CompanyIdentity.h"
#include "engine/state/Enumerations.h"

#include <cstdint>
#include <string>
#include <vector>

// What a quotation document is made from: the quotation's header and prices as
// the quote manager shows them, and its items.
// Plain records, so that the document is made and tested without a database; the
// program fills them from its quotation (app/quotedocs).
namespace vexa::quotedocs {

enum class QuoteType { United_Kingdom, Dubai };

// The customer and the quotation's references, texts already trimmed.
struct QuoteHeader {
    int32_t quoteNumber = 0;
    std::string contactName;
    std::string companyName;
    std::string addressLines[4];
    std::string telephone;
    std::string fax;
    std::string projectRef;
    std::string deliveryWeek;
    // The letter of the issued revision the document is made for ("B"); empty for
    // a document of the live quotation, the draft of the next revision.
    std::string revision;
};

// The price boxes of the quote manager, pounds sterling (discount in percent).
struct QuotePrices {
    double exWorks = 0;
    double discount_percent = 0;
    double netExWorks = 0;
    double freight = 0;
    double customsDuty = 0;
    double installation = 0;
    double totalPrice = 0;
};

// One sales contact of the Dubai office, signing its quotations.
struct SalesContact {
    std::string userName; // the quote program's user name it belongs to
    std::string displayName;
    std::string jobTitle; // may be empty
    std::string email;
    std::string mobile; // may be empty
};

struct QuoteDocumentInput {
    QuoteType type = QuoteType::Dubai;
    QuoteHeader header;
    QuotePrices prices;
    std::vector<Item> items; // in the quotation's order
    SalesContact contact;    // Dubai only
    // The company whose letterhead and signature the United Kingdom letter carries.
    CompanyIdentity company = defaultCompanyIdentity();
};

} // namespace vexa::quotedocs
