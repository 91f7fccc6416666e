// Every quotation template exists, holds each bookmark once, and carries the
// bookmarks its quotation type and item kind write.

#include "tests/engine/ga/DocxFixture.h"

#include "engine/ga/WordDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// The expectations for one template file: the two flags pick which fixed groups of bookmarks it
// must carry besides the item bookmarks built from data.
struct QuoteTemplate {
    const char* file;
    bool first;            // the letter, not a continuation page
    bool dubai;            // with the sales contact and price summary
    std::vector<int> data; // the item data numbers of its kind
};

// Expands inclusive ranges in the order given, so {{1, 23}, {25, 37}} yields 1 to 23 then 25 to
// 37, 36 numbers with 24 left out; a range whose from exceeds its to adds nothing.
std::vector<int> numbers(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> result;
    for (auto [from, to] : ranges) {
        for (int n = from; n <= to; ++n) {
            result.push_back(n);
        }
    }
    return result;
}

const std::vector<QuoteTemplate>& quoteTemplates()
{
    // Built once on first call and shared by every test below: one letter that is neither Dubai
    // nor a continuation page, three Dubai letters, and their three continuation pages, each page
    // keeping its letter's item numbers.
    static const std::vector<QuoteTemplate> templates = {
        {"quoteVexahead.dotx", true, false, numbers({{1, 37}})},
        {"HorseShoeQuoteDubai.dotx", true, true, numbers({{1, 29}})},
        {"ChilledWaterQuoteDubai.dotx", true, true, numbers({{1, 23}, {25, 37}})},
        {"RefQuoteDubai.dotx", true, true, numbers({{1, 23}, {25, 36}})},
        {"HorseShoeQuoteDubaiCont.dotx", false, false, numbers({{1, 29}})},
        {"ChilledWaterQuoteDubaiCont.dotx", false, false, numbers({{1, 23}, {25, 37}})},
        {"RefQuoteDubaiCont.dotx", false, false, numbers({{1, 23}, {25, 36}})},
    };
    return templates;
}

// Customer block bookmarks, expected only on templates whose first flag is set.
const char* const kHeader[] = {"Date",         "ContactName",  "Telephone",    "Fax",
                               "CompanyName",  "AddressLine1", "AddressLine2", "AddressLine3",
                               "AddressLine4", "ProjectRef",   "QuoteNumber",  "DeliveryWeek"};
// Expected only on templates whose dubai flag is set; the letter without it gets the office and
// coil bookmarks instead.
const char* const kDubai[] = {"Name", "Title", "Email", "Mobile", "Summary", "Price"};

} // namespace

TEST(QuoteTemplates, EveryBookmarkNameIsPlacedOnce)
{
    for (const QuoteTemplate& t : quoteTemplates()) {
        SCOPED_TRACE(t.file);
        pugi::xml_document doc;
        // The raw bookmarkStart elements of document.xml are read, so each placing of a name
        // counts, not just each distinct name.
        parsePart(doc, std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/document.xml");
        std::map<std::string, int> count;
        for (pugi::xpath_node start : doc.select_nodes("//w:bookmarkStart")) {
            std::string name = start.node().attribute("w:name").value();
            // Names are folded to lower case before counting, so "Item1" and "item1" in one
            // template count as one name placed twice and fail.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            ++count[name];
        }
        // More than 100 distinct names guards against a read that found no bookmarks, which would
        // let the loop below pass with nothing checked.
        EXPECT_GT(count.size(), 100u);
        for (const auto& [name, n] : count) {
            EXPECT_EQ(n, 1) << name;
        }
    }
}

TEST(QuoteTemplates, CarryTheBookmarksOfTheirTypeAndKind)
{
    for (const QuoteTemplate& t : quoteTemplates()) {
        SCOPED_TRACE(t.file);
        const WordDocument doc =
            WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file);
        // The exact set a template must carry; for RefQuoteDubai.dotx, with 35 data numbers, that
        // is 5 x (2 + 35) = 185 item bookmarks plus 12 header and 6 Dubai names, 203 in all.
        std::vector<std::string> expected;
        for (int p = 1; p <= 5; ++p) {
            expected.push_back("Item" + std::to_string(p));
            expected.push_back("Mark" + std::to_string(p));
            for (int n : t.data) {
                // Places 1 to 5 map to letters A to E, so place 3 with data number 7 gives "C7".
                expected.push_back(std::string(1, static_cast<char>('A' + p - 1)) + std::to_string(n));
            }
        }
        if (t.first) {
            expected.insert(expected.end(), std::begin(kHeader), std::end(kHeader));
        }
        if (t.dubai) {
            expected.insert(expected.end(), std::begin(kDubai), std::end(kDubai));
        }
        if (t.first && !t.dubai) {
            expected.insert(expected.end(), {"OfficeName", "OfficeAddress", "OfficeSignature"});
            expected.push_back("CoilHeading");
            for (int n = 30; n <= 37; ++n) {
                expected.push_back("CoilLabel" + std::to_string(n));
                expected.push_back("CoilUnit" + std::to_string(n));
            }
        }
        std::vector<std::string> names = doc.bookmarkNames();
        // Both lists are sorted so order does not matter, while any missing, extra or repeated
        // name makes them differ.
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        for (const std::string& name : names) {
            EXPECT_EQ(doc.bookmarkText(name), "") << name << " starts empty";
        }
    }
}

TEST(QuoteTemplates, ContinuationPagesCarryNoRelationships)
{
    // Appending a page's body does not bring its parts: pictures, headers, footers.
    for (const QuoteTemplate& t : quoteTemplates()) {
        // Letters keep their relationships; only continuation pages are checked.
        if (t.first) {
            continue;
        }
        SCOPED_TRACE(t.file);
        const std::string rels =
            readPart(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/_rels/document.xml.rels");
        // Plain substring checks over the relationships part: any footer or image relationship
        // fails.
        EXPECT_EQ(rels.find("footer"), std::string::npos);
        EXPECT_EQ(rels.find("image"), std::string::npos);
        const std::string body =
            readPart(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/document.xml");
        // The body must refer to no relationship either, by id or by embedded picture, yet it must
        // still hold its own PAGE field.
        EXPECT_EQ(body.find("r:id="), std::string::npos);
        EXPECT_EQ(body.find("r:embed="), std::string::npos);
        EXPECT_NE(body.find(" PAGE "), std::string::npos) << "the page number";
    }
}
