// vexa quote document end to end on an embedded store in a temporary data folder:
// the demo orders, items added with vexa quote add, the document read back.

#include "engine/ga/WordDocument.h"

#include "tests/cli/StoreCommandFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using vexa::test::CommandRun;

// Runs every command with the test's store and adds three settings: ARDELVEXA_NO_OPEN=1,
// ARDELVEXA_OUTPUT_DIR pointing at output(), and, unless withOffice, PATH=/nonexistent. With that
// PATH, no program is found through the search path, soffice included.
class QuoteDocumentCommandTest : public vexa::test::StoreCommandTest {
protected:
    // Runs vexa with the test's store and output folder; without LibreOffice on the
    // path unless withOffice.
    CommandRun vexa(const std::string& arguments, const std::string& input = "", bool withOffice = false)
    {
        // The output folder goes in single quotes inside the environment prefix, so a root path
        // with spaces stays one value.
        return StoreCommandTest::vexa(arguments, input,
                                      "ARDELVEXA_NO_OPEN=1 ARDELVEXA_OUTPUT_DIR='" + output().string() +
                                          "' " + (withOffice ? "" : "PATH=/nonexistent"));
    }

    // Documents are written here rather than in any default folder, so each test can list and
    // count what a command produced.
    std::filesystem::path output() const { return m_root / "out"; }

    // Splits command output at newlines. std::getline leaves no empty entry for a final newline,
    // so "a.docx\n" gives one line and "a.docx\na.pdf\n" gives two.
    std::vector<std::string> lines(const std::string& text) const
    {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }
};

// The same item job serves every test in this file. Its mark "AHU-1" comes back in the "Mark1"
// bookmark.
const std::string kJob = vexa::test::itemJob("AHU-1");

// Two identical items are added, so order 100401 holds items 1 and 2 and the "Item2" bookmark
// reads "2". Each job keeps itemJob's "Qty": 2 (see QuoteTest), so the price line counts 2 × 2 = 4
// heat pipes.
TEST_F(QuoteDocumentCommandTest, WritesTheDocumentOfAnOrderAndPrintsItsPath)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    // Read before the document is made, so the "CompanyName" bookmark can be compared with the
    // company the order shows.
    const nlohmann::json shown = nlohmann::json::parse(vexa("quote show 100401").out);

    const CommandRun dubai = vexa("quote document 100401 --type dubai --user 'Priya Menon'");
    ASSERT_EQ(dubai.status, 0) << dubai.err;
    // Exactly one printed path is expected here, because PATH hides LibreOffice and no PDF is made
    // beside the .docx.
    ASSERT_EQ(lines(dubai.out).size(), 1U) << dubai.out;
    const std::filesystem::path docx = lines(dubai.out).front();
    // The document lands directly in the folder that ARDELVEXA_OUTPUT_DIR names.
    EXPECT_EQ(docx.parent_path(), output());
    EXPECT_EQ(docx.extension(), ".docx");
    const vexa::ga::WordDocument doc = vexa::ga::WordDocument::fromTemplate(docx);
    EXPECT_EQ(doc.bookmarkText("Name"), "Priya Menon");
    EXPECT_EQ(doc.bookmarkText("Item2"), "2");
    EXPECT_EQ(doc.bookmarkText("Mark1"), "AHU-1");
    EXPECT_EQ(doc.bookmarkText("A21"), "Combi");
    EXPECT_EQ(doc.bookmarkText("CompanyName"), shown["Customer"]["Shown"]["Company"]);
    EXPECT_EQ(doc.bookmarkText("Price").rfind("Total Supply Price for 4 Heat Pipe(s) is \xC2\xA3", 0), 0U)
        << doc.bookmarkText("Price");

    // A uk document is made from the same order, but it has no "Price" bookmark. A second run must
    // not reuse the first file's name.
    const CommandRun uk = vexa("quote document 100401 --type uk");
    ASSERT_EQ(uk.status, 0) << uk.err;
    const vexa::ga::WordDocument ukDoc = vexa::ga::WordDocument::fromTemplate(lines(uk.out).front());
    EXPECT_FALSE(ukDoc.hasBookmark("Price"));
    EXPECT_NE(lines(uk.out).front(), docx.string()) << "a second document gets a new name";
}

