// The quotation document of a stored quotation, on SQLite and on PostgreSQL: the
// customer block, the items in their order, the totals and the sales contact, and
// the document made from them.

#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/common/NumberText.h"
#include "engine/costing/Cost.h"
#include "engine/ga/WordDocument.h"
#include "engine/quotedocs/QuoteDocument.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/Quotation.h"
#include "engine/state/EngineState.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"
#include "tests/support/WorkedExamples.h"

#include <QSettings>
#include <QTemporaryDir>

namespace vexa::test {

namespace {

// Runs on each backend named by the suite's parameter; SetUp gives every test order 7001,
// quotation number 12345, whose customer is company G0102 with its contact, so a Quotation keyed
// 7001 can read its customer block.
class QuoteFromStoreTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // When the base fixture has skipped the test, no rows are added.
        if (IsSkipped()) {
            return;
        }
        // The project reference is stored with spaces around it; the letter's header is expected
        // to carry it trimmed, "Marina Tower 4".
        addOrder(7001, 12345, QStringLiteral("  Marina Tower 4 "),
                 {QStringLiteral("G0102"), QStringLiteral("Faisal Al Khalifa")});
        // The empty last argument leaves the company's fax blank, which the first chosen-contact
        // case expects to print as an empty Fax.
        addCompany(QStringLiteral("G0102"), QStringLiteral("Gulf Breeze Air Conditioning Co. W.L.L."),
                   QStringLiteral("Faisal Al Khalifa"), QStringLiteral("+973 1755 0217"), QString());
    }

    // A copy of sampleItem with its mark, UK ex-works price and quantity set and made a
    // refrigerant item, shared so a Quotation can hold it.
    std::shared_ptr<Item> item(const std::string& mark, double price, int32_t qty)
    {
        auto made = std::make_shared<Item>(sampleItem());
        made->setMark(mark);
        made->setExWorksPrice_UK(price);
        made->setQty(qty);
        made->setOptHeatpipeType(Heatpipe::Refrigerant);
        return made;
    }
};

TEST_P(QuoteFromStoreTest, TheQuotationAsTheQuoteManagerShowsIt)
{
    // Items are added through one Quotation and read through a second one opened on the same key,
    // so the document input comes from what the store holds, not from objects still in memory.
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7001);
    quotation.setDiscount(5);
    quotation.setFreight(400);
    quotation.setDeliveryWeek(" 6 ");
    quotation.setUsername("Priya Menon");
    quotation.addItem(item("AHU-1", 1234.5, 2));
    quotation.addItem(item("AHU-2", 1000, 3));

    Quotation reopened(m_definition);
    reopened.setUniqueKey(7001);
    reopened.loadLiveItems();
    const auto input = quotefiles::quoteDocumentInput(reopened, quotedocs::QuoteType::Dubai, "");
    EXPECT_EQ(input.header.quoteNumber, 12345);
    EXPECT_EQ(input.header.projectRef, "Marina Tower 4");
    // The delivery week " 6 " comes back trimmed.
    EXPECT_EQ(input.header.deliveryWeek, "6");
    EXPECT_EQ(input.header.companyName, "Gulf Breeze Air Conditioning Co. W.L.L.");
    EXPECT_EQ(input.header.contactName, "Faisal Al Khalifa");
    EXPECT_EQ(input.header.telephone, "+973 1755 0217");
    EXPECT_EQ(input.header.addressLines[0], "1 High Street");
    EXPECT_EQ(input.header.addressLines[1], "Leeds");
    EXPECT_EQ(input.header.addressLines[2], "West Yorkshire");
    EXPECT_EQ(input.header.addressLines[3], "LS1 4AP");
    ASSERT_EQ(input.items.size(), 2U);
    EXPECT_EQ(input.items[0].Mark(), "AHU-1");
    // The second item added is numbered 2.
    EXPECT_EQ(input.items[1].ItemNo(), 2);
    // 2 x 1234.5 + 3 x 1000 = 5469; less 5 % = 5195.55, to 5196; duty 7 % of 5596.
    EXPECT_EQ(input.prices.exWorks, 5469);
    EXPECT_EQ(input.prices.netExWorks, 5196);
    EXPECT_EQ(input.prices.customsDuty, 392);
    // The total adds freight and duty to the net price: 5196 + 400 + 392 = 5988.
    EXPECT_EQ(input.prices.totalPrice, 5988);
    EXPECT_EQ(input.contact.displayName, "Priya Menon");
    EXPECT_EQ(
        quotefiles::quoteDocumentInput(reopened, quotedocs::QuoteType::Dubai, "nobody").contact.displayName,
        "Sales Office")
        << "a user name that matches none signs with the last contact";

    // The folder and the document saved in it are removed when output goes out of scope.
    QTemporaryDir output;
    const auto saved = quotedocs::saveQuoteDocument(quotedocs::buildQuoteDocument(input, VEXA_TEMPLATES_DIR),
                                                    output.path().toStdString(), input.header.quoteNumber);
    const ga::WordDocument doc = ga::WordDocument::fromTemplate(saved);
    // Quotation number 12345 prints as its last four digits.
    EXPECT_EQ(doc.bookmarkText("QuoteNumber"), "2345");
    EXPECT_EQ(doc.bookmarkText("AddressLine4"), "LS1 4AP");
    EXPECT_EQ(doc.bookmarkText("Mark2"), "AHU-2");
    // The pound sign is written as its UTF-8 bytes and the literal is split so the digits of 5988
    // are not read as more hex digits of the escape; the 5 is the quantities 2 + 3.
    EXPECT_EQ(doc.bookmarkText("Price"), "Total Supply Price for 5 Heat Pipe(s) is \xC2\xA3"
                                         "5988.00");
}

