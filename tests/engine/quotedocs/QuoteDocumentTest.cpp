// The quotation document as saved: header, sales contact, prices, the bookmarks
// of each item kind, continuation pages, and the refusals and failures.

#include "tests/engine/quotedocs/QuoteFixture.h"

#include "engine/ga/WordDocument.h"
#include "engine/quotedocs/QuoteDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace vexa;
using namespace vexa::quotedocs;
using namespace vexa::quotedocs::test;
using ga::test::TempFolder;

namespace {

// The templates folder comes from the VEXA_TEMPLATES_DIR macro; every document built here reads
// its templates from it, except where a test passes its own folder.
const std::filesystem::path kTemplates = VEXA_TEMPLATES_DIR;

// Each test gets a fresh TempFolder for output, so saved names and the files left behind can be
// checked per test.
class QuoteDocumentTest : public ::testing::Test {
protected:
    std::filesystem::path make(const QuoteDocumentInput& input)
    {
        const ga::WordDocument doc = buildQuoteDocument(input, kTemplates);
        // The file is named after the quote number and the saved path is returned, so checks read
        // the document as it was written to disk.
        return saveQuoteDocument(doc, m_output.path(), input.header.quoteNumber);
    }
    // Reopens the saved .docx with fromTemplate and reads one bookmark's text from it.
    static std::string bookmark(const std::filesystem::path& docx, const std::string& name)
    {
        return ga::WordDocument::fromTemplate(docx).bookmarkText(name);
    }
    // Runs make and returns the kind and message of the QuoteDocumentError it throws. If make
    // succeeds, the test is failed with ADD_FAILURE and Kind::Save is returned. Exceptions of
    // other types are not caught.
    QuoteDocumentError::Kind refusal(const QuoteDocumentInput& input, std::string& message)
    {
        try {
            make(input);
        } catch (const QuoteDocumentError& e) {
            message = e.what();
            return e.kind();
        }
        ADD_FAILURE() << "no refusal";
        return QuoteDocumentError::Kind::Save;
    }
    TempFolder m_output;
};

} // namespace

TEST_F(QuoteDocumentTest, HeaderContactAndPricesOfADubaiQuotation)
{
    // sampleQuotation numbers the quotation 7 and sets a 5% discount, so the summary has the
    // Special Discount and Net Ex-works rows. The quantities 2 and 3 give the 5 in the price
    // sentence.
    QuoteDocumentInput input = sampleQuotation(QuoteType::Dubai, Heatpipe::Chilled_Water, 2);
    input.items[0].setQty(2);
    input.items[1].setQty(3);
    const auto docx = make(input);
    EXPECT_EQ(docx.filename(), "Quotation 0007.docx");
    EXPECT_EQ(bookmark(docx, "QuoteNumber"), "0007");
    EXPECT_EQ(bookmark(docx, "CompanyName"), "Gulf Air Systems LLC");
    EXPECT_EQ(bookmark(docx, "AddressLine4"), "United Arab Emirates");
    EXPECT_EQ(bookmark(docx, "DeliveryWeek"), "6");
    // Only the length of the date is pinned: ten characters.
    EXPECT_EQ(bookmark(docx, "Date").size(), 10u);
    EXPECT_EQ(bookmark(docx, "Name"), "Priya Menon");
    EXPECT_EQ(bookmark(docx, "Email"), "Email: p.menon@ardelvexa.ae");
    // An rfind from position 0 is a starts-with test, so the sentence must begin this way; the
    // amount after it is not checked.
    EXPECT_EQ(bookmark(docx, "Price").rfind("Total Supply Price for 5 Heat Pipe(s) is \xC2\xA3", 0), 0u);

    pugi::xml_document doc;
    ga::test::parsePart(doc, docx, "word/document.xml");
    // The summary is found as the table whose first row's first cell reads Unit Reference. The
    // path starts with //, so tables at any depth are searched.
    const pugi::xpath_node summary = doc.select_node("//w:tbl[w:tr[1]/w:tc[1]//w:t='Unit Reference']");
    ASSERT_TRUE(summary);
    // Ten rows: the heading, two items and seven lines below them. Saving the same number again
    // into the same folder adds (2) to the file name instead of overwriting the first file.
    EXPECT_EQ(summary.node().select_nodes("w:tr").size(), 3u + 7u)
        << "heading, 2 items, 7 lines with discount";
    // A second quotation of the same number gets a new name.
    EXPECT_EQ(make(input).filename(), "Quotation 0007 (2).docx");
}

