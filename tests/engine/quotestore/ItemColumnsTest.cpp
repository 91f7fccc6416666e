#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/StoreConnection.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vexa::test {

namespace {

// Names as both databases compare them: PostgreSQL folds unquoted names to lower case.
QStringList folded(const QStringList& names)
{
    QStringList lower;
    for (const QString& name : names) {
        lower << name.toLower();
    }
    return lower;
}

class ItemColumnsTest : public StoreTest {
protected:
    // The columns of a table of the test's database, in their order.
    QStringList columnsOf(const QString& table)
    {
        store::StoreConnection connection(m_definition, QStringLiteral("Listing the columns of ") + table);
        QSqlQuery query = connection.run(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
        const QSqlRecord record = query.record();
        QStringList names;
        for (int index = 0; index < record.count(); ++index) {
            names << record.fieldName(index);
        }
        return names;
    }
};

QStringList namesOf(const std::vector<store::Column>& columns)
{
    QStringList names;
    for (const auto& [name, value] : columns) {
        names << name;
    }
    return names;
}

// A misspelt, missing or misplaced row of the item's column table: the tables
// the schema scripts make hold exactly its columns, in its order.
TEST_P(ItemColumnsTest, TheItemTablesHoldExactlyTheColumnTablesColumnsInItsOrder)
{
    const QStringList table = folded(store::itemColumnNames());
    EXPECT_EQ(folded(columnsOf(QStringLiteral("NewItem"))), table);
    EXPECT_EQ(folded(columnsOf(QStringLiteral("NewItemRevision"))),
              QStringList{QStringLiteral("revision")} + table);
}

// Every column the store reads or writes is one of the item table's.
TEST_P(ItemColumnsTest, EveryColumnReadOrWrittenIsAColumnOfTheItemTable)
{
    vexa::Item item;
    item.setHanding(AirFlowDirection::L);
    item.setRefrigerant(Ref::R22);
    item.setHeatpipeStyle(HeatpipeStyling::Straight_Heatpipe);
    const QStringList stored = folded(columnsOf(QStringLiteral("NewItem")));
    const struct {
        const char* list;
        QStringList names;
    } lists[] = {
        {"select list", store::itemSelectList().split(QStringLiteral(", "))},
        {"insert", namesOf(store::insertOnlyColumns(item, 1, 2))},
        {"every save", namesOf(store::alwaysColumns(item))},
    };
    for (const auto& [list, names] : lists) {
        for (const QString& name : names) {
            EXPECT_TRUE(stored.contains(name.toLower())) << list << ": " << name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemColumnsTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
