#pragma once

// Quotations of each item kind, the built templates, and the item schedule of a
// saved quotation document read back page by page.

#include "tests/engine/ga/DocxFixture.h"

#include "engine/quotedocs/QuoteDocumentData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::quotedocs::test {

// One item of the kind with distinct, recognisable values; n gives its number,
// mark "AHU-n" and an air flow of n + 0.25 m3/s.
Item sampleItem(Heatpipe kind, int n);

// A quotation of count items of one kind, with a customer, prices and a contact.
QuoteDocumentInput sampleQuotation(QuoteType type, Heatpipe kind, int count);

// The item schedules of a document in page order: each is the rows of one
// schedule table, each row the texts of its cells (label, unit, places A to E).
using Schedule = std::vector<std::vector<std::string>>;
std::vector<Schedule> schedules(const std::filesystem::path& docx);

// The text in a schedule's row of that label at place 1 to 5.
std::string scheduleCell(const Schedule& schedule, const std::string& label, int place);

// The text of every body paragraph outside tables, in order.
std::vector<std::string> bodyParagraphs(const std::filesystem::path& docx);

} // namespace vexa::quotedocs::test
