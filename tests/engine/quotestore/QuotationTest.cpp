/*
 * Tests the Quotation header object against a store fixture that runs every parameterised test
 * once on SQLite and once on PostgreSQL, plus a few standalone cases that need no reachable
 * database. SetUp adds one order with a padded project name. loaded() binds a fresh Quotation to
 * that order, which creates the header row on first use and finds it afterwards. headerColumn
 * reads a column of that row straight from SQL, so each test can set values through setters or raw
 * SQL, reload, and compare the object with what the store actually holds.
 */
#include "engine/quotestore/Quotation.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/SalesContactSettings.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/StoreFixture.h"

#include <QDate>

#include <functional>

namespace vexa::test {

namespace {

// The order key and quotation number every test in the suite uses; the expected error reason in
// ALetOnAHeaderThatIsGoneRaisesAStoreError quotes both numbers, so changing either means changing
// that string.
constexpr int32_t kKey = 70412;
constexpr int32_t kQuoteNumber = 24017;

// Parameterised by backend name; the instantiation below runs every TEST_P once per name.
class QuotationTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The order is added only when the base fixture has not marked the test skipped, so a
        // skipped backend gets no statements.
        if (!IsSkipped()) {
            addOrder(kKey, kQuoteNumber, QStringLiteral("  Riverside Offices  "));
        }
    }

    // Each call builds a new object, so values come from the store and not from an earlier object;
    // setUniqueKey is the call that reads the header and, the first time, creates it.
    Quotation loaded()
    {
        Quotation quotation(m_definition);
        quotation.setUniqueKey(kKey);
        return quotation;
    }

    // The column name is spliced in with arg because a bound parameter cannot name a column; the
    // key and number stay bound, and callers pass only fixed column names from the tests.
    QVariant headerColumn(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM Quotation WHERE PrimaryKey = ? AND QuotationNumber = ?")
                          .arg(column),
                      {kKey, kQuoteNumber});
    }
};

// The user list is the sales contacts: an office that lists its own signs new
// quotations with the first of them, not with a name outside the list.
TEST_P(QuotationTest, ANewQuotationStartsWithTheFirstSalesContactTheSettingsList)
{
    // The contacts are set before loading so the new header picks the first one. They are cleared
    // again before the comparison, so a failed check does not leave a contacts list in place for
    // later tests.
    store::setSalesContacts({{"omar", "Omar Saleh", "Sales Engineer", "o.saleh@ardelvexa.ae", ""},
                             {"lina", "Lina Haddad", "Sales Manager", "l.haddad@ardelvexa.ae", ""}});
    // The user name is copied out so the settings can be reset before it is compared.
    const std::string userName = loaded().Username();
    store::setSalesContacts({});
    EXPECT_EQ(userName, "omar");
}

TEST_P(QuotationTest, FirstLoadCreatesOneHeaderAndTheSecondFindsIt)
{
    // First load of a new order: the project is trimmed from the padded name given in SetUp, the
    // items count is zero, the user name falls back to the office default when no contacts are
    // set, and the delivery week is the text "0".
    Quotation first = loaded();
    EXPECT_FALSE(first.Standalone());
    EXPECT_TRUE(first.informload);
    EXPECT_EQ(first.QuoteNumber(), kQuoteNumber);
    EXPECT_EQ(first.ProjectRef(), "Riverside Offices");
    EXPECT_EQ(first.DateQuoteRaised(), "01/12/2026");
    EXPECT_EQ(first.NumberOfItems(), 0);
    EXPECT_EQ(first.Username(), "Sales Office");
    EXPECT_EQ(first.DeliveryWeek(), "0");

    // The stored row differs from the object in one place: Username is NULL in the column, so the
    // office default seen above is applied on reading, not stored. The Date column is the day the
    // header was created.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt(), 1);
    EXPECT_EQ(headerColumn(QStringLiteral("NoOfItems")).toInt(), 0);
    EXPECT_EQ(headerColumn(QStringLiteral("QuoteNote")).toString(), QString());
    EXPECT_EQ(headerColumn(QStringLiteral("DeliveryAddress")).toString(), QString());
    EXPECT_EQ(headerColumn(QStringLiteral("DeliveryWeek")).toString(), QStringLiteral("0"));
    for (const char* charge : {"Carriage", "Discount", "Installation"}) {
        EXPECT_EQ(headerColumn(QLatin1String(charge)).toDouble(), 0.0) << charge;
    }
    EXPECT_TRUE(headerColumn(QStringLiteral("Username")).isNull());
    EXPECT_EQ(headerColumn(QStringLiteral("Date")).toDate(), QDate::currentDate());

    // A raw UPDATE bypasses the object; the second load must find the existing row (the count
    // stays 1) and show the changed values instead of writing defaults again.
    exec(QStringLiteral("UPDATE Quotation SET Discount = 10, Username = 'J. Mercer'"));
    Quotation second = loaded();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt(), 1);
    EXPECT_EQ(second.Discount(), 10);
    EXPECT_EQ(second.Username(), "J. Mercer");
}

