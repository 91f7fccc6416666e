#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vexa::cli {

// "vexa quote document KEY --type uk|dubai [--user NAME] [--revision LETTER]":
// makes the quotation document of order KEY in the output folder, as the quote
// manager's "Create Quote Document" does, and prints its path; when LibreOffice is
// installed, also the path of its PDF. With a revision letter the document is made
// from that revision's frozen header and items and names it ("4017 Rev B"). The
// sales contact is NAME's, or the quotation's (revision's) user's. The document is
// recorded in the quotation's history, and on the revision with its hash.
// Exit status 0 when the document was made and recorded, 1 when it was refused or
// failed (the message on standard error), 2 for a bad type.
int runQuoteDocument(int32_t key, const std::string& type, const std::string& user,
                     const std::string& revision, std::ostream& out, std::ostream& err);

} // namespace vexa::cli
