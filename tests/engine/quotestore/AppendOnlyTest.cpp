#include "engine/common/StoreError.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/RevisionSeal.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

constexpr int32_t kKey = 70411;
constexpr int32_t kQuoteNumber = 4017;

// A quotation of three items issued as revision A: the rows that must stay as
// they were sent, and a history to keep.
class AppendOnlyTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        for (int index = 0; index < 3; ++index) {
            quotation.addItem(std::make_shared<Item>(sampleItem()));
        }
        store::issueRevision(m_definition, kKey, kQuoteNumber);
    }

    // What a tampering write would change: the revision's total and item count,
    // its frozen discount, and the history.
    struct Kept {
        double total;
        int items;
        double carriage;
        int historyRows;
        QString firstHistoryValue;
        bool operator==(const Kept&) const = default;
    };
    Kept kept()
    {
        const store::QuotationRevision a =
            store::loadRevision(m_definition, kKey, kQuoteNumber, QStringLiteral("A"));
        double total = 0.0;
        for (const Item& item : a.items) {
            total += item.ExWorksPrice_UK() * item.Qty();
        }
        return {total, static_cast<int>(a.items.size()), a.header.carriage,
                scalar(QStringLiteral("SELECT COUNT(*) FROM QuoteHistory")).toInt(),
                scalar(QStringLiteral("SELECT NewValue FROM QuoteHistory ORDER BY Id LIMIT 1")).toString()};
    }
};

TEST_P(AppendOnlyTest, NoWriteChangesAnIssuedRevisionOrTheHistory)
{
    const QVariant firstId = scalar(QStringLiteral("SELECT MIN(Id) FROM QuoteHistory"));
    const QString historyColumns =
        QStringLiteral("ChangedAt, ChangedBy, ProgramVersion, PrimaryKey, QuotationNumber, Item, Field, "
                       "OldValue, NewValue");
    const QString historyValues = QStringLiteral("'2026-01-01', 'x', '0', %1, %2, 0, 'Added', NULL, 'forged'")
                                      .arg(kKey)
                                      .arg(kQuoteNumber);
    const QString itemKey = QStringLiteral("'A', %1, 1, %2").arg(kKey).arg(kQuoteNumber);
    const QString headerRow = QStringLiteral("%1, %2, 'A', 'now', 'x', '0', 5").arg(kKey).arg(kQuoteNumber);
    // Empty: the statement does not exist on that database.
    struct Case {
        const char* write;
        QString sqlite;
        QString postgres;
    };
    // clang-format off
    const Case cases[] = {
        {"replace a frozen item",     QStringLiteral("INSERT OR REPLACE INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES (%1, 5)").arg(itemKey),
                                      {}},
        {"add an item to revision A", QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES ('A', %1, 99, %2, 99999)").arg(kKey).arg(kQuoteNumber),
                                      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber, TotalPrice) VALUES ('A', %1, 99, %2, 99999)").arg(kKey).arg(kQuoteNumber)},
        {"items of no revision",      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) VALUES ('B', %1, 1, %2)").arg(kKey).arg(kQuoteNumber),
                                      QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) VALUES ('B', %1, 1, %2)").arg(kKey).arg(kQuoteNumber)},
        {"replace a frozen header",   QStringLiteral("INSERT OR REPLACE INTO QuotationRevision (PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion, Carriage) VALUES (%1)").arg(headerRow),
                                      {}},
        {"replace by row id",         QStringLiteral("INSERT OR REPLACE INTO QuotationRevision (rowid, PrimaryKey, QuotationNumber, Revision, IssuedAt, IssuedBy, ProgramVersion) VALUES (1, 1, 1, 'Q', 'now', 'x', '0')"),
                                      {}},
        {"break the seal",            QStringLiteral("UPDATE QuotationRevision SET ContentHash = NULL"),
                                      QStringLiteral("UPDATE QuotationRevision SET ContentHash = NULL")},
        {"replace a history row",     QStringLiteral("INSERT OR REPLACE INTO QuoteHistory (Id, %1) VALUES (%2, %3)").arg(historyColumns, firstId.toString(), historyValues),
                                      {}},
        {"upsert a history row",      QStringLiteral("INSERT INTO QuoteHistory (Id, %1) VALUES (%2, %3) ON CONFLICT (Id) DO UPDATE SET NewValue = 'forged'").arg(historyColumns, firstId.toString(), historyValues),
                                      QStringLiteral("INSERT INTO QuoteHistory (Id, %1) OVERRIDING SYSTEM VALUE VALUES (%2, %3) ON CONFLICT (Id) DO UPDATE SET NewValue = 'forged'").arg(historyColumns, firstId.toString(), historyValues)},
        {"empty the history",         QStringLiteral("DELETE FROM QuoteHistory"),
                                      QStringLiteral("TRUNCATE QuoteHistory")},
        {"empty the frozen items",    QStringLiteral("DELETE FROM NewItemRevision"),
                                      QStringLiteral("TRUNCATE NewItemRevision")},
        {"empty the frozen headers",  QStringLiteral("DELETE FROM QuotationRevision"),
                                      QStringLiteral("TRUNCATE QuotationRevision CASCADE")},
    };
    // clang-format on
    const Kept before = kept();
    for (const Case& row : cases) {
        const QString sql = onSqlite() ? row.sqlite : row.postgres;
        if (sql.isEmpty()) {
            continue;
        }
        EXPECT_THROW(exec(sql), StoreError) << row.write;
        EXPECT_EQ(kept(), before) << row.write;
    }
    // The way the store itself writes goes on working.
    EXPECT_EQ(store::issueRevision(m_definition, kKey, kQuoteNumber), QStringLiteral("B"));
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/a.docx"), QStringLiteral("00"));
}

