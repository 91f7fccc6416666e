/*
 * Tests how WordDocument writes text into bookmarks, using small hand-written bodies. Each test
 * wraps a body into a template with writeTemplate, loads it with fromTemplate and writes to it.
 * Most checks then read the saved document.xml back through saveAndParse, bookmarkTexts and
 * bodyText rather than the object alone. The kSetTextCases table drives the first two tests, one
 * shape of bookmark per row. The remaining tests cover kept formatting, bookmarks inside or cut by
 * a written range, batch writes, missing names and the listing of names.
 */
#include "tests/engine/ga/DocxFixture.h"

#include "engine/ga/DocumentError.h"
#include "engine/ga/WordDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// One bookmark, id 5, sits both in the mc:Choice text box and in its mc:Fallback copy. So one name
// has two occurrences, and a write must reach both and return 2.
constexpr const char* kTextBox =
    R"(<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wp:anchor><wp:docPr id="1" name="Box"/>)"
    R"(<a:graphic><a:graphicData uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp>)"
    R"(<wps:txbx><w:txbxContent><w:p><w:bookmarkStart w:id="5" w:name="FinnedLength"/>)"
    R"(<w:r><w:t>0000.0</w:t></w:r><w:bookmarkEnd w:id="5"/></w:p></w:txbxContent></wps:txbx>)"
    R"(</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>)"
    R"(<mc:Fallback><w:pict><v:rect><v:textbox><w:txbxContent><w:p><w:bookmarkStart w:id="5" w:name="FinnedLength"/>)"
    R"(<w:r><w:t>0000.0</w:t></w:r><w:bookmarkEnd w:id="5"/></w:p></w:txbxContent></v:textbox></v:rect></w:pict>)"
    R"(</mc:Fallback></mc:AlternateContent></w:r></w:p>)";

// The bookmark wraps one bold, size-16 run between the runs "Height " and " mm", and those outer
// runs must survive a write untouched.
constexpr const char* kInParagraph =
    R"(<w:p><w:r><w:t xml:space="preserve">Height </w:t></w:r><w:bookmarkStart w:id="1" w:name="OverallHeight"/>)"
    R"(<w:r><w:rPr><w:b/><w:sz w:val="16"/></w:rPr><w:t>0000.0</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
    R"(<w:r><w:t xml:space="preserve"> mm</w:t></w:r></w:p>)";

// One row of the setBookmarkText table. The size of bookmarkTexts is also the count
// setBookmarkText must return.
struct SetTextCase {
    const char* what;
    const char* body;
    const char* bookmark;
    const char* text;
    std::vector<std::string> bookmarkTexts; // every occurrence, read back
    const char* bodyText;                   // the body's paragraphs joined by '|'
};

// clang-format off
const SetTextCase kSetTextCases[] = {
    {"in a paragraph",       kInParagraph, "OverallHeight", "1204.0", {"1204.0"}, "Height 1204.0 mm"},
    {"emptied",              kInParagraph, "OverallHeight", "",       {""},       "Height  mm"},
    {"name in other case",   kInParagraph, "overallHEIGHT", "816.0",  {"816.0"},  "Height 816.0 mm"},
    {"escaped characters",   kInParagraph, "OverallHeight", "<1 & \"2\">", {"<1 & \"2\">"}, "Height <1 & \"2\"> mm"},
    {"control characters",   kInParagraph, "OverallHeight", "A\x01" "B\x1f", {"AB"},    "Height AB mm"},
    {"text box and its fallback", kTextBox, "FinnedLength", "1800.0", {"1800.0", "1800.0"}, "1800.0|1800.0"},
    {"repeated name",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="FlangeWidth1"/><w:r><w:t>a</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)"
     R"(<w:p><w:bookmarkStart w:id="2" w:name="FlangeWidth1"/><w:r><w:t>b</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p>)",
     "FlangeWidth1", "219.0", {"219.0", "219.0"}, "219.0|219.0"},
    {"without its end",
     R"(<w:p><w:bookmarkStart w:id="3" w:name="Date"/><w:r><w:t>rest</w:t></w:r></w:p>)",
     "Date", "01/02/2025", {"01/02/2025"}, "01/02/2025rest"},
    {"across paragraphs, which it joins",
     R"(<w:p><w:r><w:t>A</w:t></w:r><w:bookmarkStart w:id="4" w:name="Stacked"/><w:r><w:t>one</w:t></w:r></w:p>)"
     R"(<w:p><w:r><w:t>two</w:t></w:r></w:p>)"
     R"(<w:p><w:r><w:t>three</w:t></w:r><w:bookmarkEnd w:id="4"/><w:r><w:t>B</w:t></w:r></w:p>)",
     "Stacked", "NOTE", {"NOTE"}, "ANOTEB"},
    {"empty range",
     R"(<w:p><w:r><w:t>x</w:t></w:r><w:bookmarkStart w:id="6" w:name="Note"/><w:bookmarkEnd w:id="6"/></w:p>)",
     "Note", "NOTE.", {"NOTE."}, "xNOTE."},
    {"start between paragraphs",
     R"(<w:bookmarkStart w:id="7" w:name="Block"/><w:p><w:r><w:t>old</w:t></w:r></w:p><w:bookmarkEnd w:id="7"/>)"
     R"(<w:p><w:r><w:t>after</w:t></w:r></w:p>)",
     "Block", "new", {"new"}, "new|after"},
    {"last paragraph of a cell kept",
     R"(<w:tbl><w:tr><w:tc><w:p><w:bookmarkStart w:id="8" w:name="Cell"/><w:r><w:t>a</w:t></w:r></w:p>)"
     R"(<w:p><w:r><w:t>b</w:t></w:r><w:bookmarkEnd w:id="8"/></w:p></w:tc></w:tr></w:tbl>)",
     "Cell", "c", {"c"}, "c"},
};
// clang-format on

