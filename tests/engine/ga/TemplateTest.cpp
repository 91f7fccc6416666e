// Every general arrangement template exists, carries every bookmark its style
// writes, and takes the values the drawing mechanism writes into them.

#include "tests/engine/ga/DocxFixture.h"
#include "tests/engine/ga/TemplateBookmarks.h"

#include "engine/ga/CombinationDrawing.h"
#include "engine/ga/DocumentLayer.h"
#include "engine/ga/HorseshoeDrawing.h"
#include "engine/ga/StraightDrawing.h"
#include "engine/ga/WordDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace vexa::ga;
using namespace vexa::ga::test;

// With ARDELVEXA_TEMPLATES_DIR unset, templatesFolder() must name the same folder as the build's
// VEXA_TEMPLATES_DIR. That folder must hold exactly the files listed in kTemplates, besides the
// quotation templates.
TEST(Templates, AreBuiltBesideTheEngineLibrary)
{
    ::unsetenv("ARDELVEXA_TEMPLATES_DIR");
    // canonical resolves links and relative parts, so two spellings of one folder compare equal.
    // It throws if either path is missing, which fails the test with an exception.
    EXPECT_EQ(std::filesystem::canonical(templatesFolder()), std::filesystem::canonical(VEXA_TEMPLATES_DIR));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(VEXA_TEMPLATES_DIR)) {
        // The quotation templates share the folder; their own tests check them.
        const std::string name = entry.path().filename().string();
        // Searching for "uote" matches a name spelled with either Quote or quote, so both
        // spellings are left out.
        if (name.find("uote") == std::string::npos) {
            files.push_back(name);
        }
    }
    // directory_iterator gives no set order, so both sides are sorted before comparing.
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected;
    for (const auto& t : kTemplates) {
        expected.emplace_back(t.file);
    }
    std::sort(expected.begin(), expected.end());
    // A file missing from either side, or an extra one, shows up as a mismatch of the two vectors.
    EXPECT_EQ(files, expected) << "exactly the thirteen drawings";
}

// Only checks that every listed name is among bookmarkNames(); a template may carry extra
// bookmarks without failing.
TEST(Templates, CarryEveryBookmarkTheirStyleWrites)
{
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        const WordDocument doc =
            WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file);
        const auto names = doc.bookmarkNames();
        for (const std::string& bookmark : t.bookmarks) {
            EXPECT_NE(std::find(names.begin(), names.end(), bookmark), names.end()) << bookmark;
        }
    }
}

TEST(Templates, ReferencesAndNotesStartEmpty)
{
    // Stacked and Note are left as the template has them when the unit needs no note.
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        const WordDocument doc =
            WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file);
        for (const char* bookmark :
             {"Stacked", "Note", "CustomerRef", "ProjectName", "HeatpipeCode", "Date", "Weight"}) {
            // The guard skips names a template lacks, such as Note, which only the
            // CombinationHeatpipeLEFT entry of kTemplates lists. Any name that does exist must
            // hold no text before filling.
            if (doc.hasBookmark(bookmark)) {
                EXPECT_EQ(doc.bookmarkText(bookmark), "") << bookmark;
            }
        }
    }
}

// Writes every listed sample and saves. It then reads the saved document.xml directly through
// parsePart and bookmarkTexts rather than through WordDocument, and checks every occurrence of
// each bookmark.
TEST(Templates, FilledDocumentsReadBackEveryValue)
{
    TempFolder folder;
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        WordDocument doc = WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file);
        for (const std::string& bookmark : t.bookmarks) {
            doc.setBookmarkText(bookmark, kSampleValues.at(bookmark));
        }
        // Each copy is saved under its template's stem, e.g. HorseshoeHeatpipeLeft from
        // HorseshoeHeatpipeLeft.dotx, so the thirteen copies in one folder keep distinct names.
        const auto saved = doc.saveAs(folder.path(), std::filesystem::path(t.file).stem().string());
        pugi::xml_document xml;
        parsePart(xml, saved, "word/document.xml");
        for (const std::string& bookmark : t.bookmarks) {
            const auto texts = bookmarkTexts(xml, bookmark);
            // ASSERT returns from the whole test body, so a bookmark absent from the saved file
            // also skips every later template.
            ASSERT_FALSE(texts.empty()) << bookmark;
            for (const std::string& text : texts) {
                EXPECT_EQ(text, kSampleValues.at(bookmark)) << bookmark;
            }
        }
        // Any text run still containing #### counts as a dimension the fill left unwritten.
        EXPECT_EQ(xml.select_nodes("//w:t[contains(., '####')]").size(), 0U) << "no dimension left unwritten";
    }
}

