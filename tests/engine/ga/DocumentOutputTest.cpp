// Tables, appended documents, saving and the failures of templates and folders.

#include "tests/engine/ga/DocxFixture.h"

#include "engine/ga/DocumentError.h"
#include "engine/ga/DocumentLayer.h"
#include "engine/ga/WordDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>

using namespace vexa::ga;
using namespace vexa::ga::test;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    // Creates or truncates the file and writes the bytes unchanged.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Template body: a paragraph "Before", then a paragraph whose run "placeholder" lies inside the
// bookmark "Summary", which the tests fill or replace.
constexpr const char* kSummary =
    R"(<w:p><w:r><w:t>Before</w:t></w:r></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="9" w:name="Summary"/><w:r><w:t>placeholder</w:t></w:r>)"
    R"(<w:bookmarkEnd w:id="9"/></w:p>)";

// Relationship type given to image parts when a test template carries a picture.
const char* const kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

} // namespace

TEST(WordDocument, TableAtABookmarkTakesItsPlace)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", kSummary));
    WordTable table(2, 4);
    // addRow returns the new row's 1-based number, so a 2-row table gets row 3.
    EXPECT_EQ(table.addRow(), 3);
    // One percentage per column; the count must match the table's four columns.
    table.setColumnWidthsPercent({38.7, 26.3, 13.1, 21.8});
    table.setFontSize(10);
    table.setAlignment(HAlign::Centre);
    table.cell(1, 1).text = "Unit Reference";
    table.cell(1, 1).bold = true;
    table.cell(1, 1).paragraphBorder = true;
    table.cell(2, 4).text = "1234.00";
    table.cell(2, 4).align = HAlign::Right;
    table.cell(2, 1).verticalAlign = VAlign::Centre;
    table.cell(3, 2).borders.left = Border::None;
    table.cell(3, 2).borders.bottom = Border::Single;
    table.setRowHeight(1, 15);
    doc.addTable("Summary", table);

    pugi::xml_document xml;
    // saveAs writes the .docx and returns its path, and parsePart reads the main part back.
    parsePart(xml, doc.saveAs(folder.path(), "Quote"), "word/document.xml");
    const pugi::xml_node body = xml.child("w:document").child("w:body");
    std::vector<std::string> order;
    for (pugi::xml_node n : body.children()) {
        order.emplace_back(n.name());
    }
    // The table takes the bookmarked placeholder's place. The bookmark stays behind on a now-empty
    // paragraph, and the section properties remain the body's last child.
    EXPECT_EQ(order, (std::vector<std::string>{"w:p", "w:tbl", "w:p", "w:sectPr"}));
    EXPECT_EQ(bookmarkTexts(xml, "Summary"), std::vector<std::string>{""})
        << "placeholder gone, bookmark kept";

    const pugi::xml_node tbl = body.child("w:tbl");
    // The table spans 5000 in pct units, the full width.
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:tblW").attribute("w:w").value(), "5000");
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:tblW").attribute("w:type").value(), "pct");
    // Inner vertical borders are single lines.
    EXPECT_STREQ(tbl.select_node("w:tblPr/w:tblBorders/w:insideV").node().attribute("w:val").value(),
                 "single");
    EXPECT_EQ(tbl.select_nodes("w:tblGrid/w:gridCol").size(), 4U);
    EXPECT_EQ(tbl.select_nodes("w:tr").size(), 3U);
    for (pugi::xpath_node row : tbl.select_nodes("w:tr")) {
        EXPECT_EQ(row.node().select_nodes("w:tc").size(), 4U);
    }
    auto cell = [&](int r, int c) {
        return tbl.select_node(("w:tr[" + std::to_string(r) + "]/w:tc[" + std::to_string(c) + "]").c_str())
            .node();
    };
    // clang-format off
    EXPECT_STREQ(cell(1, 1).select_node("w:tcPr/w:tcW").node().attribute("w:w").value(),      "1935"); // 38.7 %
    // Cell widths are in fiftieths of a percent of that 5000: 38.7 % becomes 1935 and 21.8 %
    // becomes 1090.
    EXPECT_STREQ(cell(1, 4).select_node("w:tcPr/w:tcW").node().attribute("w:w").value(),      "1090"); // 21.8 %
    EXPECT_EQ(paragraphText(cell(1, 1).child("w:p")),                                          "Unit Reference");
    EXPECT_TRUE(cell(1, 1).select_node("w:p/w:r/w:rPr/w:b"));
    EXPECT_FALSE(cell(2, 4).select_node("w:p/w:r/w:rPr/w:b"));
    EXPECT_STREQ(cell(2, 4).select_node("w:p/w:r/w:rPr/w:sz").node().attribute("w:val").value(), "20"); // 10 pt
    EXPECT_STREQ(cell(2, 4).select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value(),     "right");
    // A cell with no alignment of its own takes the table's Centre, written as "center".
    EXPECT_STREQ(cell(2, 3).select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value(),     "center");
    EXPECT_STREQ(cell(2, 1).select_node("w:tcPr/w:vAlign").node().attribute("w:val").value(),    "center");
    // Border::None is written as "nil".
    EXPECT_STREQ(cell(3, 2).select_node("w:tcPr/w:tcBorders/w:left").node().attribute("w:val").value(),   "nil");
    EXPECT_STREQ(cell(3, 2).select_node("w:tcPr/w:tcBorders/w:bottom").node().attribute("w:val").value(), "single");
    EXPECT_TRUE(cell(1, 1).select_node("w:p/w:pPr/w:pBdr/w:top"));
    // Row heights are in twentieths of a point, so 15 pt is 300.
    EXPECT_STREQ(tbl.select_node("w:tr[1]/w:trPr/w:trHeight").node().attribute("w:val").value(),   "300"); // 15 pt
    // A row whose height was never set gets no trHeight element at all.
    EXPECT_FALSE(tbl.select_node("w:tr[2]/w:trPr/w:trHeight"));
    // clang-format on
}