TEST_F(QuoteDocumentTest, QuoteNumberKeepsItsLastFourDigits)
{
    // Only the last four digits are kept, and short numbers are padded with zeros: 12345 gives
    // 2345, 7 gives 0007 and 0 gives 0000.
    EXPECT_EQ(quoteNumberText(7), "0007");
    EXPECT_EQ(quoteNumberText(12345), "2345");
    EXPECT_EQ(quoteNumberText(0), "0000");
}

TEST_F(QuoteDocumentTest, ADocumentOfARevisionNamesItInTheQuoteNumberAndTheFileName)
{
    for (const QuoteType type : {QuoteType::Dubai, QuoteType::United_Kingdom}) {
        QuoteDocumentInput input = sampleQuotation(type, Heatpipe::Chilled_Water, 1);
        input.header.quoteNumber = 4017;
        input.header.revision = "B";
        const ga::WordDocument doc = buildQuoteDocument(input, kTemplates);
        // Both kinds save the same number and revision into one folder, so the second file gets a
        // suffix; that is why the stem is checked only for how it starts.
        const auto docx = saveQuoteDocument(doc, m_output.path(), 4017, "B");
        EXPECT_EQ(bookmark(docx, "QuoteNumber"), "4017 Rev B");
        EXPECT_EQ(docx.stem().string().rfind("Quotation 4017 Rev B", 0), 0u) << docx;
    }
    EXPECT_EQ(quoteNumberText(4017, ""), "4017") << "the live quotation keeps the plain number";
    // The four-digit cut comes before the revision is added: 14017 with AA gives 4017 Rev AA.
    EXPECT_EQ(quoteNumberText(14017, "AA"), "4017 Rev AA");
}

TEST_F(QuoteDocumentTest, AUnitedKingdomQuotationWritesHeaderAndItemsOnly)
{
    // A United Kingdom quotation has no Summary and no Name bookmark, so neither a price summary
    // nor a sales contact is written.
    const auto docx = make(sampleQuotation(QuoteType::United_Kingdom, Heatpipe::Refrigerant, 1));
    const ga::WordDocument doc = ga::WordDocument::fromTemplate(docx);
    EXPECT_FALSE(doc.hasBookmark("Summary"));
    EXPECT_FALSE(doc.hasBookmark("Name"));
    EXPECT_EQ(doc.bookmarkText("ProjectRef"), "Marina Tower 4");
    EXPECT_EQ(doc.bookmarkText("CoilLabel34"), "Evaporating temperature");
    // The literal is split after the escape because C is a hex digit and would otherwise be read
    // into it.
    EXPECT_EQ(doc.bookmarkText("CoilUnit34"), "\xC2\xB0"
                                              "C");
    // The refrigerant coil rows stop at 36.
    EXPECT_FALSE(doc.hasBookmark("CoilLabel37")) << "the refrigerant coil has no eighth row";
    EXPECT_EQ(doc.bookmarkText("A34"), "4.5");
}