// Asks the engine's own template choosers for every case: 4 straight (horizontal by drainpan), 2
// horseshoe and 8 combination (hand by drainpan by coil), 14 in all.
TEST(Templates, CarryEveryBookmarkTheDrawingsWrite)
{
    // The engine's own lists, for every case that chooses the template.
    struct Drawing {
        std::string file;
        std::vector<BookmarkText> bookmarks;
    };
    std::vector<Drawing> drawings;
    for (bool horizontal : {true, false}) {
        for (bool drainpan : {true, false}) {
            // Only bookmark names are used here, so default dimensions are enough.
            drawings.push_back({straightTemplate(horizontal, drainpan), straightBookmarks({})});
        }
    }
    for (Hand hand : {Hand::Left, Hand::Right}) {
        drawings.push_back({horseshoeTemplate(hand), horseshoeBookmarks({})});
        for (bool drainpan : {true, false}) {
            for (CoilKind coil : {CoilKind::ChilledWater, CoilKind::Refrigerant}) {
                CombinationDrawing d;
                d.drainpan = drainpan;
                d.coil = coil;
                d.hand = hand;
                drawings.push_back({combinationTemplate(drainpan, coil, hand), combinationBookmarks(d)});
            }
        }
    }
    std::set<std::string> files;
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.file);
        files.insert(drawing.file);
        const WordDocument doc =
            WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / drawing.file);
        for (const BookmarkText& bookmark : drawing.bookmarks) {
            EXPECT_TRUE(doc.hasBookmark(bookmark.name)) << bookmark.name;
        }
        // The references are checked for each chosen template in addition to the engine's list.
        for (const std::string& reference : kReferences) {
            EXPECT_TRUE(doc.hasBookmark(reference)) << reference;
        }
    }
    // Only the count of distinct names is compared. The 14 cases must come down to 13 names, so
    // two of them choose the same file.
    EXPECT_EQ(files.size(), kTemplates.size()) << "every template is chosen by some unit";
}

// Reads the raw XML because bookmarkNames() reports a repeated name only once. Counting here is by
// exact name, so two starts that differ only in case are counted separately.
TEST(Templates, NameEachBookmarkOnce)
{
    // A word processor refuses a document in which two bookmarks share a name.
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        pugi::xml_document xml;
        parsePart(xml, std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/document.xml");
        std::map<std::string, int> uses;
        for (const auto& start : xml.select_nodes("//w:bookmarkStart")) {
            ++uses[start.node().attribute("w:name").value()];
        }
        for (const auto& [name, count] : uses) {
            EXPECT_EQ(count, 1) << name;
        }
    }
}

// number matches whole texts made only of digits and dots that start with a digit, such as "60" or
// "60.00". oneDecimal then accepts only digits, one point and one digit, so "60.0" passes while
// both of those fail. A text such as "60 mm" does not match number and is not checked.
TEST(Templates, WriteEveryFixedDimensionWithOneDecimal)
{
    // As the program writes the others: "60.0", never "60".
    const std::regex number("[0-9][0-9.]*");
    const std::regex oneDecimal("[0-9]+\\.[0-9]");
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        pugi::xml_document xml;
        parsePart(xml, std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/document.xml");
        for (const auto& text : xml.select_nodes("//w:t")) {
            const std::string value = text.node().text().get();
            if (std::regex_match(value, number)) {
                EXPECT_TRUE(std::regex_match(value, oneDecimal)) << value;
            }
        }
    }
}

namespace {

// Every paragraph's text of a saved document, text boxes included.
std::vector<std::string> paragraphsOf(const std::filesystem::path& docx)
{
    // //w:p also selects paragraphs nested inside text boxes, so text in text boxes is searched
    // too.
    pugi::xml_document xml;
    parsePart(xml, docx, "word/document.xml");
    std::vector<std::string> texts;
    for (const auto& paragraph : xml.select_nodes("//w:p")) {
        texts.push_back(paragraphText(paragraph.node()));
    }
    return texts;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part)
{
    // Substring search across the list; an empty list gives false.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

} // namespace

// Fills each straight template, with and without eliminators, from straightBookmarks, setting only
// overallDepth from straightOverallDepth. The saved text must contain ELIMINATORS exactly when the
// unit has them, so the word can only follow from the written bookmarks.
TEST(Templates, EliminatorsAreDrawnOnlyOnAUnitThatHasThem)
{
    TempFolder folder;
    for (bool horizontal : {true, false}) {
        for (bool drainpan : {true, false}) {
            for (bool eliminators : {true, false}) {
                const std::string file = straightTemplate(horizontal, drainpan);
                SCOPED_TRACE(file + (eliminators ? " with eliminators" : " without"));
                StraightDimensions dimensions;
                dimensions.overallDepth = straightOverallDepth(eliminators);
                WordDocument doc =
                    WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / file);
                for (const BookmarkText& bookmark : straightBookmarks(dimensions)) {
                    doc.setBookmarkText(bookmark.name, bookmark.text);
                }
                // Every round saves under the same name and reads the file back at once, before
                // the next round saves again.
                const auto saved = doc.saveAs(folder.path(), "straight");
                EXPECT_EQ(anyContains(paragraphsOf(saved), "ELIMINATORS"), eliminators);
            }
        }
    }
}