// A table that runs over a page break: its heading rows come again on the next
// page, no row is cut in two, and rows kept with the next one carry that on every
// paragraph (a word processor keeps a row with the next when its paragraphs do).
TEST(WordDocument, TableRowsRepeatTheHeadingAndKeepTogether)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", kSummary));
    WordTable table(4, 2);
    // Row 1 repeats as the heading, and rows 1 and 3 are kept with the next row.
    table.setHeaderRows(1);
    table.setKeepWithNext(1);
    table.setKeepWithNext(3);
    table.setRowHeight(1, 15);
    doc.addTable("Summary", table);

    pugi::xml_document xml;
    parsePart(xml, doc.saveAs(folder.path(), "Quote"), "word/document.xml");
    const pugi::xml_node tbl = xml.child("w:document").child("w:body").child("w:tbl");
    int r = 0;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        ++r;
        SCOPED_TRACE(r);
        const pugi::xml_node trPr = tr.child("w:trPr");
        // Every row gets cantSplit, not only the heading or kept rows.
        EXPECT_TRUE(trPr.child("w:cantSplit"));
        EXPECT_EQ(static_cast<bool>(trPr.child("w:tblHeader")), r == 1);
        EXPECT_STREQ(trPr.first_child().name(), "w:cantSplit") << "the order the format prescribes";
        for (pugi::xpath_node p : tr.select_nodes("w:tc/w:p")) {
            // keepNext goes on every paragraph of rows 1 and 3 only. Where present it comes first
            // in pPr; otherwise spacing comes first.
            EXPECT_EQ(static_cast<bool>(p.node().child("w:pPr").child("w:keepNext")), r == 1 || r == 3);
            EXPECT_STREQ(p.node().child("w:pPr").first_child().name(),
                         r == 1 || r == 3 ? "w:keepNext" : "w:spacing");
        }
    }
    // All four rows were visited.
    EXPECT_EQ(r, 4);
}