// The address as listed, one to six lines, on the letter's four lines: what does
// not fit goes on the last line, nothing is lost.
TEST(LetterAddressLines, WhatDoesNotFitGoesOnTheLastLine)
{
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::array<std::string, 4> printed;
    };
    // clang-format off
    const Case cases[] = {
        {"none",                {},                                                            {"", "", "", ""}},
        {"one",                 {"PO Box 5521"},                                               {"PO Box 5521", "", "", ""}},
        {"four fit",            {"1 High Street", "Leeds", "West Yorkshire", "LS1 4AP"},       {"1 High Street", "Leeds", "West Yorkshire", "LS1 4AP"}},
        {"county and postcode", {"Airedale House", "Kirkstall Road", "Birmingham", "West Midlands", "B1 2JT"},
                                {"Airedale House", "Kirkstall Road", "Birmingham", "West Midlands B1 2JT"}},
        {"six",                 {"Unit 7", "Canal Works", "Tyseley Lane", "Birmingham", "West Midlands", "B1 2JT"},
                                {"Unit 7", "Canal Works", "Tyseley Lane", "Birmingham West Midlands B1 2JT"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Worked from the cases: four lines or fewer print as listed, padded with empty lines;
        // five keep the first three and join the last two with a space; six keep the first three
        // and join the last three.
        EXPECT_EQ(quotefiles::letterAddressLines(c.listed), c.printed) << c.name;
    }
}

// The document made from the input, opened again to read its bookmarks.
ga::WordDocument madeDocument(const quotedocs::QuoteDocumentInput& input, const QTemporaryDir& output)
{
    // Builds the document, saves it under the input's quotation number in the given folder and
    // opens the saved file again, so only what was written is checked.
    return ga::WordDocument::fromTemplate(
        quotedocs::saveQuoteDocument(quotedocs::buildQuoteDocument(input, VEXA_TEMPLATES_DIR),
                                     output.path().toStdString(), input.header.quoteNumber));
}

// An order of two companies, the second one's slot contact with a telephone and
// fax of her own in the directory: the letter goes to the company and contact
// chosen, with the address and numbers that go with them.
TEST_P(QuoteFromStoreTest, TheLetterGoesToTheChosenCompanyAndContact)
{
    // Order 7002 lists two company and contact pairs, G0102 first and G0105 second.
    addOrder(7002, 12346, QStringLiteral("Doha Metro Depot"),
             {QStringLiteral("G0102"), QStringLiteral("Faisal Al Khalifa"), QStringLiteral("G0105"),
              QStringLiteral("Layla Haddad")});
    addCompany(QStringLiteral("G0105"), QStringLiteral("Al Noor Cooling Systems LLC"),
               QStringLiteral("Omar Saeed"), QStringLiteral("+971 4 111 2222"),
               QStringLiteral("+971 4 111 2223"));
    // G0105 gets an address of its own, so the first address line shows which company was chosen.
    exec(QStringLiteral(
             "UPDATE goldmine..contact1 SET ADDRESS1 = ?, CITY = ?, STATE = ?, ZIP = ? WHERE ACCOUNTNO = ?"),
         {QStringLiteral("PO Box 5521"), QStringLiteral("Dubai"), QString(), QString(),
          QStringLiteral("G0105")});
    // A directory row gives the slot contact her own telephone and no fax.
    exec(
        QStringLiteral("INSERT INTO goldmine..contsupp (AccountNo, Contact, PHONE, FAX) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("G0105"), QStringLiteral("Layla Haddad"), QStringLiteral("+971 50 333 4444"),
         QString()});
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7002);
    quotation.setUsername("Priya Menon");
    quotation.addItem(item("AHU-1", 1000, 1));

    struct Case {
        const char* name;
        // Company and contact positions; a contact of -1 keeps the company's own numbers.
        quotefiles::CustomerChoice choice;
        const char* company;
        const char* contact;
        const char* telephone;
        const char* fax;
        const char* firstLine;
    };
    // clang-format off
    const Case cases[] = {
        {"as the quotation opens",       {0, -1}, "Gulf Breeze Air Conditioning Co. W.L.L.", "Faisal Al Khalifa", "+973 1755 0217",   "",                "1 High Street"},
        {"second company, main numbers", {1, -1}, "Al Noor Cooling Systems LLC",             "Layla Haddad",      "+971 4 111 2222",  "+971 4 111 2223", "PO Box 5521"},
        {"second company, its contact",  {1, 1},  "Al Noor Cooling Systems LLC",             "Layla Haddad",      "+971 50 333 4444", "+971 4 111 2223", "PO Box 5521"},
    };
    // clang-format on
    QTemporaryDir output;
    // Worked from the cases: contact 1 of the second company swaps in her telephone, +971 50 333
    // 4444, while her empty fax leaves the company's +971 4 111 2223.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto input =
            quotefiles::quoteDocumentInput(quotation, quotedocs::QuoteType::Dubai, "", c.choice);
        const ga::WordDocument doc = madeDocument(input, output);
        EXPECT_EQ(doc.bookmarkText("CompanyName"), c.company);
        EXPECT_EQ(doc.bookmarkText("ContactName"), c.contact);
        EXPECT_EQ(doc.bookmarkText("Telephone"), c.telephone);
        EXPECT_EQ(doc.bookmarkText("Fax"), c.fax);
        EXPECT_EQ(doc.bookmarkText("AddressLine1"), c.firstLine);
        // The sales contact does not change with the customer chosen.
        EXPECT_EQ(doc.bookmarkText("Name"), "Priya Menon");
        EXPECT_EQ(doc.bookmarkText("Title"), "Sales Engineer");
    }

    // Company position 2 and contact position 2 of the first company are out of range; each must
    // throw CustomerChoiceError, whose message lists the choices, as "1 Al Noor Cooling Systems
    // LLC (Layla Haddad)" for the second pair.
    for (const quotefiles::CustomerChoice wrong :
         {quotefiles::CustomerChoice{2, -1}, quotefiles::CustomerChoice{0, 2}}) {
        try {
            quotefiles::quoteDocumentInput(quotation, quotedocs::QuoteType::Dubai, "", wrong);
            // Reached only if no error was thrown; the loop then goes on to the other choice.
            ADD_FAILURE() << "position " << wrong.company << "/" << wrong.contact << " accepted";
        } catch (const quotefiles::CustomerChoiceError& e) {
            EXPECT_NE(std::string(e.what()).find("1 Al Noor Cooling Systems LLC (Layla Haddad)"),
                      std::string::npos)
                << e.what();
        }
    }
}