// The letterhead and the signature name the company of the input: by default the
// letter's own, or the one an office has set.
TEST_F(QuoteDocumentTest, TheUnitedKingdomLetterNamesTheCompany)
{
    // The first document uses the input's company as sampleQuotation leaves it.
    QuoteDocumentInput input = sampleQuotation(QuoteType::United_Kingdom, Heatpipe::Heat_Pipe_Only, 1);
    {
        const ga::WordDocument doc = ga::WordDocument::fromTemplate(make(input));
        EXPECT_EQ(doc.bookmarkText("OfficeName"), "Ardel Vexa Ltd");
        EXPECT_EQ(doc.bookmarkText("OfficeAddress"), "Unit 4, Riverside Works\nHebden Road\nHalifax HX1 4QT\n"
                                                     "United Kingdom\nTel +44 (0)1422 300 400\n"
                                                     "sales@ardelvexa.co.uk");
        EXPECT_EQ(doc.bookmarkText("OfficeSignature"), "Ardel Vexa Ltd");
    }
    // A CompanyIdentity holds the name and the address lines, then the telephone, fax, e-mail and
    // web, in the order the block cases show. Empty fields leave no line, so the office address
    // here is just the two street lines.
    input.company = {"Northern Coil Sales Ltd", {"2 Dock Street", "Hull HU1 3AA"}, "", "", "", ""};
    // A new quote number gives the second document a file name of its own instead of a (2) suffix.
    input.header.quoteNumber = 8;
    const ga::WordDocument doc = ga::WordDocument::fromTemplate(make(input));
    EXPECT_EQ(doc.bookmarkText("OfficeName"), "Northern Coil Sales Ltd");
    EXPECT_EQ(doc.bookmarkText("OfficeAddress"), "2 Dock Street\nHull HU1 3AA") << "no empty Tel line";
    EXPECT_EQ(doc.bookmarkText("OfficeSignature"), "Northern Coil Sales Ltd");
}