TEST_P(QuotationTest, ProgramsOpeningANewOrderAtOnceCreateOneHeader)
{
    // Four openings of the same new order run at once through the fixture helper; ASSERT stops the
    // test if the helper reports failure, and afterwards exactly one header may exist.
    ASSERT_TRUE(addItemsInProcesses(4, kKey, 0));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt(), 1);
}

TEST_P(QuotationTest, StoredValuesReadByTheirLeadingNumberAndTrimmed)
{
    // Creates the header, so the UPDATEs in the loop below have a row to change.
    loaded();
    // clang-format off
    struct Case { const char* stored; const char* column; std::function<std::string(const Quotation&)> read; std::string expected; };
    // stored is raw SQL spliced into the UPDATE, so text cases carry their own quotes and NULL is
    // the keyword. Numbers read as integers with ties going to the even value: 12.5 gives 12, 13.5
    // gives 14, -2.5 gives -2. NULL reads as 0 or as empty text. Text is trimmed, except
    // DeliveryAddress, which keeps its spaces.
    const Case cases[] = {
        {"12.5",                 "Discount",     [](const Quotation& q) { return std::to_string(q.Discount()); },      "12"},
        {"13.5",                 "Discount",     [](const Quotation& q) { return std::to_string(q.Discount()); },      "14"},
        {"NULL",                 "Carriage",     [](const Quotation& q) { return std::to_string(q.Freight()); },       "0"},
        {"-2.5",                 "Installation", [](const Quotation& q) { return std::to_string(q.Installation()); },  "-2"},
        {"NULL",                 "NoOfItems",    [](const Quotation& q) { return std::to_string(q.NumberOfItems()); }, "0"},
        {"'  J. Mercer  '",      "Username",     [](const Quotation& q) { return q.Username(); },                     "J. Mercer"},
        {"NULL",                 "Username",     [](const Quotation& q) { return q.Username(); },                     ""},
        {"' Price valid 30 days '", "QuoteNote", [](const Quotation& q) { return q.QuotationNote(); },                "Price valid 30 days"},
        {"NULL",                 "QuoteNote",    [](const Quotation& q) { return q.QuotationNote(); },                ""},
        {"'6-8 weeks'",          "DeliveryWeek", [](const Quotation& q) { return q.DeliveryWeek(); },                 "6-8 weeks"},
        {"' Site gate 3 '",      "DeliveryAddress", [](const Quotation& q) { return q.DeliveryAddress(); },           " Site gate 3 "},
        {"NULL",                 "DeliveryAddress", [](const Quotation& q) { return q.DeliveryAddress(); },           ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // No WHERE clause is needed because this database holds only this quotation's header.
        exec(QStringLiteral("UPDATE Quotation SET %1 = %2")
                 .arg(QLatin1String(c.column), QLatin1String(c.stored)));
        // Each case reloads, so the read goes through the store every time.
        EXPECT_EQ(c.read(loaded()), c.expected) << c.column << " = " << c.stored;
    }
}

TEST_P(QuotationTest, EveryLetWritesItsColumnOfThisQuotationOnly)
{
    // A second order and header, so every write below can be checked not to reach other rows.
    addOrder(kKey + 1, kQuoteNumber + 1);
    // Binding this object creates the second header before any write; a setter whose UPDATE lacked
    // its key would then change that row.
    Quotation other(m_definition);
    other.setUniqueKey(kKey + 1);
    Quotation quotation = loaded();
    // clang-format off
    struct Case { std::function<void(Quotation&)> let; const char* column; QVariant stored; };
    // Each setter writes its column at once, with no separate save. The expected stored values
    // show that the note is trimmed on writing, while the user name is stored with its spaces and
    // only trimmed on reading.
    const Case cases[] = {
        {[](Quotation& q) { q.setNumberOfItems(7); },                      "NoOfItems",    7},
        {[](Quotation& q) { q.setUsername(" J. Mercer "); },               "Username",     QStringLiteral(" J. Mercer ")},
        {[](Quotation& q) { q.setDiscount(15); },                          "Discount",     15},
        {[](Quotation& q) { q.setFreight(250); },                          "Carriage",     250},
        {[](Quotation& q) { q.setInstallation(1200); },                    "Installation", 1200},
        {[](Quotation& q) { q.setQuotationNote("  Valid 30 days.  "); },   "QuoteNote",    QStringLiteral("Valid 30 days.")},
        {[](Quotation& q) { q.setDeliveryWeek("6-8"); },                   "DeliveryWeek", QStringLiteral("6-8")},
        {[](Quotation& q) { q.setDeliveryAddress("Unit 4\nDock Rd"); },   "DeliveryAddress", QStringLiteral("Unit 4\nDock Rd")},
        {[](Quotation& q) { q.setCustomerAccount("A2403-77"); },          "CustomerAccount", QStringLiteral("A2403-77")},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The same object is used for every case, so each column is checked right after its own
        // write.
        c.let(quotation);
        EXPECT_EQ(headerColumn(QLatin1String(c.column)).toString(), c.stored.toString()) << c.column;
    }
    // The object keeps the untrimmed note it was given, although the column holds the trimmed
    // text.
    EXPECT_EQ(quotation.QuotationNote(), "  Valid 30 days.  ");
    Quotation reloaded(m_definition);
    reloaded.setUniqueKey(kKey);
    EXPECT_EQ(reloaded.CustomerAccount(), "A2403-77");
    // The object is built inside a lambda so it can be const: setUniqueKey needs a non-const
    // object.
    const Quotation reloadedOther = [&] {
        Quotation q(m_definition);
        q.setUniqueKey(kKey + 1);
        return q;
    }();
    // The second header still holds a new quotation's values after all the writes above.
    EXPECT_EQ(reloadedOther.NumberOfItems(), 0);
    EXPECT_EQ(reloadedOther.Discount(), 0);
    EXPECT_EQ(reloadedOther.QuotationNote(), "");
}

TEST_P(QuotationTest, ALetOnAHeaderThatIsGoneRaisesAStoreError)
{
    Quotation quotation = loaded();
    // The header row is removed behind the object's back, so the setter's UPDATE matches no row.
    exec(QStringLiteral("DELETE FROM Quotation"));
    try {
        // The write must throw: the error names the operation in words, and the reason names both
        // the quotation number and the order key.
        quotation.setFreight(120);
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.operation(), "Writing the freight charge");
        EXPECT_EQ(e.reason(), "there is no quotation 24017 for order 70412");
    }
    // The object keeps the stored value: a freight the store never took must not
    // reach the totals or a document.
    EXPECT_EQ(quotation.Freight(), 0);
}

