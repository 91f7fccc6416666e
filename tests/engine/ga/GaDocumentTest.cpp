// The drawing mechanism: a template and bookmarks that are missing are skipped, a
// document layer that cannot start stops it, and a drawing is saved only when
// finished.

#include "tests/engine/ga/DocxFixture.h"

#include "engine/ga/GaDocument.h"
#include "engine/ga/WordDocument.h"
#include "engine/state/CostingState.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// A template with OverallHeight, CustomerRef, HeatpipeCode and Weight only.
constexpr const char* kBody =
    R"(<w:p><w:bookmarkStart w:id="1" w:name="OverallHeight"/><w:r><w:t>####</w:t></w:r>)"
    R"(<w:bookmarkEnd w:id="1"/></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="2" w:name="CustomerRef"/><w:bookmarkEnd w:id="2"/></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="3" w:name="HeatpipeCode"/><w:r><w:t>12HP</w:t></w:r>)"
    R"(<w:bookmarkEnd w:id="3"/></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="4" w:name="Weight"/><w:bookmarkEnd w:id="4"/></w:p>)";

// Each test gets its own templates folder holding Small.dotx and its own output folder, and the
// three environment variables point the drawing code at them. Members are built in declaration
// order, so both folders exist before the variables name them. They are destroyed in reverse, so
// the variables are restored before the folders are deleted.
class GaDocumentTest : public ::testing::Test {
protected:
    // The constructor body runs after every member is built, so the folder exists and the
    // variables are already set when the template is written.
    GaDocumentTest() { writeTemplate(m_templates.path() / "Small.dotx", kBody); }

    const TempFolder& output() const { return m_output; }
    const TempFolder& templates() const { return m_templates; }

private:
    TempFolder m_templates;
    TempFolder m_output;
    // setenv copies the value, so the variable holds the path text itself, not a pointer into the
    // folder object.
    ScopedEnv m_templatesDir{"ARDELVEXA_TEMPLATES_DIR", m_templates.path().c_str()};
    ScopedEnv m_outputDir{"ARDELVEXA_OUTPUT_DIR", m_output.path().c_str()};
    ScopedEnv m_noOpen{"ARDELVEXA_NO_OPEN", "1"};
};

} // namespace

TEST_F(GaDocumentTest, MissingBookmarksAreSkippedAndTheOthersWritten)
{
    GaDocument drawing("Small.dotx");
    ASSERT_TRUE(drawing.hasDocument());
    // OverallWidth and FlangeDepth2 have no bookmark in this template. Writing them must neither
    // throw nor stop OverallHeight from replacing its #### placeholder.
    drawing.write({{"OverallWidth", "2310.0"}, {"OverallHeight", "1204.0"}, {"FlangeDepth2", "90.0"}});
    drawing.writeStacked("* NOTE *");
    // Of the first two values only CustomerRef has a bookmark here. The empty third value and the
    // zero weight leave HeatpipeCode and Weight as the template has them.
    drawing.writeReferences("  C-10442  ", "\tPROJECT ", std::nullopt, 0);
    const GaResult result = drawing.finish();
    ASSERT_FALSE(result.document.empty());
    // The document takes the template's stem with .docx and is saved in the output folder.
    EXPECT_EQ(result.document, output().path() / "Small.docx");
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(result.message, "The document was saved as " + result.document.string() + ".");

    // Reopening the saved file reads back what was written.
    const WordDocument saved = WordDocument::fromTemplate(result.document);
    EXPECT_EQ(saved.bookmarkText("OverallHeight"), "1204.0");
    EXPECT_EQ(saved.bookmarkText("CustomerRef"), "C-10442") << "blanks trimmed";
    EXPECT_EQ(saved.bookmarkText("HeatpipeCode"), "12HP") << "no code: the template's text stays";
    EXPECT_EQ(saved.bookmarkText("Weight"), "") << "not costed";
}

TEST_F(GaDocumentTest, TheTitleBlockShowsTheWeightAsLastCosted)
{
    GaDocument drawing("Small.dotx");
    drawing.writeReferences("C-10442", "PROJECT", std::nullopt, 212);
    const GaResult result = drawing.finish();
    // A weight of 212 is written with its unit, as "212 kg".
    EXPECT_EQ(WordDocument::fromTemplate(result.document).bookmarkText("Weight"), "212 kg");
}

TEST_F(GaDocumentTest, ADrawingNotFinishedLeavesNothingBehind)
{
    {
        GaDocument drawing("Small.dotx");
        drawing.write("OverallHeight", "1204.0");
        // The user closes the project details without confirming them.
    }
    // Leaving the scope without calling finish writes no file.
    EXPECT_TRUE(output().fileNames().empty());
}

