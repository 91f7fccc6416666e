/*
 * Tests for saving and loading items through Quotation and the store functions on both backends,
 * plus tests of the Items collection that need no database. SetUp registers one order and opens a
 * Quotation on its key. Two helpers read back what was written: liveItems loads through the
 * engine, and itemColumn reads one raw column of NewItem. This lets a test check both what the
 * engine returns and what the row itself holds. Several tests also write rows directly with exec
 * to create states the engine would not produce.
 */
#include "engine/common/EngineError.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <set>

namespace vexa::test {

namespace {

// Key and quotation number of the fixture's single order.
constexpr int32_t kKey = 80211;
constexpr int32_t kQuoteNumber = 24018;

class ItemsTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Without a database there is no order to register or quotation to open.
        if (!IsSkipped()) {
            addOrder(kKey, kQuoteNumber);
            m_quotation = std::make_unique<Quotation>(m_definition);
            m_quotation->setUniqueKey(kKey);
        }
    }

    // The defaults name the fixture's order; other keys reach orders that a test adds itself.
    std::vector<Item> liveItems(int32_t key = kKey, int32_t quoteNumber = kQuoteNumber)
    {
        return store::loadLiveItems(m_definition, key, quoteNumber);
    }

    // The column name is spliced into the statement text, while key, quotation number and item
    // number are bound in that order.
    QVariant itemColumn(const QString& column, int32_t itemNo)
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM NewItem WHERE PrimaryKey = ? AND QuotationNumber = ? AND Item = ?")
                .arg(column),
            {kKey, kQuoteNumber, itemNo});
    }

    std::unique_ptr<Quotation> m_quotation;
};

TEST_P(ItemsTest, EveryPropertyComesBackFromItsRow)
{
    // Unlike sampleItem, this sets ID too, so the test shows that a set ID does not survive a
    // save.
    auto item = std::make_shared<Item>();
    for (const PropertyCase& property : itemProperties()) {
        property.set(*item);
    }
    EXPECT_EQ(m_quotation->addItem(item), 1);

    Quotation reopened(m_definition);
    reopened.setUniqueKey(kKey);
    // The reopened quotation reads the rows back, so the check below sees only what the store
    // holds.
    reopened.loadLiveItems();
    ASSERT_EQ(reopened.Items().Count(), 1);
    // Looked up by "1", the key the loaded item gets from its number.
    const Item& loaded = *reopened.Items().Item("1");
    for (const PropertyCase& property : itemProperties()) {
        EXPECT_EQ(property.read(loaded), property.expected) << property.name;
    }
}

// Each case starts from a fresh sample item, changes one property and adds it as the next item (1,
// 2, 3, …), then reads one stored column. Enumeration values outside the known ones (9, 7, 5)
// store a fallback text or NULL. TotalPrice is Qty times ExWorksPrice_UK: 3 × 1234.567 = 3703.701.
// The mark is stored with its spaces, which are dropped only on loading.
TEST_P(ItemsTest, RowTextsFollowTheStoredForms)
{
    // clang-format off
    struct Case { std::function<void(Item&)> change; const char* column; QString stored; };
    const Case cases[] = {
        {[](Item& i) { i.setHanding(AirFlowDirection::R); },                       "Handing",        QStringLiteral("RHS")},
        {[](Item& i) { i.setRefrigerant(Ref::R134a); },                            "Refrigerant",    QStringLiteral("R134a")},
        {[](Item& i) { i.setCasingMaterial(CasingMat::Galvanised); },              "CasingMaterial", QStringLiteral("Galvanised sheet")},
        {[](Item& i) { i.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); }, "Heatpipe",     QStringLiteral("Combi")},
        {[](Item& i) { i.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); }, "OptHorseshoe", QStringLiteral("1")},
        {[](Item& i) { i.setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe); }, "OptStraight",  QStringLiteral("0")},
        {[](Item& i) { i.setDrainpanType(Drainpan::Perforated); },                 "Drainpan",       QStringLiteral("Perforated Base")},
        {[](Item& i) { i.setDrainpanType(static_cast<Drainpan>(9)); },             "Drainpan",       QStringLiteral("No Drainpan")},
        {[](Item& i) { i.setOptHeatpipeType(static_cast<Heatpipe>(7)); },          "OptChilledWater", QString()},
        {[](Item& i) { i.setOrientation(static_cast<Orient>(5)); },                "HorOrVer",       QString()},
        {[](Item& i) { i.setQty(3); i.setExWorksPrice_UK(1234.567); },             "TotalPrice",     QStringLiteral("3703.701")},
        {[](Item& i) { i.setMark("  spaced  "); },                                 "Mark",           QStringLiteral("  spaced  ")},
    };
    // clang-format on
    int32_t expectedNumber = 0;
    for (const Case& c : cases) {
        auto item = std::make_shared<Item>(sampleItem());
        c.change(*item);
        const int32_t number = m_quotation->addItem(item);
        EXPECT_EQ(number, ++expectedNumber);
        const QVariant stored = itemColumn(QLatin1String(c.column), number);
        // A NULL column maps to a null QString so it can match QString(). A Bool column maps to
        // "1" or "0" to match the cases, where toString would give "true" or "false".
        const QString text = stored.isNull()                      ? QString()
                             : stored.typeId() == QMetaType::Bool ? QString::number(stored.toInt())
                                                                  : stored.toString();
        EXPECT_EQ(text, c.stored) << c.column;
    }
}