// 32767 is the largest signed 16-bit value. 32768 throws, and both the object and the column keep
// 32767.
TEST_P(QuotationTest, NumberOfItemsIsASixteenBitCount)
{
    Quotation quotation = loaded();
    quotation.setNumberOfItems(32767);
    EXPECT_EQ(headerColumn(QStringLiteral("NoOfItems")).toInt(), 32767);
    EXPECT_THROW(quotation.setNumberOfItems(32768), StoreError);
    EXPECT_EQ(quotation.NumberOfItems(), 32767);
    EXPECT_EQ(headerColumn(QStringLiteral("NoOfItems")).toInt(), 32767);
}

TEST_P(QuotationTest, AnOrderKeyWithoutAnOrderRaisesAStoreError)
{
    // Key 99 has no order, so binding throws with "Reading order 99". The object still records the
    // key, keeps informload set and is not standalone, and no header row is created.
    Quotation quotation(m_definition);
    try {
        quotation.setUniqueKey(99);
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.operation(), "Reading order 99");
        EXPECT_EQ(e.reason(), "there is no order with the key 99");
        // what() includes the database description that the error carries separately.
        EXPECT_NE(std::string(e.what()).find(e.database()), std::string::npos);
    }
    EXPECT_EQ(quotation.UniqueKey(), 99);
    EXPECT_TRUE(quotation.informload);
    EXPECT_FALSE(quotation.Standalone());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Quotation")).toInt(), 0);
}

