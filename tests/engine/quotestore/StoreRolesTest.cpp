/*
 * Checks the PostgreSQL roles that store::createStoreRoles sets up for an office store. SetUp
 * creates the roles and two password-less logins, one in the engineers' role and one in the
 * readers' role. Each test then connects as those logins to see what the server lets them do.
 * allowed() is the probe the tests share: it runs one statement as a login and reports whether the
 * store raised a StoreError. On SQLite nothing is created and the tests skip, except the first,
 * which expects the role set-up itself to be refused; a plain test also checks the role names
 * derived from a database name.
 */
#include "engine/quotestore/StoreRoles.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "tests/engine/quotestore/ItemSamples.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

// The order key and quotation number of the single order SetUp adds; every item the tests write
// goes to this quotation.
constexpr int32_t kKey = 80511;
constexpr int32_t kQuoteNumber = 24051;

// An office store set up with its roles, and one login in each of the engineers'
// and the readers' role (the private server trusts every login, so none needs a
// password).
class StoreRolesTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Returns early both when the base SetUp skipped the test and on SQLite, so m_roles,
        // m_engineer and m_reader stay empty there; only the first test runs on SQLite, and it
        // reads none of them.
        if (IsSkipped() || onSqlite()) {
            return;
        }
        addOrder(kKey, kQuoteNumber);
        // The roles must exist before loginIn, since each login is created IN ROLE one of the
        // names returned here.
        m_roles = store::createStoreRoles(m_definition);
        m_engineer = loginIn(m_roles.engineer, QStringLiteral("alice"));
        m_reader = loginIn(m_roles.reader, QStringLiteral("maria"));
    }

    // Creates a login in the given group role and returns the fixture's connection definition with
    // only the user changed to it.
    store::ConnectionDefinition loginIn(const QString& role, const QString& person)
    {
        // PostgreSQL roles belong to the whole server, not to one database, so the login is
        // prefixed with the test database's name: a database named t1 gives t1_alice, and test
        // databases sharing the server do not collide.
        const QString login = m_definition.database + QLatin1Char('_') + person;
        exec(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE %2").arg(login, role));
        store::ConnectionDefinition definition = m_definition;
        definition.user = login;
        return definition;
    }

    // Whether the login may run the statement; a refusal leaves the store as it was.
    static bool allowed(const store::ConnectionDefinition& login, const QString& sql)
    {
        try {
            // A fresh connection on every call, so a statement the server rejects cannot spoil the
            // session used by the next case.
            store::StoreConnection connection(login, QStringLiteral("Trying a statement"));
            store::Transaction transaction(connection);
            // Only a StoreError counts as a refusal; any other exception escapes allowed() and
            // fails the test.
            connection.run(sql);
            // Never keep what a permitted statement did: the next row tries on the same store.
            return true;
        } catch (const StoreError&) {
            return false;
        }
    }

    store::StoreRoleNames m_roles;
    store::ConnectionDefinition m_engineer;
    store::ConnectionDefinition m_reader;
};

TEST_P(StoreRolesTest, AnEngineerAddsAndEditsItemsAndAReaderOnlyReads)
{
    if (onSqlite()) {
        // The embedded store has no roles, so asking for them must fail with a StoreError instead
        // of quietly doing nothing.
        EXPECT_THROW(store::createStoreRoles(m_definition), StoreError);
        return;
    }
    Quotation asEngineer(m_engineer);
    asEngineer.setUniqueKey(kKey);
    auto item = std::make_shared<Item>(sampleItem());
    item->setMark("AHU-1");
    // 1 is the number of the first item of the quotation, since SetUp added the order without any
    // items.
    EXPECT_EQ(asEngineer.addItem(item), 1);
    item->setDB1(31.5);
    item->setQty(4);
    // Saved through the engineer's own Quotation, so the edit of DB1 and Qty is written with the
    // engineer's rights, not the owner's.
    asEngineer.Items().Save(*item, kKey, kQuoteNumber, false);

    // Reading as the reader shows two things at once: the reader may select items, and the
    // engineer's insert and update reached the store.
    const std::vector<Item> read = store::loadLiveItems(m_reader, kKey, kQuoteNumber);
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read.at(0).Mark(), "AHU-1");
    EXPECT_EQ(read.at(0).DB1(), 31.5);
    EXPECT_EQ(read.at(0).Qty(), 4);

    // The reader's whole attempt, from building the Quotation to addItem, sits in the block, so a
    // refusal anywhere in it satisfies the expectation.
    EXPECT_THROW(
        {
            Quotation asReader(m_reader);
            asReader.setUniqueKey(kKey);
            asReader.addItem(std::make_shared<Item>(sampleItem()));
        },
        StoreError);
    // Counted through the owner's definition: the reader's refused insert left the engineer's item
    // as the only one.
    EXPECT_EQ(store::loadLiveItems(m_definition, kKey, kQuoteNumber).size(), 1U);
}