TEST(Templates, TitleAndHandNoteNameTheHandOfTheUnit)
{
    // Every case of a handed unit, filled as the engine fills it: the title and
    // the hand note never name the other hand, even where one drawing serves both.
    TempFolder folder;
    struct Handed {
        std::string file;
        std::vector<BookmarkText> bookmarks;
        Hand hand;
    };
    std::vector<Handed> cases;
    for (Hand hand : {Hand::Left, Hand::Right}) {
        cases.push_back({horseshoeTemplate(hand), horseshoeBookmarks({}), hand});
        for (bool drainpan : {true, false}) {
            for (CoilKind coil : {CoilKind::ChilledWater, CoilKind::Refrigerant}) {
                CombinationDrawing d;
                d.drainpan = drainpan;
                d.coil = coil;
                d.hand = hand;
                cases.push_back({combinationTemplate(drainpan, coil, hand), combinationBookmarks(d), hand});
            }
        }
    }
    for (const Handed& c : cases) {
        SCOPED_TRACE(c.file + (c.hand == Hand::Left ? " left" : " right"));
        WordDocument doc = WordDocument::fromTemplate(std::filesystem::path(VEXA_TEMPLATES_DIR) / c.file);
        for (const BookmarkText& bookmark : c.bookmarks) {
            // IfPresent is used because the engine's list may name a bookmark that a given
            // template lacks; such a name writes nothing and returns 0.
            doc.setBookmarkTextIfPresent(bookmark.name, bookmark.text);
        }
        const auto texts = paragraphsOf(doc.saveAs(folder.path(), "handed"));
        const std::string own = c.hand == Hand::Left ? "LEFT HAND" : "RIGHT HAND";
        const std::string other = c.hand == Hand::Left ? "RIGHT HAND" : "LEFT HAND";
        // The title is sought as " - LEFT HAND" and the hand note as "LEFT HAND: " (or the
        // right-hand forms), so each phrase must appear with that exact punctuation.
        EXPECT_TRUE(anyContains(texts, " - " + own)) << "the title";
        EXPECT_TRUE(anyContains(texts, own + ": ")) << "the hand note";
        // The other hand's phrase may appear in no paragraph at all, including any template text
        // left unfilled.
        EXPECT_FALSE(anyContains(texts, other));
    }
}

TEST(Templates, DrawEveryArrowheadFilledOnItsOwn)
{
    // Heads drawn twice at one point, or sharing one path, fill each other's
    // overlap hollow: each head is one closed path of its own, and none repeats.
    for (const auto& t : kTemplates) {
        SCOPED_TRACE(t.file);
        pugi::xml_document xml;
        parsePart(xml, std::filesystem::path(VEXA_TEMPLATES_DIR) / t.file, "word/document.xml");
        size_t heads = 0;
        std::set<std::string> distinct;
        // Shapes with custom geometry and a solid black fill are taken as arrowheads, and each of
        // their paths counts as one head.
        for (const auto& shape :
             xml.select_nodes("//wps:spPr[a:custGeom and a:solidFill/a:srgbClr/@val='000000']")) {
            for (const auto& path : shape.node().select_nodes("a:custGeom/a:pathLst/a:path")) {
                // Exactly one moveTo per path means each head is a single subpath.
                EXPECT_EQ(path.node().select_nodes("a:moveTo").size(), 1U);
                std::ostringstream points;
                // format_raw prints the path without indentation, so two identical heads give
                // identical strings and the set keeps only one.
                path.node().print(points, "", pugi::format_raw);
                distinct.insert(points.str());
                ++heads;
            }
        }
        // Guards against the query matching nothing, which would pass the uniqueness check
        // trivially.
        EXPECT_GT(heads, 10U);
        EXPECT_EQ(distinct.size(), heads) << "a head drawn twice";
    }
}