// The refrigerant coil's air pressure drop comes from the engine through the saved
// item to the letter's row of its coil.
TEST_P(QuoteFromStoreTest, ARefrigerantItemPrintsTheCoilsAirPressureDrop)
{
    // The engine state is reset before the run so no earlier test's values feed the calculation,
    // and again once the item is stored, so the letter can only take the drop from the saved item.
    resetEngineState();
    Main main;
    worked::setSelectionExample(main);
    main.setHeatpipeType(Heatpipe::Refrigerant);
    main.setEvaporatingTemperature(7);
    main.InitiateMainCalculations();
    main.Cost().setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    main.Cost().InitiateCostingCalculations();
    // The drop the engine worked out, which the saved item and the letter must both give back.
    const float engineDrop_Pa = main.AirPressureDrop();
    ASSERT_GT(engineDrop_Pa, 0.0F);
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7001);
    // The item is made from the engine's current state, with mark AHU-R.
    quotation.addItem(std::make_shared<Item>(store::itemFromEngine("AHU-R", 1, false)));
    resetEngineState();

    Quotation reopened(m_definition);
    reopened.setUniqueKey(7001);
    reopened.loadLiveItems();
    ASSERT_EQ(reopened.Items().Count(), 1);
    // Both sides go through the same shortestText, so the check is that the float read back from
    // the store gives the same text the engine's value does.
    EXPECT_EQ(num::shortestText(reopened.Items().Item(1)->AirPressureDrop()),
              num::shortestText(engineDrop_Pa));
    QTemporaryDir output;
    const ga::WordDocument doc =
        madeDocument(quotefiles::quoteDocumentInput(reopened, quotedocs::QuoteType::Dubai, ""), output);
    // A33 holds place A's coil air pressure drop; A34 is expected as "7", the figure given to
    // setEvaporatingTemperature.
    EXPECT_EQ(doc.bookmarkText("A33"), num::shortestText(engineDrop_Pa));
    EXPECT_EQ(doc.bookmarkText("A34"), "7");
}