std::filesystem::path saveAndParse(const WordDocument& doc, const TempFolder& folder, pugi::xml_document& xml)
{
    // Saves into an out subfolder as Doc and parses the returned path. Saving twice in one folder,
    // as the batch test does, reuses the name, so each result is parsed before the next save.
    const auto saved = doc.saveAs(folder.path() / "out", "Doc");
    parsePart(xml, saved, "word/document.xml");
    return saved;
}

// The text of every innermost paragraph, joined by '|'.
std::string bodyText(const pugi::xml_document& xml)
{
    std::string text;
    bool first = true;
    // Only paragraphs with no paragraph inside are taken. The one holding kTextBox is skipped, so
    // that body reads "1800.0|1800.0", not three entries.
    for (pugi::xpath_node p : xml.select_nodes("//w:p[not(.//w:p)]")) {
        if (!first) {
            text += '|';
        }
        text += paragraphText(p.node());
        first = false;
    }
    return text;
}

} // namespace

// Covers every row of the table. A name given in another case is still matched, so the read-back
// uses the stored name OverallHeight. Control characters are dropped, turning "A", 0x01, "B", 0x1f
// into "AB"; the literal is split because \x would otherwise take the B as another hex digit. A
// start with no end writes in place and keeps the run after it, giving "01/02/2025rest". A range
// across paragraphs joins them into "ANOTEB".
TEST(WordDocument, SetBookmarkTextPutsTheTextInEveryOccurrence)
{
    for (const SetTextCase& c : kSetTextCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", c.body));
        EXPECT_EQ(doc.setBookmarkText(c.bookmark, c.text), static_cast<int>(c.bookmarkTexts.size()));
        pugi::xml_document xml;
        saveAndParse(doc, folder, xml);
        EXPECT_EQ(
            bookmarkTexts(xml, c.bookmark == std::string("overallHEIGHT") ? "OverallHeight" : c.bookmark),
            c.bookmarkTexts);
        EXPECT_EQ(bodyText(xml), c.bodyText);
    }
}

// Writing twice must leave only the second text in every row of the table, including empty and
// cross-paragraph ranges, both in the object and in the saved body.
TEST(WordDocument, ASecondWriteReplacesTheFirst)
{
    for (const SetTextCase& c : kSetTextCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", c.body));
        doc.setBookmarkText(c.bookmark, "first");
        doc.setBookmarkText(c.bookmark, "second");
        EXPECT_EQ(doc.bookmarkText(c.bookmark), "second");
        pugi::xml_document xml;
        saveAndParse(doc, folder, xml);
        EXPECT_EQ(bodyText(xml).find("first"), std::string::npos);
    }
}

// The empty Note range follows an italic run "x", so the new text takes italic. A newline becomes
// w:br and a tab becomes w:tab inside the one run whose first text is "line one".
TEST(WordDocument, NewTextKeepsTheLookOfTheTextItReplaces)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(
        writeTemplate(folder.path() / "t.dotx",
                      std::string(kInParagraph) +
                          R"(<w:p><w:r><w:rPr><w:i/></w:rPr><w:t>x</w:t></w:r>)"
                          R"(<w:bookmarkStart w:id="6" w:name="Note"/><w:bookmarkEnd w:id="6"/></w:p>)"));
    doc.setBookmarkText("OverallHeight", "1204.0");
    doc.setBookmarkText("Note", "line one\nline two\tend");
    pugi::xml_document xml;
    saveAndParse(doc, folder, xml);
    const pugi::xml_node height = xml.select_node("//w:r[w:t='1204.0']").node();
    EXPECT_TRUE(height.child("w:rPr").child("w:b")) << "bold of the placeholder kept";
    EXPECT_STREQ(height.child("w:rPr").child("w:sz").attribute("w:val").value(), "16");
    const pugi::xml_node note = xml.select_node("//w:r[w:t='line one']").node();
    EXPECT_TRUE(note.child("w:rPr").child("w:i")) << "an empty range takes the look of the text before it";
    EXPECT_TRUE(note.child("w:br"));
    EXPECT_TRUE(note.child("w:tab"));
}