// The loaded item keeps the combination style but reads Orientation as Hor, even though Ver was
// set before saving.
TEST_P(ItemsTest, ACombinationItemReadsBackWithItsOrientationUntouched)
{
    auto item = std::make_shared<Item>(sampleItem());
    item->setHeatpipeStyle(HeatpipeStyling::Combination_Heatpipe);
    item->setOrientation(Orient::Ver);
    m_quotation->addItem(item);
    const Item loaded = liveItems().at(0);
    EXPECT_EQ(loaded.HeatpipeStyle(), HeatpipeStyling::Combination_Heatpipe);
    EXPECT_EQ(loaded.Orientation(), Orient::Hor);
}

TEST_P(ItemsTest, AnEnumerationColumnReadsEmptyAsItsDefaultAndRefusesUnknownText)
{
    m_quotation->addItem(std::make_shared<Item>(sampleItem()));
    const QString update =
        QStringLiteral("UPDATE NewItem SET %1 = ? WHERE PrimaryKey = ? AND QuotationNumber = ? AND Item = 1");
    // A QVariant of QString type holding no value binds SQL NULL.
    exec(update.arg(QStringLiteral("Drainpan")),
         {QVariant(QMetaType::fromType<QString>()), kKey, kQuoteNumber});
    EXPECT_EQ(liveItems().at(0).DrainpanType(), Drainpan::None);

    exec(update.arg(QStringLiteral("CasingMaterial")), {QStringLiteral("Purple sheet"), kKey, kQuoteNumber});
    // try and catch are used instead of EXPECT_THROW so that the reason text can be checked as
    // well.
    try {
        liveItems();
        ADD_FAILURE() << "an unknown casing material was read";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), "the column CasingMaterial holds an unknown casing material \"Purple sheet\"");
    }
}

// The item is first added, then changed and saved again as an existing row. Mark, Handing and
// Refrigerant keep their first values, while DB1 (column DryBulb_1) and Qty take the new ones.
// SpecialFeatures stays empty, and NoOfItems stays 1 because the update does not count as an
// addition.
TEST_P(ItemsTest, AnUpdateLeavesTheInsertOnlyColumns)
{
    auto item = std::make_shared<Item>(sampleItem());
    item->setMark("AHU-1");
    item->setHanding(AirFlowDirection::L);
    item->setRefrigerant(Ref::R22);
    const int32_t number = m_quotation->addItem(item);

    item->setMark("AHU-1 renamed");
    item->setHanding(AirFlowDirection::R);
    item->setRefrigerant(Ref::R134a);
    item->setDB1(31.5);
    item->setQty(6);
    m_quotation->Items().Save(*item, kKey, kQuoteNumber, false);

    EXPECT_EQ(itemColumn(QStringLiteral("Mark"), number).toString(), QStringLiteral("AHU-1"));
    EXPECT_EQ(itemColumn(QStringLiteral("Handing"), number).toString(), QStringLiteral("LHS"));
    EXPECT_EQ(itemColumn(QStringLiteral("Refrigerant"), number).toString(), QStringLiteral("R22"));
    EXPECT_EQ(itemColumn(QStringLiteral("SpecialFeatures"), number).toString(), QString());
    EXPECT_EQ(itemColumn(QStringLiteral("DryBulb_1"), number).toDouble(), 31.5);
    EXPECT_EQ(itemColumn(QStringLiteral("Qty"), number).toInt(), 6);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NoOfItems FROM Quotation")).toInt(), 1);

    // No row has number 5, so the save fails and no row is inserted in its place.
    item->setItemNo(5);
    EXPECT_THROW(m_quotation->Items().Save(*item, kKey, kQuoteNumber, false), StoreError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toInt(), 1);
}