// A company with two street lines, a city, a county and a post code lists six
// lines; the letter prints all of them on its four, the post code included, for
// the live quotation and for each letter type.
TEST_P(QuoteFromStoreTest, TheLetterPrintsTheWholeAddressOnItsFourLines)
{
    // G0102's address now fills five columns, more lines than the letter's four.
    exec(QStringLiteral(
             "UPDATE goldmine..contact1 SET ADDRESS1 = ?, ADDRESS2 = ?, CITY = ?, STATE = ?, ZIP = ? "
             "WHERE ACCOUNTNO = ?"),
         {QStringLiteral("Unit 7, Canal Works"), QStringLiteral("Tyseley Lane"), QStringLiteral("Birmingham"),
          QStringLiteral("West Midlands"), QStringLiteral("B1 2JT"), QStringLiteral("G0102")});
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7001);
    quotation.addItem(item("AHU-1", 1000, 1));
    QTemporaryDir output;
    // Both letter types must print the address the same way, the county and post code sharing the
    // last line.
    for (const auto type : {quotedocs::QuoteType::United_Kingdom, quotedocs::QuoteType::Dubai}) {
        const ga::WordDocument doc =
            madeDocument(quotefiles::quoteDocumentInput(quotation, type, ""), output);
        EXPECT_EQ(doc.bookmarkText("AddressLine1"), "Unit 7, Canal Works");
        EXPECT_EQ(doc.bookmarkText("AddressLine2"), "Tyseley Lane");
        EXPECT_EQ(doc.bookmarkText("AddressLine3"), "Birmingham");
        EXPECT_EQ(doc.bookmarkText("AddressLine4"), "West Midlands B1 2JT");
    }
}

// The letter names the company an office has set in the settings, and the
// letter's own company when none is set.
TEST_P(QuoteFromStoreTest, TheLetterNamesTheCompanyOfTheSettings)
{
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7001);
    quotation.addItem(item("AHU-1", 1000, 1));
    QTemporaryDir output;
    const auto uk = quotedocs::QuoteType::United_Kingdom;
    // With no Company settings the office name falls back to the letter's own company.
    EXPECT_EQ(
        madeDocument(quotefiles::quoteDocumentInput(quotation, uk, ""), output).bookmarkText("OfficeName"),
        "Ardel Vexa Ltd");
    {
        // Written in an inner scope so this QSettings object is destroyed, and its values written
        // out, before the document is made.
        QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
        // The spaces around the name and the trailing newline of the address are there to be
        // trimmed: the expected office block drops both and adds a "Tel" line after the address.
        settings.setValue(QStringLiteral("Company/Name"), QStringLiteral(" Northern Coil Sales Ltd "));
        settings.setValue(QStringLiteral("Company/Address"), QStringLiteral("2 Dock Street\nHull HU1 3AA\n"));
        settings.setValue(QStringLiteral("Company/Telephone"), QStringLiteral("01482 000 111"));
    }
    const ga::WordDocument doc = madeDocument(quotefiles::quoteDocumentInput(quotation, uk, ""), output);
    // The Company group is removed straight after the build, before any expectation, so later
    // tests see no office settings.
    QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa")).remove(QStringLiteral("Company"));
    EXPECT_EQ(doc.bookmarkText("OfficeName"), "Northern Coil Sales Ltd");
    EXPECT_EQ(doc.bookmarkText("OfficeAddress"), "2 Dock Street\nHull HU1 3AA\nTel 01482 000 111");
    EXPECT_EQ(doc.bookmarkText("OfficeSignature"), "Northern Coil Sales Ltd");
}

// Every test of the fixture runs once on SQLite and once on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, QuoteFromStoreTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
