#pragma once

#include "engine/quotefiles/QuoteFromStore.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vexa::cli {

struct QuoteDocumentOptions {
    std::string type; // "uk" or "dubai"
    std::string user; // the signer's user name; empty: the quotation's (revision's) user
    std::string revision;
    quotefiles::CustomerChoice customer;
};

// "vexa quote document KEY --type uk|dubai [--user NAME] [--revision LETTER]
// [--company N] [--contact N]": makes the quotation document of order KEY in the
// output folder, as the quote manager's "Create Quote Document" does, and prints
// its path; when LibreOffice is installed, also the path of its PDF. With a
// revision letter the document is made from that revision's frozen header and
// items and names it ("4017 Rev B"). The sales contact is NAME's (one of the sales
// contacts of the settings), or the quotation's (revision's) user's. The addressee
// is the order's company and contact at those positions (the first company with
// its main contact by default). The document is recorded in the quotation's
// history, and on the revision with its hash.
// Exit status 0 when the document was made and recorded, 1 when it was refused or
// failed (the message on standard error), 2 for a bad type or an unknown user name
// (the message lists the names).
int runQuoteDocument(int32_t key, const QuoteDocumentOptions& options, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
