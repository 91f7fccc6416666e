/*
 * Tests for duplicating an item inside one quotation and copying items from one quotation to
 * another, run once on SQLite and once on PostgreSQL. SetUp registers two orders, gives the source
 * quotation three sample items marked AHU-1 to AHU-3 and gives the target one sample item. Each
 * test then calls the store functions directly and reads the results back through loadLiveItems. A
 * copy's design is compared with its original property by property, using the shared
 * itemProperties table.
 */
#include "engine/quotestore/ItemCopies.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <set>
#include <thread>

namespace vexa::test {

namespace {

// Each key is always passed together with its own quotation number; the store matches items on
// both.
constexpr int32_t kFromKey = 81001;
constexpr int32_t kFromNumber = 25001;
constexpr int32_t kToKey = 81002;
constexpr int32_t kToNumber = 25002;

class ItemCopiesTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // A skipped backend has no database to write to, so nothing below may run.
        if (IsSkipped()) {
            return;
        }
        addOrder(kFromKey, kFromNumber);
        addOrder(kToKey, kToNumber);
        m_from = std::make_unique<Quotation>(m_definition);
        m_from->setUniqueKey(kFromKey);
        m_to = std::make_unique<Quotation>(m_definition);
        m_to->setUniqueKey(kToKey);
        // The marks AHU-1 to AHU-3 let the tests tell the source items apart after copying.
        for (int index = 0; index < 3; ++index) {
            auto item = std::make_shared<Item>(sampleItem());
            item->setMark("AHU-" + std::to_string(index + 1));
            m_from->addItem(item);
        }
        // The target already holds one item, so copies into it must start at number 2.
        m_to->addItem(std::make_shared<Item>(sampleItem()));
    }

    // Every property of the copy as the original's, but the number and mark.
    static void expectSameDesign(const Item& copy, const Item& original)
    {
        for (const PropertyCase& property : itemProperties()) {
            const std::string name = property.name;
            // The copy gets a new number and, from duplicateItem, a suffixed mark, and ID follows
            // the number, so these three properties differ by design.
            if (name != "ID" && name != "ItemNo" && name != "Mark") {
                EXPECT_EQ(property.read(copy), property.read(original)) << name;
            }
        }
    }

    std::vector<Item> live(int32_t key, int32_t number)
    {
        // Deleted items are left out, so positions in the result are not item numbers.
        return store::loadLiveItems(m_definition, key, number);
    }

    std::unique_ptr<Quotation> m_from;
    std::unique_ptr<Quotation> m_to;
};

// Item 3 is deleted first, yet the duplicate of item 2 takes 4: the next number follows NoOfItems
// (3), not the live rows. The live items are then 1, 2 and 4, so items[2] is the copy and items[1]
// its original.
TEST_P(ItemCopiesTest, ADuplicateKeepsTheDesignUnderTheNextNumber)
{
    store::markItemDeleted(m_definition, kFromKey, kFromNumber, 3);
    EXPECT_EQ(store::duplicateItem(m_definition, kFromKey, kFromNumber, 2), 4);
    const std::vector<Item> items = live(kFromKey, kFromNumber);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[2].ItemNo(), 4);
    EXPECT_EQ(items[2].Mark(), "AHU-2 (copy)");
    expectSameDesign(items[2], items[1]);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ?"), {kFromKey}).toInt(),
        4);

    // A deleted item is not offered for copying.
    EXPECT_THROW(store::duplicateItem(m_definition, kFromKey, kFromNumber, 3), StoreError);
}

// The copies take the target's next numbers in the order requested: {3, 1} becomes 2 and 3. Their
// marks stay unsuffixed, and the source keeps all three items.
TEST_P(ItemCopiesTest, CopiedItemsArriveTogetherWithFreshNumbers)
{
    EXPECT_EQ(store::copyItems(m_definition, kFromKey, kFromNumber, {3, 1}, kToKey, kToNumber),
              (std::vector<int32_t>{2, 3}));
    const std::vector<Item> source = live(kFromKey, kFromNumber);
    const std::vector<Item> target = live(kToKey, kToNumber);
    ASSERT_EQ(target.size(), 3U);
    EXPECT_EQ(target[1].Mark(), "AHU-3");
    EXPECT_EQ(target[2].Mark(), "AHU-1");
    expectSameDesign(target[1], source[2]);
    expectSameDesign(target[2], source[0]);
    EXPECT_EQ(source.size(), 3U);
}

TEST_P(ItemCopiesTest, OneMissingItemCopiesNothing)
{
    // Item 9 does not exist, so copying item 1 alongside it must be refused as a whole; the target
    // keeps its single item and count.
    EXPECT_THROW(store::copyItems(m_definition, kFromKey, kFromNumber, {1, 9}, kToKey, kToNumber),
                 StoreError);
    EXPECT_EQ(live(kToKey, kToNumber).size(), 1U);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT NoOfItems FROM Quotation WHERE PrimaryKey = ?"), {kToKey}).toInt(), 1);
    // A key paired with a quotation number that is not its own is refused.
    EXPECT_THROW(store::copyItems(m_definition, kFromKey, kFromNumber, {1}, kToKey, kToNumber + 1),
                 StoreError);
}

// The main thread copies 2 items in each of 10 rounds while another thread adds 20 items to the
// same target. With the target's first item, that is 1 + 20 + 20 = 41 rows. 41 distinct numbers
// with 41 as the highest means none was taken twice and none skipped.
TEST_P(ItemCopiesTest, CopyingWhileAnotherEngineerAddsGivesDistinctNumbers)
{
    constexpr int kRounds = 10;
    std::thread adder([this] {
        Quotation other(m_definition);
        other.setUniqueKey(kToKey);
        for (int index = 0; index < kRounds * 2; ++index) {
            other.addItem(std::make_shared<Item>(sampleItem()));
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        store::copyItems(m_definition, kFromKey, kFromNumber, {1, 2}, kToKey, kToNumber);
    }
    adder.join();
    std::set<int32_t> numbers;
    for (const Item& item : live(kToKey, kToNumber)) {
        numbers.insert(item.ItemNo());
    }
    EXPECT_EQ(numbers.size(), 1U + 4 * kRounds);
    EXPECT_EQ(*numbers.rbegin(), 1 + 4 * kRounds);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemCopiesTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