TEST_P(StoreRolesTest, EachRoleIsRefusedWhatItMustNotDo)
{
    if (onSqlite()) {
        GTEST_SKIP() << "the embedded store has no roles (the case above shows the refusal)";
    }
    enum Login { Engineer, Reader };
    // clang-format off
    struct Case { Login login; const char* statement; bool allowed; };
    // Each row runs in its own connection and transaction through allowed(), so a permitted UPDATE
    // or DELETE is not kept for the rows after it. The DELETE rows name Item -1, which matches no
    // row, so they test the right and not the data.
    const Case cases[] = {
        {Engineer, "UPDATE Quotation SET QuoteNote = 'Renamed'",            true},
        {Engineer, "DELETE FROM NewItem WHERE Item = -1",                    true},
        {Engineer, "SELECT COUNT(*) FROM ardelquoteprog.quoteord",           true},
        {Engineer, "TRUNCATE NewItem",                                       false},
        {Engineer, "ALTER TABLE NewItem DISABLE TRIGGER ALL",                false},
        {Engineer, "ALTER TABLE NewItem ADD COLUMN Extra INTEGER",           false},
        {Engineer, "CREATE TABLE Scratch (A INTEGER)",                       false},
        {Engineer, "CREATE SCHEMA scratch",                                  false},
        {Engineer, "DROP TABLE QuoteHistory",                                false},
        {Engineer, "CREATE TRIGGER t BEFORE INSERT ON NewItem "
                   "FOR EACH ROW EXECUTE FUNCTION suppress_redundant_updates_trigger()", false},
        {Engineer, "SELECT setval('quotehistory_id_seq', 9223372036854775807)", false},
        {Engineer, "SELECT setval('quotehistory_id_seq', 1)",               false},
        {Engineer, "UPDATE SchemaVersion SET Version = 99",                 false},
        {Engineer, "INSERT INTO SchemaVersion (Version) VALUES (99)",        false},
        {Engineer, "DELETE FROM SchemaVersion",                              false},
        {Engineer, "SELECT MAX(Version) FROM SchemaVersion",                 true},
        {Reader,   "SELECT COUNT(*) FROM NewItem",                           true},
        {Reader,   "SELECT setval('quotehistory_id_seq', 1)",               false},
        {Reader,   "SELECT COUNT(*) FROM goldmine.contact1",                 true},
        {Reader,   "UPDATE Quotation SET QuoteNote = 'Renamed'",            false},
        {Reader,   "INSERT INTO SchemaVersion (Version) VALUES (99)",        false},
        {Reader,   "DELETE FROM NewItem WHERE Item = -1",                    false},
        {Reader,   "TRUNCATE QuoteHistory",                                  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const store::ConnectionDefinition& login = c.login == Engineer ? m_engineer : m_reader;
        // The streamed text names the login and the statement, so a failing row can be told apart
        // from the others.
        EXPECT_EQ(allowed(login, QString::fromLatin1(c.statement)), c.allowed)
            << (c.login == Engineer ? "engineer: " : "reader: ") << c.statement;
    }
}

TEST_P(StoreRolesTest, RunningTheSetUpAgainKeepsEveryRight)
{
    if (onSqlite()) {
        GTEST_SKIP() << "the embedded store has no roles";
    }
    // A second run of the set-up on the same database must neither fail nor change the owner name
    // it reports.
    const store::StoreRoleNames again = store::createStoreRoles(m_definition);
    EXPECT_EQ(again.owner, m_roles.owner);
    // Counts tables in the store's three schemas whose owner is not the owner role; after the
    // second run there must be none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname IN "
                                    "('public', 'ardelquoteprog', 'goldmine') AND tableowner <> ?"),
                     {m_roles.owner})
                  .toInt(),
              0);
    EXPECT_TRUE(allowed(m_engineer, QStringLiteral("UPDATE Quotation SET QuoteNote = 'Again'")));
    EXPECT_FALSE(allowed(m_reader, QStringLiteral("UPDATE Quotation SET QuoteNote = 'Again'")));
}