TEST_P(AppendOnlyTest, EachRevisionIsSealedWithTheHashOfItsFrozenValues)
{
    store::StoreConnection connection(m_definition, QStringLiteral("Test query"), false);
    const QString sealed =
        scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision WHERE Revision = 'A'")).toString();
    EXPECT_EQ(sealed.size(), 64);
    EXPECT_EQ(sealed, store::revisionContentHash(connection, kKey, kQuoteNumber, QStringLiteral("A")));
    // The document recorded later is not a frozen value.
    store::recordRevisionDocument(m_definition, kKey, kQuoteNumber, QStringLiteral("A"),
                                  QStringLiteral("/a.docx"), QStringLiteral("00"));
    EXPECT_EQ(sealed, store::revisionContentHash(connection, kKey, kQuoteNumber, QStringLiteral("A")));
}

TEST_P(AppendOnlyTest, TheUpgradeSealsRevisionsIssuedBeforeSeals)
{
    const QVariant sealed = scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision"));
    const QStringList undo =
        onSqlite()
            ? QStringList{QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_NoReplace"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_Sealed"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_NoReplace")}
            : QStringList{QStringLiteral("DROP TRIGGER NewItemRevision_OnlyWhileIssuing ON NewItemRevision"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_Sealed ON QuotationRevision"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_NoTruncate ON QuoteHistory"),
                          QStringLiteral("DROP TRIGGER NewItemRevision_NoTruncate ON NewItemRevision"),
                          QStringLiteral("DROP TRIGGER QuotationRevision_NoTruncate ON QuotationRevision"),
                          QStringLiteral("DROP TRIGGER QuoteHistory_Login ON QuoteHistory")};
    for (const QString& statement : undo) {
        exec(statement);
    }
    exec(QStringLiteral("ALTER TABLE QuotationRevision DROP COLUMN ContentHash"));
    exec(QStringLiteral("ALTER TABLE QuoteHistory DROP COLUMN DatabaseLogin"));
    exec(QStringLiteral("DROP TABLE Site"));
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 7"));
    upgradeTo(9);

    EXPECT_EQ(store::listRevisions(m_definition, kKey, kQuoteNumber).size(), 1u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt(), 9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ContentHash FROM QuotationRevision")), sealed);
    EXPECT_THROW(
        exec(QStringLiteral("INSERT INTO NewItemRevision (Revision, PrimaryKey, Item, QuotationNumber) "
                            "VALUES ('A', ?, 99, ?)"),
             {kKey, kQuoteNumber}),
        StoreError);
}

INSTANTIATE_TEST_SUITE_P(Backends, AppendOnlyTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
