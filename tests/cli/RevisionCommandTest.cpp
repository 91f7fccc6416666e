// vexa quote revise, revisions and document --revision end to end on an embedded
// store in a temporary data folder.

#include "engine/ga/WordDocument.h"
#include "engine/quotestore/Revisions.h"

#include "tests/cli/StoreCommandFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QString>

#include <filesystem>
#include <string>

namespace {

using vexa::test::CommandRun;

class RevisionCommandTest : public vexa::test::StoreCommandTest {
protected:
    // Runs the fixture's command with three more variables. PATH points at a folder that does not
    // exist, so the program can start nothing by name, and ARDELVEXA_OUTPUT_DIR sends written
    // documents into the temporary root's out folder, which TearDown removes.
    CommandRun vexa(const std::string& arguments, const std::string& input = "")
    {
        return StoreCommandTest::vexa(arguments, input,
                                      "ARDELVEXA_NO_OPEN=1 PATH=/nonexistent ARDELVEXA_OUTPUT_DIR='" +
                                          (m_root / "out").string() + "'");
    }
    // Parses the JSON list of revisions stored for order 100401; any output that is not JSON
    // throws and fails the test.
    nlohmann::json revisions() { return nlohmann::json::parse(vexa("quote revisions 100401 --json").out); }
    // Cuts at the first newline. When there is none, find returns npos and substr keeps the whole
    // text.
    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
    static std::string bookmark(const std::string& docx, const std::string& name)
    {
        return vexa::ga::WordDocument::fromTemplate(docx).bookmarkText(name);
    }
};

// One item, mark AHU-1 and quantity 2, added as it is each time a test needs another item.
const std::string kJob = vexa::test::itemJob("AHU-1");

TEST_F(RevisionCommandTest, ReviseFreezesTheQuotationAndTheDocumentNamesTheRevision)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);

    // With two items stored, the first revise prints A. The second prints B and freezes the same
    // two items, since nothing was added between them.
    const CommandRun a = vexa("quote revise 100401");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, "A\n");
    EXPECT_EQ(vexa("quote revise 100401").out, "B\n");
    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0) << "the live quotation is the draft of C";

    const CommandRun made = vexa("quote document 100401 --type uk --revision b"); // any case
    ASSERT_EQ(made.status, 0) << made.err;
    // The command prints the written document's path on its first line, and the bookmarks below
    // are read back from that file.
    const std::string docx = firstLine(made.out);
    EXPECT_EQ(std::filesystem::path(docx).filename(), "Quotation 4017 Rev B.docx");
    EXPECT_EQ(bookmark(docx, "QuoteNumber"), "4017 Rev B");
    EXPECT_EQ(bookmark(docx, "Mark2"), "AHU-1");
    EXPECT_EQ(bookmark(docx, "Mark3"), "") << "the item added after B stays out of its document";

    // Without --revision the document is of the live quotation. Its number has no Rev suffix, and
    // its third mark is the item added after B.
    const CommandRun live = vexa("quote document 100401 --type uk");
    ASSERT_EQ(live.status, 0) << live.err;
    EXPECT_EQ(bookmark(firstLine(live.out), "QuoteNumber"), "4017");
    EXPECT_EQ(bookmark(firstLine(live.out), "Mark3"), "AHU-1");

    // Only B has a document. So A's path is empty, while B's path and 64-character hash match the
    // file just written.
    const nlohmann::json list = revisions();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["Revision"], "A");
    EXPECT_EQ(list[0]["Items"], 2);
    EXPECT_EQ(list[0]["DocumentPath"], "");
    EXPECT_EQ(list[1]["DocumentPath"], docx);
    EXPECT_EQ(list[1]["DocumentHash"], vexa::store::fileHash(QString::fromStdString(docx)).toStdString());
    EXPECT_EQ(list[1]["DocumentHash"].get<std::string>().size(), 64u);

    int documents = 0;
    int revisionRows = 0;
    // The B document and the live one each add a Document row, and the two revise commands add the
    // two Revision rows.
    for (const auto& row : nlohmann::json::parse(vexa("quote history 100401 --json").out)) {
        documents += row["Field"] == "Document" ? 1 : 0;
        revisionRows += row["Field"] == "Revision" ? 1 : 0;
    }
    EXPECT_EQ(documents, 2) << "one row for each document, of a revision or not";
    EXPECT_EQ(revisionRows, 2);

    const CommandRun lines = vexa("quote revisions 100401");
    ASSERT_EQ(lines.status, 0);
    EXPECT_EQ(lines.out.rfind("Rev A  ", 0), 0u) << lines.out;
    EXPECT_NE(lines.out.find("2 items"), std::string::npos) << lines.out;
    EXPECT_NE(lines.out.find("(no document)"), std::string::npos) << lines.out;
}

TEST_F(RevisionCommandTest, RefusalsExitWithOne)
{
    ASSERT_EQ(vexa("db demo").status, 0);
    // Revising before any item exists is refused with status 1, and no revision is stored.
    const CommandRun empty = vexa("quote revise 100401");
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("quotation 24017 has no items to issue"), std::string::npos) << empty.err;
    EXPECT_EQ(revisions().size(), 0u);

    ASSERT_EQ(vexa("quote add 100401", kJob).status, 0);
    // A missing revision, order or argument gives status 2 instead. Here C is missing because no
    // revise has succeeded.
    const CommandRun missing = vexa("quote document 100401 --type uk --revision C");
    EXPECT_EQ(missing.status, 2) << "no such revision";
    EXPECT_NE(missing.err.find("quotation 24017 has no revision C"), std::string::npos) << missing.err;
    EXPECT_EQ(vexa("quote revise 999999").status, 2) << "no such order";
    EXPECT_EQ(vexa("quote revisions").status, 2) << "the key is required";
}

} // namespace
