#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vexa::cli {

// "vexa quote document KEY --type uk|dubai [--user NAME]": makes the quotation
// document of order KEY in the output folder, as the quote manager's "Create
// Quote Document" does, and prints its path; when LibreOffice is installed, also
// the path of its PDF. The sales contact is NAME's, or the quotation's user's.
// Exit status 0 when the document was made, 1 when it was refused or failed (the
// message on standard error), 2 for a bad type.
int runQuoteDocument(int32_t key, const std::string& type, const std::string& user, std::ostream& out,
                     std::ostream& err);

} // namespace vexa::cli
