/*
 * Runs SQL scripts through store::runScriptText inside a single committed transaction, then
 * inspects which tables and rows remain, on both backends. A failure inside a "-- optional block"
 * undoes that block's earlier statements and skips the rest of the block, while the script goes
 * on. A failure outside any block throws, and because the transaction is then never committed,
 * nothing the script did is kept. "-- only QSQLITE" and "-- only QPSQL" limit the next statement
 * to one driver.
 */
#include "engine/common/StoreError.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/engine/quotestore/StoreFixture.h"

namespace vexa::test {

namespace {

class SchemaScriptTest : public StoreTest {
protected:
    int tableCount(const QString& name)
    {
        // SQLite's catalogue holds names as written, but PostgreSQL folds unquoted names to lower
        // case in pg_tables, so the PostgreSQL query lowers the name it is given.
        return scalar(onSqlite()
                          ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = ?")
                          : QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE tablename = LOWER(?)"),
                      {name})
            .toInt();
    }

    void run(const QString& script)
    {
        // The commit is reached only if the script does not throw; after a throw the transaction
        // is left uncommitted, and the test at the end of the next case relies on that.
        store::StoreConnection connection(m_definition, QStringLiteral("Running a test script"));
        store::Transaction transaction(connection);
        store::runScriptText(connection, script);
        transaction.commit();
    }
};

TEST_P(SchemaScriptTest, AFailedOptionalBlockIsUndoneWholeAndTheScriptGoesOn)
{
    // Trace: BeforeBlock is made outside any block; in the first block InBlock is made and a row
    // goes into BeforeBlock, then the insert into NoSuchTable fails, so both are undone and
    // AfterFailure is never run.
    run(QStringLiteral("CREATE TABLE BeforeBlock (Id INTEGER);\n"
                       "-- optional block\n"
                       "CREATE TABLE InBlock (Id INTEGER);\n"
                       "INSERT INTO BeforeBlock (Id) VALUES (1);\n"
                       "INSERT INTO NoSuchTable (Id) VALUES (1);\n"
                       "CREATE TABLE AfterFailure (Id INTEGER);\n"
                       "-- end of optional block\n"
                       "-- optional block\n"
                       "CREATE TABLE InGoodBlock (Id INTEGER);\n"
                       "-- end of optional block\n"
                       "CREATE TABLE AfterBlock (Id INTEGER);\n"));
    // clang-format off
    struct Expected { const char* table; int count; };
    const Expected expected[] = {
        {"BeforeBlock",  1},
        {"InBlock",      0}, // undone with the block
        {"AfterFailure", 0}, // not tried
        {"InGoodBlock",  1},
        {"AfterBlock",   1},
    };
    // clang-format on
    for (const Expected& entry : expected) {
        EXPECT_EQ(tableCount(QLatin1String(entry.table)), entry.count) << entry.table;
    }
    // The row inserted into BeforeBlock inside the failed block was undone with the block, so the
    // table exists but is empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM BeforeBlock")).toInt(), 0);
}

TEST_P(SchemaScriptTest, AFailureOutsideABlockStillFailsTheScript)
{
    EXPECT_THROW(
        run(QStringLiteral("CREATE TABLE Kept (Id INTEGER);\nINSERT INTO NoSuchTable (Id) VALUES (1);\n")),
        StoreError);
    // The script threw before its commit, so even the table made before the failing statement is
    // gone.
    EXPECT_EQ(tableCount(QStringLiteral("Kept")), 0);
}

TEST_P(SchemaScriptTest, ATriggerOverSeveralLinesRunsAsOneStatementOnItsDriverAlone)
{
    // Each "only" directive covers a single statement, so the PostgreSQL function and its trigger
    // need one directive each; the ';' inside the quotes and inside the bodies must not split
    // statements.
    run(QStringLiteral(
        "CREATE TABLE Audited (Id INTEGER);\n"
        "CREATE TABLE AuditLog (Note TEXT);\n"
        "-- only QSQLITE\n"
        "CREATE TRIGGER Audited_Log AFTER INSERT ON Audited BEGIN\n"
        "    INSERT INTO AuditLog (Note) VALUES ('one;');\n"
        "    INSERT INTO AuditLog (Note) VALUES (CASE WHEN NEW.Id > 1 THEN 'big' ELSE 'small' END);\n"
        "END;\n"
        "-- only QPSQL\n"
        "CREATE FUNCTION Audited_Log() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "BEGIN\n"
        "    INSERT INTO AuditLog (Note) VALUES ('one;');\n"
        "    INSERT INTO AuditLog (Note) VALUES (CASE WHEN NEW.Id > 1 THEN 'big' ELSE 'small' END);\n"
        "    RETURN NEW;\n"
        "END\n"
        "$$;\n"
        "-- only QPSQL\n"
        "CREATE TRIGGER Audited_Log AFTER INSERT ON Audited FOR EACH ROW EXECUTE FUNCTION Audited_Log();\n"
        "INSERT INTO Audited (Id) VALUES (2);\n"
        "INSERT INTO AuditLog (Note) VALUES ('last')"));
    // The one insert of Id 2 fires the trigger, which adds 'one;' and 'big' because 2 > 1; the
    // final statement, which has no ';', adds 'last', for 3 rows in all.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AuditLog")).toInt(), 3);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM AuditLog WHERE Note IN ('one;', 'big', 'last')")).toInt(),
        3);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Backends, SchemaScriptTest, ::testing::Values("SQLite", "PostgreSQL"));

} // namespace vexa::test