TEST_F(GaDocumentTest, EachDrawingGetsANewName)
{
    GaDocument first("Small.dotx");
    GaDocument second("Small.dotx");
    EXPECT_EQ(first.finish().document.filename(), "Small.docx");
    // The second finish finds Small.docx taken and adds " (2)" before the extension.
    EXPECT_EQ(second.finish().document.filename(), "Small (2).docx");
    // A second finish on the same drawing returns an empty path, and the check below shows it
    // wrote no third file.
    EXPECT_TRUE(first.finish().document.empty()) << "finished once only";
    EXPECT_EQ(output().fileNames(), (std::vector<std::string>{"Small (2).docx", "Small.docx"}));
}

TEST_F(GaDocumentTest, ATemplateMissingOrInvalidMakesNoDocument)
{
    // Broken.dotx exists but holds plain text, so it cannot be opened as a zip package.
    std::ofstream(templates().path() / "Broken.dotx") << "not a zip archive";
    for (const char* file : {"Missing.dotx", "Broken.dotx"}) {
        SCOPED_TRACE(file);
        GaDocument drawing(file);
        EXPECT_FALSE(drawing.hasDocument());
        // On a drawing with no document, writes and references are ignored, not thrown.
        EXPECT_NO_THROW(drawing.write("OverallHeight", "1.0"));
        EXPECT_NO_THROW(drawing.writeReferences("a", "b", "c", 0));
        const GaResult result = drawing.finish();
        EXPECT_TRUE(result.document.empty());
        // rfind from position 0 can match only at the start, so this checks that the message
        // begins with the prefix.
        EXPECT_EQ(result.message.rfind("No document was made: ", 0), 0U) << result.message;
    }
    EXPECT_TRUE(output().fileNames().empty());
}

TEST_F(GaDocumentTest, ALayerThatCannotStartStopsBeforeAnyDocument)
{
    // Only a layer that cannot start gives the word-processor message; an output
    // folder that cannot be written says so itself, naming the folder, and is
    // checked first.
    struct Case {
        const char* what;
        std::filesystem::path templates;
        std::filesystem::path output;
        bool wordProcessorMessage;
        const char* reason; // found in the text
    };
    // A plain file where a folder is expected. It lives in the fixture's output folder, and the
    // final check shows it is the only thing there after every case.
    const auto file = output().path() / "a-file";
    std::ofstream(file) << "x";
    const auto nowhere = templates().path() / "nowhere";
    // clang-format off
    const Case cases[] = {
        {"templates folder missing",      nowhere,           output().path(), true,  "does not exist"},
        {"output folder is a file",       templates().path(), file,           false, "Not a directory"},
        {"both: the output folder first", nowhere,           file,            false, "Not a directory"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These override the fixture's variables for one case and restore them at the end of each
        // iteration.
        ScopedEnv templatesDir("ARDELVEXA_TEMPLATES_DIR", c.templates.c_str());
        ScopedEnv outputDir("ARDELVEXA_OUTPUT_DIR", c.output.c_str());
        try {
            GaDocument drawing("Small.dotx");
            ADD_FAILURE() << "no error";
        } catch (const vexa::OutputError& e) {
            EXPECT_FALSE(c.wordProcessorMessage) << e.what();
            EXPECT_EQ(e.path(), c.output);
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.description(),
                      "The output folder " + c.output.string() + " cannot be created: " + c.reason + ".");
            EXPECT_EQ(e.number(), vexa::OutputError::kPathAccess);
        } catch (const GaDocumentError& e) {
            EXPECT_TRUE(c.wordProcessorMessage) << e.what();
            const std::string text = e.what();
            // The text is the fixed first line, a line break, then the detail containing the
            // reason.
            const size_t lineBreak = text.find('\n');
            ASSERT_NE(lineBreak, std::string::npos) << text;
            EXPECT_EQ(text.substr(0, lineBreak), kNoWordProcessorMessage);
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            EXPECT_EQ(e.number(), 0);
        }
    }
    EXPECT_EQ(output().fileNames(), std::vector<std::string>{"a-file"});
}

TEST_F(GaDocumentTest, ASaveThatFailsIsReportedNotPassedOverInSilence)
{
    GaDocument drawing("Small.dotx");
    // The folder is made read-only only after the drawing has started, so the start-up check of
    // the output folder passes and only the save in finish can fail.
    std::filesystem::permissions(output().path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A user who can still write here would make the test prove nothing, so it is skipped.
    if (::access(output().path().c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    EXPECT_THROW(drawing.finish(), GaDocumentError);
    // Write rights are given back before the listing, so the check and the later cleanup see the
    // folder as usual.
    std::filesystem::permissions(output().path(), std::filesystem::perms::owner_all);
    EXPECT_TRUE(output().fileNames().empty());
}