TEST_P(StoreRolesTest, TheUpgradeTakesBackRightsAStoreSetUpEarlierGaveEngineers)
{
    if (onSqlite()) {
        GTEST_SKIP() << "the embedded store has no roles";
    }
    // The rights an earlier set-up granted, and the store one version back.
    exec(QStringLiteral("GRANT UPDATE ON ALL SEQUENCES IN SCHEMA public TO %1").arg(m_roles.engineer));
    exec(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON SchemaVersion TO %1").arg(m_roles.engineer));
    // Confirms the granted right took effect, so the refusal after the upgrade shows that the
    // upgrade took it back, not that it was never there.
    ASSERT_TRUE(allowed(m_engineer, QStringLiteral("SELECT setval('quotehistory_id_seq', 1)")));
    // Removes what the version-10 script adds, as upgradeTo requires, so that script does not meet
    // its trigger already in place.
    exec(QStringLiteral("DROP TRIGGER QuotationRevision_DocumentOnce ON QuotationRevision"));
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 9"));
    // Runs only the version-10 script, as upgrading a version-9 store would.
    upgradeTo(10);

    EXPECT_FALSE(allowed(m_engineer, QStringLiteral("SELECT setval('quotehistory_id_seq', 1)")));
    EXPECT_FALSE(allowed(m_engineer, QStringLiteral("UPDATE SchemaVersion SET Version = 99")));
    // Numbers are still drawn: an engineer's item and its history rows go in.
    Quotation asEngineer(m_engineer);
    asEngineer.setUniqueKey(kKey);
    // 1 again: this test added no item before, so the engineer's item is the first of the
    // quotation.
    EXPECT_EQ(asEngineer.addItem(std::make_shared<Item>(sampleItem())), 1);
}

TEST(StoreRoleNames, FollowTheDatabaseInLowerCaseWithoutQuotingNeeded)
{
    // clang-format off
    struct Case { const char* database; const char* owner; const char* engineer; const char* reader; };
    // The cases expect lower case, with one underscore for each character that is not a letter or
    // digit: the quote, semicolon and space after the x give three.
    const Case cases[] = {
        {"ArdelVexa",      "ardelvexa_owner",      "ardelvexa_engineer",      "ardelvexa_reader"},
        {"vexa-test 2",    "vexa_test_2_owner",    "vexa_test_2_engineer",    "vexa_test_2_reader"},
        {"x\"; DROP ROLE", "x___drop_role_owner",  "x___drop_role_engineer",  "x___drop_role_reader"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const store::StoreRoleNames names = store::storeRoleNames(QString::fromLatin1(c.database));
        EXPECT_EQ(names.owner, QLatin1String(c.owner)) << c.database;
        EXPECT_EQ(names.engineer, QLatin1String(c.engineer)) << c.database;
        EXPECT_EQ(names.reader, QLatin1String(c.reader)) << c.database;
    }
}

} // namespace

// The parameter is the backend name that onSqlite() compares with "SQLite"; the plain TEST above
// runs only once.
INSTANTIATE_TEST_SUITE_P(Backends, StoreRolesTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace vexa::test
