#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/QuotationStatus.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/Revisions.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <functional>

namespace vexa::test {

namespace {

constexpr int32_t kOpened = 70411;
constexpr int32_t kNeverOpened = 70412;

// A store read by a login that may only read: on PostgreSQL a role with SELECT
// rights and nothing else, on SQLite the store opened read-only (what a folder
// the user may not write gives).
class ReadOnlyTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        addOrder(kOpened, 4017);
        addOrder(kNeverOpened, 4018);
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kOpened);
        quotation.setDiscount(12);
        quotation.addItem(std::make_shared<Item>(sampleItem()));
        quotation.addItem(std::make_shared<Item>(sampleItem()));
        store::issueRevision(m_definition, kOpened, 4017);

        m_reader = m_definition;
        if (onSqlite()) {
            m_reader.readOnly = true;
            return;
        }
        m_reader.user = QStringLiteral("reader_") + m_definition.database;
        for (const QString& statement :
             {QStringLiteral("CREATE ROLE %1 LOGIN"),
              QStringLiteral("GRANT USAGE ON SCHEMA public, "
                             "ardelquoteprog, goldmine TO %1"),
              QStringLiteral(
                  "GRANT SELECT ON ALL TABLES IN SCHEMA public, ardelquoteprog, goldmine TO %1")}) {
            exec(statement.arg(m_reader.user));
        }
    }

    store::ConnectionDefinition m_reader;
};

TEST_P(ReadOnlyTest, EverythingThatReadsWorksAndNothingIsWritten)
{
    const int headers = scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt();
    // A new process: the schema check runs again, as the reader.
    store::forgetCheckedSchemas();
    Quotation quotation(m_reader);
    quotation.setUniqueKey(kOpened);
    EXPECT_TRUE(quotation.readOnly());
    EXPECT_EQ(quotation.Discount(), 12);
    EXPECT_EQ(quotation.NumberOfItems(), 2);

    // clang-format off
    struct Read {
        const char* what;
        std::function<size_t()> run;
        size_t expected;
    };
    const Read reads[] = {
        {"live items",  [this] { return store::loadLiveItems(m_reader, kOpened, 4017).size(); },                   2},
        {"register",    [this] { return store::registerRows(m_reader, {}).size(); },                               2}, // and the order never opened
        {"history",     [this] { return store::loadHistory(m_reader, kOpened).empty() ? size_t{0} : size_t{1}; }, 1},
        {"revisions",   [this] { return store::listRevisions(m_reader, kOpened, 4017).size(); },                   1},
        {"revision A",  [this] { return store::loadRevision(m_reader, kOpened, 4017, QStringLiteral("A")).items.size(); }, 2},
        {"status",      [this] { return static_cast<size_t>(store::readStatus(m_reader, kOpened, 4017).stored); },
                        static_cast<size_t>(store::QuoteStatus::Issued)},
    };
    // clang-format on
    for (const Read& read : reads) {
        try {
            EXPECT_EQ(read.run(), read.expected) << read.what;
        } catch (const StoreError& e) {
            ADD_FAILURE() << read.what << ": " << e.what();
        }
    }

    // An order whose quotation was never opened shows a new quotation's values
    // and creates nothing.
    Quotation fresh(m_reader);
    fresh.setUniqueKey(kNeverOpened);
    EXPECT_TRUE(fresh.readOnly());
    EXPECT_FALSE(fresh.Standalone());
    EXPECT_EQ(fresh.NumberOfItems(), 0);
    EXPECT_EQ(fresh.DeliveryWeek(), "0");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt(), headers);

    // Writes fail with the database's reason and change nothing.
    EXPECT_THROW(quotation.setDiscount(40), StoreError);
    EXPECT_THROW(quotation.addItem(std::make_shared<Item>(sampleItem())), StoreError);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Discount FROM Quotation WHERE PrimaryKey = ?"), {kOpened}).toInt(), 12);

    // The same store opened by a login that may write is writable.
    Quotation writer(m_definition);
    writer.setUniqueKey(kOpened);
    EXPECT_FALSE(writer.readOnly());
}

// A write the database refuses to a reader is the store refusing the operation,
// in words the user reads, not the server's text.
TEST_P(ReadOnlyTest, AReadersWriteIsARefusalInWords)
{
    const std::string said =
        onSqlite() ? "the store may only be read here" : "this login may only read quotations";
    // clang-format off
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a mark",     [this] { store::writeMark(m_reader, kOpened, 4017, 1, "AHU-9"); }},
        {"a status",   [this] { store::writeStatus(m_reader, kOpened, 4017, store::QuoteStatus::Won); }},
        {"a revision", [this] { store::issueRevision(m_reader, kOpened, 4017); }},
    };
    // clang-format on
    for (const Case& row : cases) {
        try {
            row.write();
            ADD_FAILURE() << row.what << " was written";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << row.what << ": " << e.what();
            EXPECT_TRUE(e.reason().starts_with(said)) << row.what << ": " << e.reason();
        }
    }
    EXPECT_EQ(store::listRevisions(m_definition, kOpened, 4017).size(), 1u);
}

// Texts that no user types and one database would refuse: refused on both with
// the same message before any statement runs.
TEST_P(ReadOnlyTest, ControlCharactersInMarksAndNotesAreRefusedOnBothDatabases)
{
    Quotation quotation(m_definition);
    quotation.setUniqueKey(kOpened);
    // clang-format off
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a mark with U+0000", [this] { store::writeMark(m_definition, kOpened, 4017, 1, std::string("AHU\0-1", 6)); }},
        {"a mark with U+001B", [this] { store::writeMark(m_definition, kOpened, 4017, 1, "AHU\x1b[2J"); }},
        {"a note with U+0007", [&] { quotation.setQuotationNote("ring\a"); }},
        {"a new item's mark",  [&] { auto item = std::make_shared<Item>(sampleItem()); item->setMark(std::string("x\0", 2)); quotation.addItem(item); }},
    };
    // clang-format on
    for (const Case& row : cases) {
        try {
            row.write();
            ADD_FAILURE() << row.what << " was stored";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::Refused) << row.what;
            EXPECT_NE(e.reason().find("holds the control character U+00"), std::string::npos) << e.what();
        }
    }
    // Tabs and line breaks are text.
    store::writeMark(m_definition, kOpened, 4017, 1, "AHU\t1\nroof");
    EXPECT_EQ(store::loadLiveItems(m_definition, kOpened, 4017).front().Mark(), "AHU\t1\nroof");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toInt(), 2);

    store::RegisterFilter longSearch;
    longSearch.search = QString(store::kMostSearchCharacters + 1, QLatin1Char('a'));
    EXPECT_THROW(store::registerRows(m_definition, longSearch), StoreError);
    longSearch.search.chop(1);
    EXPECT_TRUE(store::registerRows(m_definition, longSearch).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ReadOnlyTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace

} // namespace vexa::test
