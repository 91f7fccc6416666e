// The quotation document of a stored quotation, on SQLite and on PostgreSQL: the
// customer block, the items in their order, the totals and the sales contact, and
// the document made from them.

#include "app/quotedocs/QuoteFromStore.h"
#include "engine/ga/WordDocument.h"
#include "engine/quotedocs/QuoteDocument.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QTemporaryDir>

namespace vexa::test {

namespace {

// Each test runs on a fresh store of the backend named by the suite parameter.
class QuoteFromStoreTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // When the base fixture skipped the run, no order or company is added.
        if (IsSkipped()) {
            return;
        }
        // The project reference is padded with blanks, so the test below checks that the document
        // trims it to "Marina Tower 4".
        addOrder(7001, 12345, QStringLiteral("  Marina Tower 4 "),
                 {QStringLiteral("G0102"), QStringLiteral("Faisal Al Khalifa")});
        addCompany(QStringLiteral("G0102"), QStringLiteral("Gulf Breeze Air Conditioning Co. W.L.L."),
                   QStringLiteral("Faisal Al Khalifa"), QStringLiteral("+973 1755 0217"), QString());
    }

    std::shared_ptr<Item> item(const std::string& mark, double price, int32_t qty)
    {
        // A copy of the sample item with its mark, UK ex-works price and quantity replaced and its
        // unit type set to Refrigerant.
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
    Quotation quotation(m_definition);
    quotation.setUniqueKey(7001);
    quotation.setDiscount(5);
    quotation.setFreight(400);
    quotation.setDeliveryWeek(" 6 ");
    quotation.setUsername("Priya Menon");
    quotation.addItem(item("AHU-1", 1234.5, 2));
    quotation.addItem(item("AHU-2", 1000, 3));

    // A second quotation on key 7001 loads the stored live items, so the document input comes from
    // what the store holds rather than from the quotation that wrote it.
    Quotation reopened(m_definition);
    reopened.setUniqueKey(7001);
    reopened.loadLiveItems();
    const auto input = app::quoteDocumentInput(reopened, quotedocs::QuoteType::Dubai, "");
    EXPECT_EQ(input.header.quoteNumber, 12345);
    EXPECT_EQ(input.header.projectRef, "Marina Tower 4");
    EXPECT_EQ(input.header.deliveryWeek, "6");
    EXPECT_EQ(input.header.companyName, "Gulf Breeze Air Conditioning Co. W.L.L.");
    EXPECT_EQ(input.header.contactName, "Faisal Al Khalifa");
    EXPECT_EQ(input.header.telephone, "+973 1755 0217");
    EXPECT_EQ(input.header.addressLines[0], "1 High Street");
    EXPECT_EQ(input.header.addressLines[1], "Leeds");
    EXPECT_EQ(input.header.addressLines[2], "West Yorkshire");
    EXPECT_EQ(input.header.addressLines[3], "LS1 4AP");
    ASSERT_EQ(input.items.size(), 2U);
    EXPECT_EQ(input.items[0].Mark, "AHU-1");
    EXPECT_EQ(input.items[1].ItemNo, 2);
    // 2 x 1234.5 + 3 x 1000 = 5469; less 5 % = 5195.55, to 5196; duty 7 % of 5596.
    EXPECT_EQ(input.prices.exWorks, 5469);
    EXPECT_EQ(input.prices.netExWorks, 5196);
    EXPECT_EQ(input.prices.customsDuty, 392);
    // Total is net 5196 + duty 392 + freight 400 = 5988.
    EXPECT_EQ(input.prices.totalPrice, 5988);
    EXPECT_EQ(input.contact.displayName, "Priya Menon");
    EXPECT_EQ(app::quoteDocumentInput(reopened, quotedocs::QuoteType::Dubai, "nobody").contact.displayName,
              "Sales Office")
        << "a user name that matches none signs with the last contact";

    QTemporaryDir output;
    const auto saved = quotedocs::saveQuoteDocument(quotedocs::buildQuoteDocument(input, VEXA_TEMPLATES_DIR),
                                                    output.path().toStdString(), input.header.quoteNumber);
    const ga::WordDocument doc = ga::WordDocument::fromTemplate(saved);
    // The document shows the quotation number 12345 as 2345.
    EXPECT_EQ(doc.bookmarkText("QuoteNumber"), "2345");
    EXPECT_EQ(doc.bookmarkText("AddressLine4"), "LS1 4AP");
    EXPECT_EQ(doc.bookmarkText("Mark2"), "AHU-2");
    // The literal is split so that the hex escape ends before "5988.00"; otherwise its leading
    // digit would be read as part of the escape.
    EXPECT_EQ(doc.bookmarkText("Price"), "Total Supply Price for 5 Heat Pipe(s) is \xC2\xA3"
                                         "5988.00");
}

// Each test case runs once on SQLite and once on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, QuoteFromStoreTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