TEST_P(QuotationTest, HostileTextIsStoredAsTyped)
{
    Quotation quotation = loaded();
    // Each text holds quotes, an SQL comment, a backslash or LIKE wildcards. Each is written to
    // four text columns and must read back unchanged, and the NewItem count at the end must still
    // be zero.
    for (const std::string text : {"O'Brien's AHU", "'; DROP TABLE NewItem; --", "\"quoted\" \\ and %_"}) {
        quotation.setUsername(text);
        quotation.setQuotationNote(text);
        quotation.setDeliveryWeek(text);
        quotation.setDeliveryAddress(text);
        const Quotation reloaded = loaded();
        EXPECT_EQ(reloaded.DeliveryAddress(), text);
        EXPECT_EQ(reloaded.Username(), text);
        EXPECT_EQ(reloaded.QuotationNote(), text);
        EXPECT_EQ(reloaded.DeliveryWeek(), text);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM NewItem")).toInt(), 0);
}

// Turns the current schema back into version 1 by dropping every later addition; the search-index
// objects differ by backend, so their drop statements are chosen per driver.
TEST_P(QuotationTest, AnOlderDatabaseIsUpgradedAndANewerOneRefused)
{
    // A version 1 database: without the keys, the status, validity and register
    // additions, the history and row versions, the revisions and the search index
    // of the later versions.
    const QStringList searchIndex =
        onSqlite() ? QStringList{QStringLiteral("DROP TRIGGER NewItem_MarkAdded"),
                                 QStringLiteral("DROP TRIGGER NewItem_MarkChanged"),
                                 QStringLiteral("DROP TRIGGER NewItem_MarkRemoved"),
                                 QStringLiteral("DROP TABLE ItemMark"),
                                 QStringLiteral("DROP TABLE ItemMarkSearch"),
                                 QStringLiteral("DROP TRIGGER NewItem_CountAdded"),
                                 QStringLiteral("DROP TRIGGER NewItem_CountChanged"),
                                 QStringLiteral("DROP TRIGGER NewItem_CountRemoved")}
                   : QStringList{QStringLiteral("DROP INDEX NewItem_MarkTrigram"),
                                 QStringLiteral("DROP TRIGGER NewItem_Recount ON NewItem")};
    for (const QString& statement : searchIndex) {
        exec(statement);
    }
    exec(QStringLiteral("DROP TABLE QuotationTotals"));
    for (const char* statement :
         {"DROP INDEX Quotation_Key", "DROP INDEX NewItem_Key", "DROP INDEX Quotation_Status",
          "DROP INDEX Quotation_Date", "DROP INDEX NewItem_Totals", "DROP TABLE LostReason",
          "ALTER TABLE Quotation DROP COLUMN Status", "ALTER TABLE Quotation DROP COLUMN ValidUntil",
          "ALTER TABLE Quotation DROP COLUMN LostReason", "DROP TABLE QuoteHistory",
          "ALTER TABLE Quotation DROP COLUMN RowVersion", "ALTER TABLE NewItem DROP COLUMN RowVersion",
          "ALTER TABLE NewItem DROP COLUMN ProgramVersion", "ALTER TABLE NewItem DROP COLUMN EngineInputs",
          "DROP TABLE QuotationRevision", "DROP TABLE NewItemRevision", "DROP TABLE Site",
          "UPDATE SchemaVersion SET Version = 1"}) {
        // The last statement sets the recorded version to 1, so the upgrade below starts from the
        // first step.
        exec(QLatin1String(statement));
    }
    // Two headers for one order: the upgrade cannot add the unique key and leaves
    // the database as it was.
    exec(QStringLiteral(
        "INSERT INTO Quotation (QuotationNumber, PrimaryKey, NoOfItems) VALUES (1, 1, 0), (1, 1, 0)"));
    // With two headers for one order, the unique key cannot be added, the upgrade throws, and the
    // version stays 1.
    EXPECT_THROW(upgradeTo(9), StoreError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt(), 1);

    // Once the duplicates are gone the upgrade succeeds; loaded() then creates the header on the
    // upgraded schema.
    exec(QStringLiteral("DELETE FROM Quotation"));
    upgradeTo(9);
    loaded();
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Version) FROM SchemaVersion")).toInt(), 9);
    // A second header for the same order and number is now refused, which shows the upgrade added
    // the unique key.
    EXPECT_THROW(exec(QStringLiteral(
                          "INSERT INTO Quotation (QuotationNumber, PrimaryKey, NoOfItems) VALUES (?, ?, 0)"),
                      {kQuoteNumber, kKey}),
                 StoreError);

    // 99 is above kSchemaVersion. The schemas already checked are forgotten, so the next load
    // checks this database again and refuses it with both version numbers in the reason.
    exec(QStringLiteral("UPDATE SchemaVersion SET Version = 99"));
    store::forgetCheckedSchemas();
    try {
        loaded();
        FAIL() << "a newer database was opened";
    } catch (const StoreError& e) {
        EXPECT_NE(
            e.reason().find("schema version 99, newer than version " + std::to_string(store::kSchemaVersion)),
            std::string::npos)
            << e.what();
    }
    // Forgotten again so that later tests start with no checked schema remembered from this
    // database.
    store::forgetCheckedSchemas();
}

