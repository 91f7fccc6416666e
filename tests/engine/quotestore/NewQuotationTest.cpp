/*
 * Tests for raising a new quotation. createQuotation writes an order, a Quotation row and the
 * order's parties, and adds any company it does not find to the contact directory. SetUp adds
 * company ACC1 with one contact and order 600/24017, and marks the orders as owned in QSettings.
 * TearDown removes that settings group so the setting does not carry into later tests. Each test
 * then checks numbering, ownership, a refused request that writes nothing, or two engineers
 * raising quotations at the same time.
 */
#include "engine/quotestore/NewQuotation.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/Customer.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QSettings>

#include <set>
#include <thread>

namespace vexa::test {

namespace {

// A fixed day passed to every call, so the raised date reads back as known text.
const QDate kToday(2026, 12, 12);

class NewQuotationTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (!IsSkipped()) {
            addCompany(QStringLiteral("ACC1"), QStringLiteral("Acme Air"), QStringLiteral("Ann Lee"));
            // The new order must number from this one: key 601, quotation 24018.
            addOrder(600, 24017);
            setOwned(true);
        }
    }

    void TearDown() override
    {
        // The settings are removed before the base teardown, because QSettings outlives the test
        // database.
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa")).remove(QStringLiteral("Orders"));
        StoreTest::TearDown();
    }

    static void setOwned(bool owned)
    {
        // The application's own settings store, read under the Orders group.
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"))
            .setValue(QStringLiteral("Orders/Owned"), owned);
    }

    int count(const char* table)
    {
        // Table names, including the cross-database ones, are spliced into the statement text.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }
};

TEST_P(NewQuotationTest, OnlyAStoreThatOwnsItsOrdersRaisesQuotations)
{
    // Ownership is turned off before the request is made.
    setOwned(false);
    // The embedded store always owns its orders; a server only by its setting.
    EXPECT_EQ(store::ordersOwned(m_definition), onSqlite());
    // Only a project: no parties and no user name.
    const store::NewQuotationRequest request{QStringLiteral("Library"), {}, {}};
    if (onSqlite()) {
        EXPECT_NO_THROW(store::createQuotation(m_definition, request, kToday));
    } else {
        EXPECT_THROW(store::createQuotation(m_definition, request, kToday), StoreError);
        // The refused request leaves the single order and writes no Quotation row.
        EXPECT_EQ(count("ArdelQuoteProg..quoteord"), 1);
        EXPECT_EQ(count("Quotation"), 0);
    }
}

TEST_P(NewQuotationTest, TheNewOrderTakesTheNextNumbersAndOpensAsAQuotation)
{
    // The project is trimmed on saving. The three parties are an existing account with its
    // contact, a company new to the directory, and "ACME AIR", which matches Acme Air without
    // regard to case. Only Brand New Ltd is added, so addedAccounts holds one entry. Cy Young
    // joins ACC1 as a contact.
    const store::NewQuotation created =
        store::createQuotation(m_definition,
                               {QStringLiteral("  Civic Centre  "),
                                {{QStringLiteral("ACC1"), {}, QStringLiteral("Ann Lee")},
                                 {{}, QStringLiteral("Brand New Ltd"), QStringLiteral("Bo Diaz")},
                                 {{}, QStringLiteral("ACME AIR"), QStringLiteral("Cy Young")}},
                                QStringLiteral("J. Smith")},
                               kToday);
    EXPECT_EQ(created.uniqueKey, 601);
    EXPECT_EQ(created.quoteNumber, 24018);
    ASSERT_EQ(created.addedAccounts.size(), 1);
    // The typed company already in the directory is not added twice; its new
    // contact joins its contacts.
    EXPECT_EQ(count("goldmine..contact1"), 2);
    EXPECT_EQ(scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM goldmine..contsupp WHERE AccountNo = 'ACC1' AND Contact = "
                         "'Cy Young'"))
                  .toInt(),
              1);

    Quotation quotation(m_definition);
    quotation.setUniqueKey(created.uniqueKey);
    EXPECT_EQ(quotation.QuoteNumber(), 24018);
    EXPECT_EQ(quotation.ProjectRef(), "Civic Centre");
    EXPECT_EQ(quotation.DateQuoteRaised(), "12/12/2026");
    EXPECT_EQ(quotation.Username(), "J. Smith");
    EXPECT_EQ(quotation.NumberOfItems(), 0);
    EXPECT_EQ(count("Quotation"), 1);

    Customer customer(m_definition);
    customer.GetCustomer(created.quoteNumber, created.uniqueKey);
    // The parties come back in request order, the first named as the directory has it.
    ASSERT_EQ(customer.GetCustomerCount(), 3);
    EXPECT_EQ(customer.GetCustomers()[0], "Acme Air");
    EXPECT_EQ(customer.GetCustomers()[1], "Brand New Ltd");
    EXPECT_EQ(customer.GetAccount()[1], created.addedAccounts.front().toStdString());
    EXPECT_EQ(customer.GetContact()[2], "Cy Young");

    // A second quotation takes the next number, 24019.
    EXPECT_EQ(store::createQuotation(m_definition, {QStringLiteral("Next"), {}, {}}, kToday).quoteNumber,
              24019);
}

TEST_P(NewQuotationTest, ABadRequestWritesNothing)
{
    // These requests are refused: a blank project, an unknown account listed after a new company,
    // a party with only a contact name, and 15 parties. Because Fresh Co precedes the bad account,
    // the unchanged directory count shows that nothing is written before the request is refused.
    const std::vector<store::NewQuotationRequest> refused = {
        {QStringLiteral("   "), {}, {}},
        {QStringLiteral("Depot"),
         {{{}, QStringLiteral("Fresh Co"), {}}, {QStringLiteral("NOPE"), {}, {}}},
         {}},
        {QStringLiteral("Depot"), {{{}, {}, QStringLiteral("Nobody")}}, {}},
        {QStringLiteral("Depot"), std::vector<store::OrderParty>(15, {QStringLiteral("ACC1"), {}, {}}), {}},
    };
    for (const store::NewQuotationRequest& request : refused) {
        EXPECT_THROW(store::createQuotation(m_definition, request, kToday), StoreError)
            << request.project.toStdString();
    }
    EXPECT_EQ(count("ArdelQuoteProg..quoteord"), 1);
    EXPECT_EQ(count("goldmine..contact1"), 1);
    EXPECT_EQ(count("Quotation"), 0);
}

TEST_P(NewQuotationTest, TwoEngineersRaisingAtOnceGetDistinctNumbers)
{
    // Two threads each raise 8 quotations on the same store.
    constexpr int kEach = 8;
    std::vector<int32_t> numbers[2];
    std::vector<std::thread> engineers;
    for (auto& taken : numbers) {
        engineers.emplace_back([this, &taken] {
            for (int index = 0; index < kEach; ++index) {
                taken.push_back(store::createQuotation(m_definition, {QStringLiteral("Rush"), {}, {}}, kToday)
                                    .quoteNumber);
            }
        });
    }
    for (std::thread& engineer : engineers) {
        engineer.join();
    }
    std::set<int32_t> distinct(numbers[0].begin(), numbers[0].end());
    distinct.insert(numbers[1].begin(), numbers[1].end());
    // 16 distinct numbers, starting at 24018, and 16 rows mean no number was handed out twice.
    EXPECT_EQ(distinct.size(), 2U * kEach);
    EXPECT_EQ(*distinct.begin(), 24018);
    EXPECT_EQ(count("Quotation"), 2 * kEach);
}

INSTANTIATE_TEST_SUITE_P(Backends, NewQuotationTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