// Order 100404 names Qatar Cool Engineering (Hamad Al Thani) and Al Noor Cooling
// Systems (Anil Menon, who has a telephone and fax of his own).
TEST_F(QuoteDocumentCommandTest, TheAddresseeAndTheSignerAreChosen)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100404", kJob).status, 0);
    // Each row appends its options to the document command and gives the expected company,
    // contact, telephone and signer bookmarks.
    struct Case {
        const char* options;
        const char* company;
        const char* contact;
        const char* telephone;
        const char* signer;
    };
    // clang-format off
    const Case cases[] = {
        {"",                                     "Qatar Cool Engineering W.L.L.", "Hamad Al Thani", "+974 4455 0290",  "Sales Office"},
        {"--company 1",                          "Al Noor Cooling Systems LLC",   "Anil Menon",     "+971 4 555 0143", "Sales Office"},
        {"--company 1 --contact 1 --user 'Rashid Hamdan'",
                                                 "Al Noor Cooling Systems LLC",   "Anil Menon",     "+971 4 555 0150", "Rashid Hamdan"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // "--company 1" picks the second company, since position 2 is refused further down as out
        // of range. Adding "--contact 1" keeps the name Anil Menon but changes the telephone.
        // Without --user, the signer is "Sales Office".
        const CommandRun made = vexa(std::string("quote document 100404 --type dubai ") + c.options);
        ASSERT_EQ(made.status, 0) << made.err;
        const vexa::ga::WordDocument doc = vexa::ga::WordDocument::fromTemplate(lines(made.out).front());
        EXPECT_EQ(doc.bookmarkText("CompanyName"), c.company);
        EXPECT_EQ(doc.bookmarkText("ContactName"), c.contact);
        EXPECT_EQ(doc.bookmarkText("Telephone"), c.telephone);
        EXPECT_EQ(doc.bookmarkText("Name"), c.signer);
    }

    // Counts the entries in the output folder, so the refused runs below can be shown to add no
    // file.
    auto documents = [this] {
        return std::distance(std::filesystem::directory_iterator(output()),
                             std::filesystem::directory_iterator());
    };
    const auto made = documents();
    const CommandRun noCompany = vexa("quote document 100404 --type dubai --company 2");
    // Status 1 marks a refusal. The message also lists the companies that do exist, with their
    // positions and contacts.
    EXPECT_EQ(noCompany.status, 1);
    EXPECT_NE(noCompany.err.find("no company at position 2"), std::string::npos) << noCompany.err;
    EXPECT_NE(noCompany.err.find("1 Al Noor Cooling Systems LLC (Anil Menon)"), std::string::npos)
        << noCompany.err;
    // A negative position is bad input, status 2, rather than a refusal.
    EXPECT_EQ(vexa("quote document 100404 --type dubai --contact -1").status, 2);

    const CommandRun unknown = vexa("quote document 100404 --type dubai --user 'Technical Sales'");
    EXPECT_EQ(unknown.status, 2);
    // An unknown user name is bad input. The message lists every sales contact's user name, one
    // per line, each indented by two spaces.
    EXPECT_EQ(unknown.err,
              "vexa: no sales contact has the user name \"Technical Sales\"; the user names are:\n"
              "  Rashid Hamdan\n  Priya Menon\n  Sales Office\n");
    EXPECT_EQ(documents(), made) << "nothing is made for a refused choice";
}

TEST_F(QuoteDocumentCommandTest, RefusalsAndBadInput)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    // Order 100402 has no items in the demo data (QuoteTest shows its empty "Items"), so making
    // its document is refused.
    const CommandRun empty = vexa("quote document 100402 --type dubai");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "vexa: There are no items with this quote\n");
    // Passes whether the output folder was never created or was created but left empty.
    EXPECT_FALSE(std::filesystem::exists(output()) && !std::filesystem::is_empty(output()));
    EXPECT_EQ(vexa("quote document 100402 --type france").status, 2);
    // Without --type, the command fails as bad input, as it does with an unknown type such as
    // france.
    EXPECT_EQ(vexa("quote document 100402").status, 2) << "the type is required";
}

TEST_F(QuoteDocumentCommandTest, APdfBesideTheDocumentWhenLibreOfficeIsInstalled)
{
    // Skips when soffice cannot be found on the real PATH. Only withOffice = true below keeps that
    // PATH for vexa.
    if (std::system("command -v soffice > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice is not installed";
    }
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    const CommandRun made = vexa("quote document 100401 --type uk", "", true);
    ASSERT_EQ(made.status, 0) << made.err;
    const std::vector<std::string> paths = lines(made.out);
    // With LibreOffice, the .docx path comes first and the PDF path second, and the two share a
    // stem.
    ASSERT_EQ(paths.size(), 2U) << made.out << made.err;
    EXPECT_EQ(std::filesystem::path(paths[1]).extension(), ".pdf");
    EXPECT_EQ(std::filesystem::path(paths[1]).stem(), std::filesystem::path(paths[0]).stem());
    EXPECT_GT(std::filesystem::file_size(paths[1]), 1000U);
    // Any file whose name starts with a dot fails the check, so no leftover from the conversion
    // may remain in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(output())) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << "nothing left behind: " << entry.path();
    }
}

} // namespace