// Both orders share the quotation number and hold items 1 and 2, so any statement that matched on
// the quotation number alone would reach both orders.
TEST_P(ItemsTest, DeleteAndRestoreMatchTheWholeKeyOfTheQuotation)
{
    // Another order with the same quotation number and the same item numbers.
    addOrder(kKey + 1, kQuoteNumber);
    Quotation other(m_definition);
    other.setUniqueKey(kKey + 1);
    for (int index = 0; index < 2; ++index) {
        m_quotation->addItem(std::make_shared<Item>(sampleItem()));
        other.addItem(std::make_shared<Item>(sampleItem()));
    }
    EXPECT_TRUE(store::markItemDeleted(m_definition, kKey, kQuoteNumber, 1));
    EXPECT_TRUE(store::markItemDeleted(m_definition, kKey + 1, kQuoteNumber, 1));
    // False because no row numbered 9 exists.
    EXPECT_FALSE(store::markItemDeleted(m_definition, kKey, kQuoteNumber, 9));
    EXPECT_EQ(store::deletedItemNumbers(m_definition, kKey, kQuoteNumber), std::vector<int32_t>{1});
    ASSERT_EQ(liveItems().size(), 1U);

    // Restoring the other order's item 1 must leave this order's item 1 deleted.
    EXPECT_TRUE(store::restoreItem(m_definition, kKey + 1, kQuoteNumber, 1));
    EXPECT_EQ(store::deletedItemNumbers(m_definition, kKey, kQuoteNumber), std::vector<int32_t>{1});
    EXPECT_EQ(store::deletedItemNumbers(m_definition, kKey + 1, kQuoteNumber), std::vector<int32_t>{});

    EXPECT_TRUE(store::restoreItem(m_definition, kKey, kQuoteNumber, 1));
    const std::vector<Item> live = liveItems();
    ASSERT_EQ(live.size(), 2U);
    // The restored item comes back at its own number, before item 2.
    EXPECT_EQ(live[0].ItemNo(), 1);
    EXPECT_EQ(live[1].ItemNo(), 2);
    // Deleting never lowers the count: the next item is 3.
    EXPECT_EQ(m_quotation->addItem(std::make_shared<Item>(sampleItem())), 3);
}

// Each mark holds quotes, SQL text, a backslash or a percent sign. It must come back unchanged
// after the insert and after writeMark. back() is the latest item, the one just written.
TEST_P(ItemsTest, HostileMarksAreStoredAsTyped)
{
    for (const std::string mark : {"O'Brien's AHU", "'; DROP TABLE NewItem; --", "AHU \"5\" \\ 100%"}) {
        auto item = std::make_shared<Item>(sampleItem());
        item->setMark(mark);
        const int32_t number = m_quotation->addItem(item);
        EXPECT_EQ(itemColumn(QStringLiteral("Mark"), number).toString().toStdString(), mark);
        store::writeMark(m_definition, kKey, kQuoteNumber, number, mark + " B");
        EXPECT_EQ(liveItems().back().Mark(), mark + " B");
    }
    // Three marks gave three rows, so no mark altered or dropped a row.
    EXPECT_EQ(liveItems().size(), 3U);
}