TEST(WordTable, PositionsOutsideTheTable)
{
    WordTable table(2, 3);
    // Rows and columns are 1-based, so 0 and one past the end throw out_of_range. setHeaderRows
    // accepts up to the row count (2) but not 3. A width list must match the column count, and a
    // table needs at least one row.
    EXPECT_THROW(table.cell(0, 1), std::out_of_range);
    EXPECT_THROW(table.cell(3, 1), std::out_of_range);
    EXPECT_THROW(table.cell(1, 4), std::out_of_range);
    EXPECT_THROW(table.setRowHeight(3, 15), std::out_of_range);
    EXPECT_THROW(table.setKeepWithNext(3), std::out_of_range);
    EXPECT_THROW(table.setHeaderRows(3), std::out_of_range);
    EXPECT_NO_THROW(table.setHeaderRows(2));
    EXPECT_THROW(table.setColumnWidthsPercent({50, 50}), std::invalid_argument);
    EXPECT_THROW(WordTable(0, 1), std::invalid_argument);
}

// Appending copies the other document, or uses it up; a used-up page stays text
// until the document is read again or saved, and both ways give one document.
TEST(WordDocument, AppendBringsTheBodyItsBookmarksAndPictures)
{
    enum class Way { Copied, UsedUpAndReadBack, UsedUpAndSaved };
    for (const Way way : {Way::Copied, Way::UsedUpAndReadBack, Way::UsedUpAndSaved}) {
        // Each way runs in a fresh folder with fresh documents.
        SCOPED_TRACE(static_cast<int>(way));
        TempFolder folder;
        // Distinct image bytes, so each saved picture can be traced to the document it came from.
        const std::string firstImage = "\x89PNG first";
        const std::string secondImage = "\x89PNG second";
        // Both templates use the same bookmark name Item1, bookmark id 1, drawing id 1 and
        // relationship rId7, so appending must resolve every one of these clashes.
        WordDocument first = WordDocument::fromTemplate(writeTemplate(
            folder.path() / "first.dotx",
            R"(<w:p><w:bookmarkStart w:id="1" w:name="Item1"/><w:r><w:t>A</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)"
            R"(<w:p><w:r><w:drawing><wp:docPr id="1" name="P"/><a:blip r:embed="rId7"/></w:drawing></w:r></w:p>)",
            {{"word/media/image1.png", {firstImage, "", kImageRel, "rId7"}}}));
        WordDocument second = WordDocument::fromTemplate(writeTemplate(
            folder.path() / "second.dotx",
            R"(<w:p><w:bookmarkStart w:id="1" w:name="Item1"/><w:r><w:t>F</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
            R"(<w:bookmarkStart w:id="2" w:name="Mark1"/><w:r><w:t>M</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p>)"
            R"(<w:p><w:r><w:drawing><wp:docPr id="1" name="P"/><a:blip r:embed="rId7"/></w:drawing></w:r></w:p>)",
            {{"word/media/image1.png", {secondImage, "", kImageRel, "rId7"}}}));
        if (way == Way::Copied) {
            first.append(second);
        } else {
            first.append(std::move(second));
        }
        // Bookmarks are read before saving only for the ways that allow it; the saved way reads
        // them after saving.
        if (way != Way::UsedUpAndSaved) {
            EXPECT_EQ(first.bookmarkText("Item1"), "A") << "the first document's bookmark keeps its name";
            EXPECT_EQ(first.bookmarkText("Mark1"), "M");
        }

        const auto saved = first.saveAs(folder.path(), "Quote");
        if (way == Way::UsedUpAndSaved) {
            // After saving, reading goes on from the saved document, and saving again gives the
            // same main part.
            EXPECT_EQ(first.bookmarkText("Mark1"), "M") << "the saved document is read on";
            EXPECT_EQ(readPart(first.saveAs(folder.path(), "Again"), "word/document.xml"),
                      readPart(saved, "word/document.xml"));
        }
        pugi::xml_document xml;
        parsePart(xml, saved, "word/document.xml");
        const pugi::xml_node body = xml.child("w:document").child("w:body");
        std::vector<std::string> texts;
        for (pugi::xml_node p : body.children("w:p")) {
            texts.push_back(paragraphText(p));
        }
        // The second document's paragraphs follow the first's: A, the first picture's paragraph,
        // FM (Item1 and Mark1 runs), then the second picture's paragraph.
        EXPECT_EQ(texts, (std::vector<std::string>{"A", "", "FM", ""}));
        EXPECT_STREQ(body.last_child().name(), "w:sectPr") << "the section properties stay last";
        // The appended Item1 is dropped, because the first document already has that name.
        EXPECT_EQ(xml.select_nodes("//w:bookmarkStart[@w:name='Item1']").size(), 1U);

        std::set<std::string> ids;
        for (pugi::xpath_node start : xml.select_nodes("//w:bookmarkStart")) {
            EXPECT_TRUE(ids.insert(start.node().attribute("w:id").value()).second)
                << "bookmark ids are unique";
        }
        // As many ends as unique starts, so the dropped bookmark left no stray end.
        EXPECT_EQ(xml.select_nodes("//w:bookmarkEnd").size(), ids.size())
            << "the dropped bookmark's end went too";
        std::set<std::string> drawingIds;
        for (pugi::xpath_node docPr : xml.select_nodes("//wp:docPr")) {
            EXPECT_TRUE(drawingIds.insert(docPr.node().attribute("id").value()).second)
                << "drawing ids are unique";
        }

        // The appended picture refers to a copy of the second document's image.
        pugi::xml_document rels;
        parsePart(rels, saved, "word/_rels/document.xml.rels");
        const auto blips = xml.select_nodes("//a:blip");
        ASSERT_EQ(blips.size(), 2U);
        std::vector<std::string> images;
        for (pugi::xpath_node blip : blips) {
            const pugi::xml_node rel =
                rels.child("Relationships")
                    .find_child_by_attribute("Relationship", "Id", blip.node().attribute("r:embed").value());
            ASSERT_TRUE(rel) << blip.node().attribute("r:embed").value();
            std::string target = rel.attribute("Target").value();
            // A target starting with '/' is relative to the package root; any other is relative to
            // word/.
            target = target.front() == '/' ? target.substr(1) : "word/" + target;
            images.push_back(readPart(saved, target));
        }
        // The first picture still shows the first image and the second shows the second, so the
        // clashing rId7 was remapped to a copied image part.
        EXPECT_EQ(images, (std::vector<std::string>{firstImage, secondImage}));
    }
}

