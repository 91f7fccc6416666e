/*
 * Checks that the quotation store refuses to write a row that another session changed after this
 * one read it, for item rows and for the quotation header, on each backend. SetUp adds an order
 * and opens a first Quotation holding one marked item. Each test then opens a second Quotation
 * over the same key, so both copies hold the same row versions. It writes through one copy and
 * expects the other to throw StaleRowError, whose reason names the history user set with
 * store::setHistoryUser. TearDown clears that user so later tests do not inherit it.
 */
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

constexpr int32_t kKey = 80411;
constexpr int32_t kQuoteNumber = 24041;

// Two engineers on one quotation: each with a Quotation of their own, as two
// programs have, and each write recorded under the engineer's name.
class RowVersionTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Data is only added when the fixture has not skipped the test, for example when its
        // backend is not available.
        if (!IsSkipped()) {
            addOrder(kKey, kQuoteNumber);
            m_first = opened();
            auto item = std::make_shared<Item>(sampleItem());
            item->setMark("AHU-1");
            m_first->addItem(item);
        }
    }

    void TearDown() override
    {
        store::setHistoryUser(QString());
        StoreTest::TearDown();
    }

    // Each call builds a fresh Quotation and loads its live items, so it reads the row versions as
    // they are now; a copy opened after a save sees that save.
    std::unique_ptr<Quotation> opened()
    {
        auto quotation = std::make_unique<Quotation>(m_definition);
        quotation->setUniqueKey(kKey);
        quotation->loadLiveItems();
        return quotation;
    }

    std::unique_ptr<Quotation> m_first;
};

TEST_P(RowVersionTest, SavingAnItemAnotherEngineerChangedIsRefusedNamingThem)
{
    std::unique_ptr<Quotation> second = opened();
    Item& mine = *m_first->Items().Item("1");
    Item& theirs = *second->Items().Item("1");

    store::setHistoryUser(QStringLiteral("Owen Blake"));
    theirs.setQty(6);
    // The second copy saves first, which moves the item row's version on; the first copy still
    // holds the version it read in SetUp.
    second->Items().Save(theirs, kKey, kQuoteNumber, false);

    store::setHistoryUser(QStringLiteral("Priya Sandhu"));
    mine.setQty(2);
    try {
        m_first->Items().Save(mine, kKey, kQuoteNumber, false);
        FAIL() << "a stale item was saved";
    } catch (const store::StaleRowError& e) {
        EXPECT_EQ(e.changedBy(), "Owen Blake");
        EXPECT_NE(e.reason().find("item 1 of quotation 24041 was changed by Owen Blake"), std::string::npos)
            << e.reason();
    }
    // The refused save changed nothing, so the stored quantity is still the 6 written by the other
    // session.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Qty FROM NewItem")).toInt(), 6);

    // Reloaded, the save goes through; saved again from the same object too.
    const std::unique_ptr<Quotation> reloaded = opened();
    Item& fresh = *reloaded->Items().Item("1");
    fresh.setQty(2);
    reloaded->Items().Save(fresh, kKey, kQuoteNumber, false);
    fresh.setQty(3);
    // A second save from the same object also succeeds, so a successful save must bring the
    // object's held version up to date.
    reloaded->Items().Save(fresh, kKey, kQuoteNumber, false);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Qty FROM NewItem")).toInt(), 3);

    // A mark written in between moves the row on as well.
    store::writeMark(m_definition, kKey, kQuoteNumber, 1, "AHU-1 west");
    // writeMark writes the row without going through this object, so the version `fresh` holds is
    // stale again.
    EXPECT_THROW(reloaded->Items().Save(fresh, kKey, kQuoteNumber, false), store::StaleRowError);
}

TEST_P(RowVersionTest, WritingAHeaderAnotherEngineerChangedIsRefusedNamingThem)
{
    std::unique_ptr<Quotation> second = opened();
    // These two writes move the header on, so the header that `second` read is now stale.
    m_first->setDiscount(5);
    m_first->setFreight(100);

    store::setHistoryUser(QStringLiteral("Owen Blake"));
    try {
        // setDiscount writes straight to the store, so the refusal is thrown from the setter
        // itself.
        second->setDiscount(10);
        FAIL() << "a stale header was written";
    } catch (const store::StaleRowError& e) {
        EXPECT_NE(e.reason().find("the header of quotation 24041 was changed by"), std::string::npos)
            << e.reason();
        // The reason lists what the other write changed, with the old and new value; the freight
        // set to 100 appears under the label Carriage, going from 0 to 100.
        EXPECT_NE(e.reason().find("Carriage: \"0\" -> \"100\""), std::string::npos) << e.reason();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Discount FROM Quotation")).toInt(), 5);
    // The refused write added no history row, so only the first copy's Discount change is
    // recorded.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory WHERE Field = 'Discount'")).toInt(),
              1);

    const std::unique_ptr<Quotation> reloaded = opened();
    reloaded->setDiscount(10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Discount FROM Quotation")).toInt(), 10);
}

} // namespace

// Every test in the suite runs once against SQLite and once against PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, RowVersionTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace vexa::test