// One company for the letter, the about box and the summary: the block the about
// box and the summary print names the letter's company, with at most four address
// lines and only the details there are.
TEST(CompanyIdentity, TheMakersBlockOfTheAboutBoxAndTheSummary)
{
    // The block is the name, the address lines, an empty line, and then a labelled line for each
    // contact field that is not empty. A five-line address is cut to four by joining the last two
    // lines with a space.
    struct Case {
        const char* name;
        CompanyIdentity company;
        std::vector<std::string> block;
    };
    // clang-format off
    const Case cases[] = {
        {"the letter's company", defaultCompanyIdentity(),
         {"Ardel Vexa Ltd", "Unit 4, Riverside Works", "Hebden Road", "Halifax HX1 4QT", "United Kingdom", "",
          "Tel: +44 (0)1422 300 400", "Fax: +44 (0)1422 300 401", "E-mail: sales@ardelvexa.co.uk", "Web: www.ardelvexa.co.uk"}},
        {"few details",          {"Coil Co", {"1 Road", "Town"}, "01 23", "", "", ""},
         {"Coil Co", "1 Road", "Town", "", "Tel: 01 23"}},
        {"a long address",       {"Coil Co", {"Unit 7", "Canal Works", "Tyseley Lane", "Birmingham", "B1 2JT"}, "", "", "a@b.c", ""},
         {"Coil Co", "Unit 7", "Canal Works", "Tyseley Lane", "Birmingham B1 2JT", "", "E-mail: a@b.c"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(companyAddressBlock(c.company), c.block) << c.name;
    }
}

// For each kind, the kept bookmarks must hold the given text and the left-out ones must be gone
// with their rows. Heat-pipe-only loses every coil row, the coil kinds lose orientation row 24,
// and refrigerant loses row 37 as well.
TEST_F(QuoteDocumentTest, TheUnitedKingdomScheduleShowsOnlyTheRowsOfItsItemKind)
{
    struct Case {
        Heatpipe kind;
        std::map<std::string, std::string> kept; // bookmark and its text
        std::vector<std::string> leftOut;        // bookmarks whose rows are gone
    };
    // clang-format off
    const Case cases[] = {
        {Heatpipe::Heat_Pipe_Only, {{"A24", "Vertical"}, {"A29", "98"}},
                                   {"CoilHeading", "CoilLabel30", "CoilUnit33", "CoilLabel37", "A30", "E37"}},
        {Heatpipe::Chilled_Water,  {{"CoilLabel30", "Fin type"}, {"CoilLabel37", "Connection size"}, {"A37", "2\" BSP"}},
                                   {"A24", "E24"}},
        {Heatpipe::Refrigerant,    {{"CoilLabel33", "Air pressure drop"}, {"CoilLabel36", "Outlet connection"}},
                                   {"CoilLabel37", "A37", "A24"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto docx = make(sampleQuotation(QuoteType::United_Kingdom, c.kind, 1));
        const ga::WordDocument doc = ga::WordDocument::fromTemplate(docx);
        for (const auto& [name, text] : c.kept) {
            EXPECT_EQ(doc.bookmarkText(name), text) << name;
        }
        for (const std::string& name : c.leftOut) {
            EXPECT_FALSE(doc.hasBookmark(name)) << name;
        }
        // The heading of the coil rows goes with them, and only then.
        pugi::xml_document xml;
        ga::test::parsePart(xml, docx, "word/document.xml");
        int coilHeadings = 0;
        for (const pugi::xpath_node p : xml.select_nodes("//w:p")) {
            coilHeadings += ga::test::paragraphText(p.node()) == "Cooling coil";
        }
        // Counts paragraphs reading exactly Cooling coil: one when the coil rows are kept, none
        // for heat-pipe-only.
        EXPECT_EQ(coilHeadings, c.kind == Heatpipe::Heat_Pipe_Only ? 0 : 1);
    }
    // The Dubai heat-pipe-only letter keeps its orientation row.
    EXPECT_EQ(
        ga::WordDocument::fromTemplate(make(sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, 1)))
            .bookmarkText("A24"),
        "Vertical");
}

// The quotation is Dubai with one item, so every value goes to place A and place B stays empty.
// Values come from sampleItem: fin types lose their padding spaces, and 27, 21.35 and 9 print as
// 27.0 /, 21.4 / and 09.0 /, with one decimal, two digits before the point and a trailing slash.
TEST_F(QuoteDocumentTest, ItemBookmarksOfEachKind)
{
    struct Case {
        Heatpipe kind;
        std::map<std::string, std::string> expected;
    };
    // clang-format off
    const Case cases[] = {
        {Heatpipe::Heat_Pipe_Only, {
            {"Item1", "1"}, {"Mark1", "AHU-1"}, {"A1", "1.25"}, {"A2", "770"}, {"A3", "1800"}, {"A4", "2.5"},
            {"A5", "Aluminium"}, {"A6", "12.3"}, {"A7", "0"}, {"A8", "11.9"}, {"A9", "27.0 /"}, {"A10", "19.5"},
            {"A11", "21.4 /"}, {"A13", "09.0 /"}, {"A14", "08.9"}, {"A16", "11.2"}, {"A17", "Louvre"},
            {"A18", "4"}, {"A19", "8"}, {"A29", "98"}, {"A20", "Stainless sheet"}, {"A21", "Straight"},
            {"A22", "Sloping Drainpan"}, {"A23", "Stainless Steel"}, {"A24", "Vertical"}, {"A25", "Yes"},
            {"A26", "1950 x 900 x 420"}, {"A27", "212"}, {"A28", "2"}, {"B1", ""}}},
        {Heatpipe::Chilled_Water, {
            {"A7", "45.6"}, {"A30", "Ripple"}, {"A31", "10"}, {"A32", "6"}, {"A33", "6"}, {"A34", "12"},
            {"A35", "143"}, {"A36", "35.5"}, {"A37", "2\" BSP"}, {"A20", "Stainless Steel"}, {"A21", "Combi"},
            {"A22", "Sloping Drainpan"}, {"A23", "Stainless Steel"}, {"A25", "No"}}},
        {Heatpipe::Refrigerant, {
            {"A33", "143"}, {"A34", "4.5"}, {"A35", "7/8\""}, {"A36", "1 3/8\""}, {"A21", "Combi"},
            {"A25", "Yes"}, {"A28", "2"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto docx = make(sampleQuotation(QuoteType::Dubai, c.kind, 1));
        const ga::WordDocument doc = ga::WordDocument::fromTemplate(docx);
        for (const auto& [name, text] : c.expected) {
            EXPECT_EQ(doc.bookmarkText(name), text) << name;
        }
    }
}

// Item 1 is a horseshoe, and item 2 a combination with galvanised casing. For both styles, rows 22
// to 25 print No Drainpan and n/a, even though sampleItem sets a sloping stainless drainpan on
// every item.
TEST_F(QuoteDocumentTest, HorseshoeAndOtherStylesOfAHeatPipeOnlyItem)
{
    QuoteDocumentInput input = sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, 2);
    input.items[0].setHeatpipeStyle(HeatpipeStyling::Horseshoe_Heatpipe);
    input.items[1].setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    input.items[1].setCasingMaterial(CasingMat::Galvanised);
    const ga::WordDocument doc = ga::WordDocument::fromTemplate(make(input));
    EXPECT_EQ(doc.bookmarkText("A21"), "Horseshoe");
    EXPECT_EQ(doc.bookmarkText("B21"), "") << "left as the template has it";
    EXPECT_EQ(doc.bookmarkText("B20"), "Galvanised sheet");
    for (const char* letter : {"A", "B"}) {
        EXPECT_EQ(doc.bookmarkText(std::string(letter) + "22"), "No Drainpan");
        EXPECT_EQ(doc.bookmarkText(std::string(letter) + "23"), "n/a");
        EXPECT_EQ(doc.bookmarkText(std::string(letter) + "24"), "n/a");
        EXPECT_EQ(doc.bookmarkText(std::string(letter) + "25"), "n/a");
    }
}

// Each schedule table holds five places, A to E, so n items need (n + 4) / 5 tables. Six items
// give 2 tables, with item 6 in place A and B to E empty, and 11 give 3. Both quotation types are
// checked.
TEST_F(QuoteDocumentTest, ContinuationPagesHoldFiveItemsEach)
{
    struct Case {
        int items;
        std::vector<std::vector<std::string>> itemNumbers; // per page, places A to E
    };
    // clang-format off
    const Case cases[] = {
        { 5, {{"1", "2", "3", "4", "5"}}},
        { 6, {{"1", "2", "3", "4", "5"}, {"6", "", "", "", ""}}},
        {10, {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}}},
        {11, {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"11", "", "", "", ""}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        for (QuoteType type : {QuoteType::Dubai, QuoteType::United_Kingdom}) {
            const auto docx = make(sampleQuotation(type, Heatpipe::Heat_Pipe_Only, c.items));
            const std::vector<Schedule> pages = schedules(docx);
            ASSERT_EQ(pages.size(), c.itemNumbers.size());
            for (size_t page = 0; page < pages.size(); ++page) {
                for (int place = 1; place <= 5; ++place) {
                    // Places count from 1. An empty number means the place is unused, and every
                    // row of it must then be blank.
                    const std::string& number = c.itemNumbers[page][static_cast<size_t>(place - 1)];
                    EXPECT_EQ(scheduleCell(pages[page], "Item", place), number) << page << " " << place;
                    // The item's data went to the letter of its place on that page.
                    EXPECT_EQ(scheduleCell(pages[page], "Air flow rate", place),
                              number.empty() ? "" : number + ".25");
                    EXPECT_EQ(scheduleCell(pages[page], "Unit reference", place),
                              number.empty() ? "" : "AHU-" + number);
                }
            }
            // Every schedule after the first starts with a paragraph beginning TECHNICAL SCHEDULE
            // (continued), so there is one fewer of these than there are schedules.
            int continued = 0;
            for (const std::string& p : bodyParagraphs(docx)) {
                continued += p.rfind("TECHNICAL SCHEDULE (continued)", 0) == 0;
            }
            EXPECT_EQ(continued, static_cast<int>(c.itemNumbers.size()) - 1);
            // Every schedule starts a page of its own: the letter's pages, then one per five items.
            pugi::xml_document doc;
            ga::test::parsePart(doc, docx, "word/document.xml");
            EXPECT_EQ(doc.select_nodes("//w:pageBreakBefore").size(), c.itemNumbers.size());
        }
    }
}

TEST_F(QuoteDocumentTest, ProgressCountsEveryItem)
{
    // The callback is called once per item, in order, with the number written so far, so seven
    // items give 1 to 7.
    std::vector<int> counts;
    buildQuoteDocument(sampleQuotation(QuoteType::Dubai, Heatpipe::Refrigerant, 7), kTemplates,
                       [&counts](int written) { counts.push_back(written); });
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(QuoteDocumentTest, RefusalsComeBeforeAnythingIsWritten)
{
    std::string message;
    // Each refusal throws before a file is saved: no items, one item of a different kind among
    // six, and 202 items against the limit of 201. An empty output folder afterwards shows nothing
    // was written.
    QuoteDocumentInput none = sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, 0);
    EXPECT_EQ(refusal(none, message), QuoteDocumentError::Kind::NoItems);
    EXPECT_EQ(message, "There are no items with this quote");

    QuoteDocumentInput mixed = sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, 6);
    mixed.items[5].setOptHeatpipeType(Heatpipe::Chilled_Water);
    EXPECT_EQ(refusal(mixed, message), QuoteDocumentError::Kind::MixedKinds);
    EXPECT_EQ(message, "Please make sure all items are of the same type");

    QuoteDocumentInput tooMany = sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, 202);
    EXPECT_EQ(refusal(tooMany, message), QuoteDocumentError::Kind::TooManyItems);
    EXPECT_EQ(message,
              "This quotation has 202 items; a quotation document holds at most 201. Split the items "
              "over more than one quotation.");
    EXPECT_TRUE(m_output.fileNames().empty());
}

TEST_F(QuoteDocumentTest, TwoHundredAndOneItemsAreTheMost)
{
    // 201 items fill 40 schedules of five and put item 201 alone in place A of the 41st.
    const auto docx = make(sampleQuotation(QuoteType::Dubai, Heatpipe::Refrigerant, kMostItems));
    const std::vector<Schedule> pages = schedules(docx);
    ASSERT_EQ(pages.size(), 41u);
    EXPECT_EQ(scheduleCell(pages.back(), "Item", 1), "201");
    EXPECT_EQ(scheduleCell(pages.back(), "Item", 2), "");
}

TEST_F(QuoteDocumentTest, AMissingTemplateOrBookmarkIsNamed)
{
    // An empty folder holds no templates, so the first build fails with a Template error naming
    // the file it looked for, here the Dubai chilled-water template.
    TempFolder templates;
    std::string message;
    try {
        buildQuoteDocument(sampleQuotation(QuoteType::Dubai, Heatpipe::Chilled_Water, 1), templates.path());
        ADD_FAILURE();
    } catch (const QuoteDocumentError& e) {
        EXPECT_EQ(e.kind(), QuoteDocumentError::Kind::Template);
        EXPECT_NE(std::string(e.what()).find("ChilledWaterQuoteDubai.dotx"), std::string::npos) << e.what();
    }

    // A continuation page without the eleventh item number's bookmark.
    std::filesystem::copy(kTemplates / "RefQuoteDubai.dotx", templates.path());
    // With the main refrigerant template in place, six items need a continuation page. Its
    // template here has only a Mark1 bookmark, so the build stops on the missing Item1, and the
    // message names both the template and the bookmark.
    ga::test::writeTemplate(
        templates.path() / "RefQuoteDubaiCont.dotx",
        "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"Mark1\"/><w:bookmarkEnd w:id=\"1\"/></w:p>");
    try {
        buildQuoteDocument(sampleQuotation(QuoteType::Dubai, Heatpipe::Refrigerant, 6), templates.path());
        ADD_FAILURE();
    } catch (const QuoteDocumentError& e) {
        EXPECT_EQ(e.kind(), QuoteDocumentError::Kind::Template);
        EXPECT_STREQ(e.what(), "The template RefQuoteDubaiCont.dotx has no bookmark Item1.");
    }
}

TEST_F(QuoteDocumentTest, ASaveThatFailsSaysWhereAndWhy)
{
    // A plain file named blocked sits where a folder would have to be, so saving into blocked/out
    // cannot succeed. The error must be of kind Save and quote that path.
    const std::filesystem::path blocked = m_output.path() / "blocked";
    {
        // The stream is a temporary closed at the end of this statement, so the file is on disk
        // before the build and the save.
        std::ofstream(blocked) << "a file where the folder should be";
    }
    const ga::WordDocument doc =
        buildQuoteDocument(sampleQuotation(QuoteType::Dubai, Heatpipe::Refrigerant, 1), kTemplates);
    try {
        saveQuoteDocument(doc, blocked / "out", 7);
        ADD_FAILURE();
    } catch (const QuoteDocumentError& e) {
        EXPECT_EQ(e.kind(), QuoteDocumentError::Kind::Save);
        EXPECT_NE(std::string(e.what()).find((blocked / "out").string()), std::string::npos) << e.what();
    }
    // Afterwards the folder holds only the blocking file, so the failed save left nothing behind.
    EXPECT_EQ(m_output.fileNames(), std::vector<std::string>{"blocked"});
}