TEST_P(QuotationTest, AConnectionLostBetweenOperationsIsOpenedAgain)
{
    Quotation quotation = loaded();
    // Only PostgreSQL has server connections to end; on SQLite the test simply checks that a later
    // write still works.
    if (!onSqlite()) {
        endServerConnections();
    }
    // The write after the lost connection must open a new one and store the value, as the reload
    // shows.
    quotation.setDiscount(5);
    EXPECT_EQ(loaded().Discount(), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, QuotationTest, ::testing::Values("SQLite", "PostgreSQL"));

// Key 0 makes the object standalone: the connection definition points nowhere, yet no error is
// raised, and setters keep their values in the object only.
TEST(QuotationStandalone, KeyZeroNeverTouchesTheDatabase)
{
    store::ConnectionDefinition nowhere;
    nowhere.driver = QStringLiteral("QPSQL");
    nowhere.server = QStringLiteral("/nonexistent-socket-folder");
    Quotation quotation(nowhere);
    quotation.setUniqueKey(0);
    EXPECT_TRUE(quotation.Standalone());
    EXPECT_EQ(quotation.UniqueKey(), 0);
    quotation.setDiscount(5);
    quotation.setQuotationNote("kept in the object");
    EXPECT_EQ(quotation.Discount(), 5);
    EXPECT_EQ(quotation.QuotationNote(), "kept in the object");
}

TEST(QuotationStandalone, AnUnreachableServerGivesAStoreError)
{
    // A socket folder that does not exist plus port 1 make the connection fail. The expected
    // database text is built from the driver, database name, server and port, and what() must not
    // contain the password.
    store::ConnectionDefinition nowhere;
    nowhere.driver = QStringLiteral("QPSQL");
    nowhere.server = QStringLiteral("/nonexistent-socket-folder");
    nowhere.port = 1;
    nowhere.database = QStringLiteral("ArdelVexa");
    nowhere.user = QStringLiteral("vexa");
    nowhere.password = QStringLiteral("secret");
    Quotation quotation(nowhere);
    try {
        quotation.setUniqueKey(5);
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.operation(), "Reading order 5");
        EXPECT_EQ(e.database(), "PostgreSQL database ArdelVexa on /nonexistent-socket-folder:1");
        EXPECT_FALSE(e.reason().empty());
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    }
}

TEST(QuotationStandalone, AnUnusableDataFolderGivesAStoreError)
{
    store::ConnectionDefinition nowhere;
    // A data folder path that cannot be used must turn into a StoreError when the order is read.
    nowhere.dataFolder = QStringLiteral("/proc/no-such-folder");
    Quotation quotation(nowhere);
    EXPECT_THROW(quotation.setUniqueKey(5), StoreError);
}

TEST(QuotationStandalone, ConnectionStringHidesThePassword)
{
    // The default constructor takes its connection settings from these variables, which are
    // cleared right after construction so no other test sees them. The expected string upper-cases
    // the driver, masks the password with asterisks and uses the default database name.
    qputenv("ARDELVEXA_DB_DRIVER", "qpsql");
    qputenv("ARDELVEXA_DB_SERVER", "db.example.co.uk");
    qputenv("ARDELVEXA_DB_PORT", "5433");
    qputenv("ARDELVEXA_DB_USER", "quotes");
    qputenv("ARDELVEXA_DB_PASSWORD", "s3cret");
    const Quotation quotation;
    for (const char* name : {"ARDELVEXA_DB_DRIVER", "ARDELVEXA_DB_SERVER", "ARDELVEXA_DB_PORT",
                             "ARDELVEXA_DB_USER", "ARDELVEXA_DB_PASSWORD"}) {
        qunsetenv(name);
    }
    EXPECT_EQ(quotation.ConnectionString(), "Driver=QPSQL;Server=db.example.co.uk;Port=5433;Persist Security "
                                            "Info=False;User ID=quotes;Password=****;Database=ArdelVexa");
}

} // namespace

} // namespace vexa::test