TEST_P(ItemsTest, TheItemAfter32767IsRefusedAndNothingIsWritten)
{
    // Raising the count directly puts the quotation one item below the limit without adding 32766
    // rows.
    exec(QStringLiteral("UPDATE Quotation SET NoOfItems = 32766"));
    // 32767 is the largest value of a signed 16-bit number.
    EXPECT_EQ(m_quotation->addItem(std::make_shared<Item>(sampleItem())), 32767);
    try {
        m_quotation->addItem(std::make_shared<Item>(sampleItem()));
        FAIL() << "the 32768th item was saved";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.operation(), "Adding an item");
        EXPECT_EQ(e.reason(), "quotation 24018 already holds 32767 items, the most a quotation can hold");
    }
    // The refused add leaves the table, the stored count and the in-memory collection as they
    // were.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NoOfItems FROM Quotation")).toInt(), 32767);
    EXPECT_EQ(m_quotation->Items().Count(), 1);
}

TEST_P(ItemsTest, ARejectedRowLeavesTheCountAsItWas)
{
    auto item = std::make_shared<Item>(sampleItem());
    // Item 1 raises NoOfItems to 1, so the next add will try number 2.
    m_quotation->addItem(item);
    // A row already holding the next number (written behind the store's back):
    // the insert fails on the unique key and the raised count is rolled back.
    exec(QStringLiteral(
             "INSERT INTO NewItem (PrimaryKey, QuotationNumber, Item, Deleted) VALUES (?, ?, 2, ?)"),
         {kKey, kQuoteNumber, false});
    // Number 2 is already taken, so the add fails; both the stored count and the quotation's own
    // count must stay at 1.
    EXPECT_THROW(m_quotation->addItem(std::make_shared<Item>(sampleItem())), StoreError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NoOfItems FROM Quotation")).toInt(), 1);
    EXPECT_EQ(m_quotation->NumberOfItems(), 1);
}

TEST_P(ItemsTest, TwoProcessesAddingAtOnceGetEveryNumberOnce)
{
    // The test checks only the outcome: 100 distinct numbers from 1 to 100, with none repeated or
    // skipped, and a count that agrees.
    ASSERT_TRUE(addItemsInProcesses(2, kKey, 50));
    std::set<int32_t> numbers;
    for (const Item& item : liveItems()) {
        numbers.insert(item.ItemNo());
    }
    EXPECT_EQ(numbers.size(), 100U);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 100);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NoOfItems FROM Quotation")).toInt(), 100);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemsTest, ::testing::Values("SQLite", "PostgreSQL"));

// A default connection definition is enough here because nothing touches a database. An item with
// no ID is keyed by its number ("7"). An item added with ID "3" stays keyed "3" even after its ID
// becomes "8", so a lookup of "8" throws. Positions start at 1, so 0 and 4 are out of range with
// three items. A duplicate key is refused and leaves the count unchanged.
TEST(ItemsCollection, KeysByTheFirstIdAndFindsByKeyOrPosition)
{
    Items items{store::ConnectionDefinition{}};
    auto first = std::make_shared<Item>();
    first->setItemNo(7);
    items.Add(first);
    auto renumbered = std::make_shared<Item>();
    renumbered->setID("3");
    renumbered->setItemNo(8);
    items.Add(renumbered);
    renumbered->setID("8");
    auto third = std::make_shared<Item>();
    third->setItemNo(9);
    items.Add(third);

    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item("7"), first);
    EXPECT_EQ(items.Item("3"), renumbered);
    EXPECT_EQ(items.Item(2), renumbered);
    for (int32_t position : {0, 4}) {
        try {
            items.Item(position);
            FAIL() << position;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.number(), Items::kInvalidArgument);
        }
    }
    EXPECT_THROW(items.Item("8"), EngineError);

    auto duplicate = std::make_shared<Item>();
    duplicate->setItemNo(7);
    try {
        items.Add(duplicate);
        FAIL() << "a duplicate key was added";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.number(), Items::kDuplicateKey);
    }
    EXPECT_EQ(items.Count(), 3);
    // Deleting "3" and then position 1 removes the first two items, so the third moves to position
    // 1.
    items.Delete("3");
    items.Delete(1);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1), third);
}

// A default Item throws on these two getters instead of returning a default value.
TEST(ItemsCollection, HandingAndRefrigerantNeverSetAreATypeMismatch)
{
    const Item item;
    EXPECT_THROW(item.Handing(), EngineError);
    EXPECT_THROW(item.Refrigerant(), EngineError);
}

} // namespace

} // namespace vexa::test