// Outer (id 1) holds Inner (id 2) whole and starts before Cut (id 3), which ends after Outer.
// Writing Outer deletes Inner, while Cut keeps only its part past Outer, "d", and its single end.
TEST(WordDocument, BookmarksInsideTheRangeGoAndCutOnesStay)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(
        folder.path() / "t.dotx",
        R"(<w:p><w:bookmarkStart w:id="1" w:name="Outer"/><w:r><w:t>a</w:t></w:r>)"
        R"(<w:bookmarkStart w:id="2" w:name="Inner"/><w:r><w:t>b</w:t></w:r><w:bookmarkEnd w:id="2"/>)"
        R"(<w:bookmarkStart w:id="3" w:name="Cut"/><w:r><w:t>c</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
        R"(<w:r><w:t>d</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)"));
    doc.setBookmarkText("Outer", "X");
    EXPECT_FALSE(doc.hasBookmark("Inner"));
    EXPECT_EQ(doc.bookmarkText("Cut"), "d") << "a cut bookmark keeps what is left of it, not the new text";
    pugi::xml_document xml;
    saveAndParse(doc, folder, xml);
    EXPECT_EQ(bookmarkTexts(xml, "Outer"), std::vector<std::string>{"X"});
    EXPECT_EQ(xml.select_nodes("//w:bookmarkEnd[@w:id='3']").size(), 1U);
}

TEST(WordDocument, WritingManyAtOnceGivesWhatWritingOneByOneGives)
{
    // Outer holds Inner and cuts Cut; Plain stands alone; Gone is in no document.
    const std::string body =
        R"(<w:p><w:bookmarkStart w:id="1" w:name="Outer"/><w:r><w:t>a</w:t></w:r>)"
        R"(<w:bookmarkStart w:id="2" w:name="Inner"/><w:r><w:t>b</w:t></w:r><w:bookmarkEnd w:id="2"/>)"
        R"(<w:bookmarkStart w:id="3" w:name="Cut"/><w:r><w:t>c</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
        R"(<w:r><w:t>d</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)"
        R"(<w:p><w:bookmarkStart w:id="4" w:name="Plain"/><w:r><w:t>e</w:t></w:r><w:bookmarkEnd w:id="4"/>)"
        R"(<w:bookmarkStart w:id="5" w:name="Twice"/><w:bookmarkEnd w:id="5"/></w:p>)"
        R"(<w:p><w:bookmarkStart w:id="6" w:name="twice"/><w:bookmarkEnd w:id="6"/></w:p>)";
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Outer", "X"}, {"inner", "Y"}, {"PLAIN", "Z"}, {"Gone", "?"}, {"Cut", "W"}, {"Twice", "T"}};
    TempFolder folder;
    WordDocument many = WordDocument::fromTemplate(writeTemplate(folder.path() / "many.dotx", body));
    WordDocument one = WordDocument::fromTemplate(writeTemplate(folder.path() / "one.dotx", body));
    // Outer is written first and removes Inner, so "inner" later finds nothing. It is returned
    // together with Gone, in the order given. "PLAIN" still matches Plain despite the case.
    EXPECT_EQ(many.setBookmarkTexts(texts), (std::vector<std::string>{"inner", "Gone"}));
    for (const auto& [name, text] : texts) {
        one.setBookmarkTextIfPresent(name, text);
    }
    pugi::xml_document manyXml;
    pugi::xml_document oneXml;
    saveAndParse(many, folder, manyXml);
    saveAndParse(one, folder, oneXml);
    // Only names still present in both saved files are compared.
    for (const char* name : {"Outer", "Cut", "Plain", "Twice"}) {
        EXPECT_EQ(bookmarkTexts(manyXml, name), bookmarkTexts(oneXml, name)) << name;
    }
    // Cut is written after Outer, so its remaining "d" is replaced and it holds W alone.
    EXPECT_EQ(bookmarkTexts(manyXml, "Cut"), std::vector<std::string>{"W"});
}

// A write to a missing name throws DocumentError of kind BookmarkMissing, with the name in the
// message. setBookmarkTextIfPresent returns 0 instead, and addTable with a missing name also
// throws. None of these calls change the existing OverallHeight text.
TEST(WordDocument, MissingBookmark)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", kInParagraph));
    try {
        doc.setBookmarkText("ExtractAir", "1.0");
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        EXPECT_EQ(e.kind(), DocumentError::Kind::BookmarkMissing);
        EXPECT_STREQ(e.what(), "The document has no bookmark ExtractAir.");
    }
    EXPECT_EQ(doc.setBookmarkTextIfPresent("ExtractAir", "1.0"), 0);
    EXPECT_THROW(doc.addTable("Summary", WordTable(1, 1)), DocumentError);
    EXPECT_EQ(doc.bookmarkText("OverallHeight"), "0000.0") << "the document is unchanged";
}

// The body holds OverallHeight twice and FinnedLength in both branches of the text box. Each name
// is still listed only once, in order of first appearance.
TEST(WordDocument, BookmarkNamesInDocumentOrderOnce)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(
        writeTemplate(folder.path() / "t.dotx", std::string(kInParagraph) + kTextBox + kInParagraph));
    EXPECT_EQ(doc.bookmarkNames(), (std::vector<std::string>{"OverallHeight", "FinnedLength"}));
}