TEST(WordDocument, SavedDocumentHasTheDocumentContentTypeAndTheTemplateIsUntouched)
{
    TempFolder folder;
    const auto dotx = writeTemplate(folder.path() / "t.dotx", kSummary);
    const std::string before = fileBytes(dotx);
    WordDocument doc = WordDocument::fromTemplate(dotx);
    doc.setBookmarkText("Summary", "x");
    // saveAs creates the missing "out" folder and names the file stem plus .docx.
    const auto saved = doc.saveAs(folder.path() / "out", "GA");
    EXPECT_EQ(saved, folder.path() / "out" / "GA.docx");
    // The template's bytes are unchanged after reading and saving.
    EXPECT_EQ(fileBytes(dotx), before);

    pugi::xml_document types;
    parsePart(types, saved, "[Content_Types].xml");
    const pugi::xml_node main =
        types.child("Types").find_child_by_attribute("Override", "PartName", "/word/document.xml");
    EXPECT_STREQ(main.attribute("ContentType").value(),
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    // The template's main content type is replaced by the document one and appears nowhere in the
    // saved file.
    EXPECT_EQ(readPart(saved, "[Content_Types].xml").find("template.main"), std::string::npos);
    EXPECT_EQ(partNames(saved), partNames(dotx)) << "every part carried over, in order";
}

TEST(WordDocument, SavingNeverOverwritesAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", kSummary));
    const auto out = folder.path() / "out";
    std::filesystem::create_directories(out);
    writeBytes(out / "GA.docx", "precious");
    writeBytes(out / "GA (3).docx", "also precious");

    // GA.docx is taken, so the first save gets " (2)". " (3)" is also taken, so the next save gets
    // " (4)".
    EXPECT_EQ(doc.saveAs(out, "GA"), out / "GA (2).docx");
    EXPECT_EQ(doc.saveAs(out, "GA"), out / "GA (4).docx");
    EXPECT_EQ(doc.saveAs(out, "a/b"), out / "a_b.docx") << "a stem cannot reach another folder";
    EXPECT_EQ(fileBytes(out / "GA.docx"), "precious");
    EXPECT_EQ(fileBytes(out / "GA (3).docx"), "also precious");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Exactly five files remain after sorting: the two originals and three saves, with nothing
    // temporary left over.
    EXPECT_EQ(names,
              (std::vector<std::string>{"GA (2).docx", "GA (3).docx", "GA (4).docx", "GA.docx", "a_b.docx"}));
}

TEST(WordDocument, BadTemplates)
{
    TempFolder folder;
    const auto good = writeTemplate(folder.path() / "good.dotx", kSummary);
    const std::string goodBytes = fileBytes(good);
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> make;
        DocumentError::Kind kind;
    };
    // Builds a path inside the test folder.
    const auto at = [&](const char* name) { return folder.path() / name; };
    // clang-format off
    const Case cases[] = {
        {"missing file",       [&] { return at("none.dotx"); },                                     DocumentError::Kind::TemplateMissing},
        {"a folder",           [&] { return folder.path(); },                                       DocumentError::Kind::TemplateMissing},
        {"not a zip",          [&] { writeBytes(at("text.dotx"), "not a zip at all"); return at("text.dotx"); },
                                                                                                    DocumentError::Kind::TemplateInvalid},
        {"empty file",         [&] { writeBytes(at("empty.dotx"), ""); return at("empty.dotx"); }, DocumentError::Kind::TemplateInvalid},
        {"cut short",          [&] { writeBytes(at("cut.dotx"), goodBytes.substr(0, goodBytes.size() / 2));
                                     return at("cut.dotx"); },                                      DocumentError::Kind::TemplateInvalid},
        {"zip of other files", [&] { writeZip(at("other.dotx"), {{"readme.txt", "hello"}}); return at("other.dotx"); },
                                                                                                    DocumentError::Kind::TemplateInvalid},
        {"broken XML",         [&] { writeZip(at("xml.dotx"), {{"[Content_Types].xml", "<Types/>"},
                                        {"_rels/.rels", readPart(good, "_rels/.rels")},
                                        {"word/document.xml", "<w:document><w:body>"}});
                                     return at("xml.dotx"); },                                      DocumentError::Kind::TemplateInvalid},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = c.make();
        try {
            WordDocument::fromTemplate(path);
            ADD_FAILURE() << "no error";
        } catch (const DocumentError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

TEST(WordDocument, UnwritableOutputFolderLeavesNothingBehind)
{
    TempFolder folder;
    WordDocument doc = WordDocument::fromTemplate(writeTemplate(folder.path() / "t.dotx", kSummary));
    writeBytes(folder.path() / "file", "in the way");
    try {
        // A regular file stands where a folder must go, so the output folder cannot be created.
        doc.saveAs(folder.path() / "file" / "out", "GA");
        FAIL() << "no error";
    } catch (const DocumentError& e) {
        EXPECT_EQ(e.kind(), DocumentError::Kind::OutputFolder) << e.what();
    }
    if (::geteuid() != 0) { // permission bits do not stop root
        const auto locked = folder.path() / "locked";
        std::filesystem::create_directories(locked);
        // Owner read and execute only: the folder exists, but nothing can be written into it.
        std::filesystem::permissions(locked,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(doc.saveAs(locked, "GA"), DocumentError);
        // The failed save leaves no partial or temporary file behind.
        EXPECT_TRUE(std::filesystem::is_empty(locked));
        // Full permissions are restored so the folder can be removed afterwards.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
    EXPECT_EQ(folder.fileNames(), (std::vector<std::string>{"file", "t.dotx"}));
}

TEST(DocumentLayer, CanStartOnlyWithReadableTemplatesAndWritableOutput)
{
    TempFolder folder;
    writeBytes(folder.path() / "file", "in the way");
    const auto templates = folder.path() / "templates";
    std::filesystem::create_directories(templates);
    struct Case {
        std::filesystem::path templates;
        std::filesystem::path output;
        const char* reasonStart; // empty when the layer can start
    };
    // clang-format off
    const Case cases[] = {
        {templates,                      folder.path() / "out" / "new", ""},
        {folder.path() / "none",         folder.path() / "out",         "The templates folder "},
        {folder.path() / "file",         folder.path() / "out",         "The templates folder "},
        {templates,                      folder.path() / "file" / "x",  "The output folder "},
        {templates,                      folder.path() / "file",        "The output folder "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templates.string() + " / " + c.output.string());
        const LayerStatus status = checkDocumentLayer(c.templates, c.output);
        // rfind at position 0 tests whether the reason starts with reasonStart. An empty start
        // matches any reason, so for the good case canStart alone decides.
        EXPECT_EQ(status.canStart, std::string(c.reasonStart).empty());
        EXPECT_EQ(status.reason.rfind(c.reasonStart, 0), 0U) << status.reason;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "out" / "new")) << "the write probe is removed";
}

TEST(DocumentLayer, FoldersFromEnvironmentSettingAndHome)
{
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv output("ARDELVEXA_OUTPUT_DIR", nullptr);
        // With no variable and no setting, output goes to Documents/ArdelVexa under HOME; a
        // setting is used as given.
        EXPECT_EQ(outputFolder(), "/home/someone/Documents/ArdelVexa");
        EXPECT_EQ(outputFolder("/srv/drawings"), "/srv/drawings");
    }
    {
        ScopedEnv output("ARDELVEXA_OUTPUT_DIR", "/tmp/ga-out");
        EXPECT_EQ(outputFolder("/srv/drawings"), "/tmp/ga-out") << "the environment wins over the setting";
    }
    {
        ScopedEnv templates("ARDELVEXA_TEMPLATES_DIR", nullptr);
        // Without the variable, the templates folder is "templates" in the folder that holds the
        // engine library.
        EXPECT_EQ(templatesFolder().filename(), "templates");
        EXPECT_TRUE(std::filesystem::exists(templatesFolder().parent_path() / "libVexaEngine.so"))
            << "beside the engine library: " << templatesFolder();
    }
    ScopedEnv templates("ARDELVEXA_TEMPLATES_DIR", "/opt/t");
    EXPECT_EQ(templatesFolder(), "/opt/t");
}

TEST(DocumentLayer, ShowSaysWhereTheDocumentIsWhenItCannotOpenIt)
{
    TempFolder folder;
    const auto document = folder.path() / "GA.docx";
    {
        ScopedEnv noOpen("ARDELVEXA_NO_OPEN", "1");
        // With ARDELVEXA_NO_OPEN set, nothing is opened and the message only says where the
        // document was saved.
        const ShowResult shown = showDocument(document);
        EXPECT_FALSE(shown.opened);
        EXPECT_EQ(shown.message, "The document was saved as " + document.string() + ".");
    }
    ScopedEnv noOpen("ARDELVEXA_NO_OPEN", nullptr);
    // PATH holds only an empty temporary folder, so no program that opens documents is found, and
    // the message says so before giving the saved path.
    ScopedEnv path("PATH", folder.path().c_str()); // no opener to be found
    const ShowResult shown = showDocument(document);
    EXPECT_FALSE(shown.opened);
    EXPECT_EQ(shown.message,
              "No application could show the document. The document was saved as " + document.string() + ".");
}
