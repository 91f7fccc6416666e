/*
 * Table-driven test of store::splitSqlScript, which cuts a script into statement pieces and
 * comment pieces. piecesOf flattens each piece to one string, with comment text prefixed by "--",
 * so a whole expected sequence can be compared in one list. The cases fix where a ';' ends a
 * statement: never inside quotes, quoted names, comments, dollar-quoted bodies or a trigger's
 * BEGIN...END body.
 */
#include "engine/quotestore/SqlStatements.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vexa::test {

namespace {

// The pieces of a script, one text each: a statement as it is run, a comment as
// "--" and its text.
QStringList piecesOf(const char* script)
{
    // A comment's text arrives without its "--" and leading blanks, so "-- the end" comes back
    // here as "--the end".
    QStringList texts;
    for (const store::ScriptPiece& piece : store::splitSqlScript(QString::fromUtf8(script))) {
        texts.append(piece.kind == store::ScriptPiece::Kind::Comment ? QStringLiteral("--") + piece.text
                                                                     : piece.text);
    }
    return texts;
}

// Each case pairs a script with the exact pieces expected, in order.
TEST(SqlStatementsTest, SemicolonsEndStatementsOnlyOutsideQuotesCommentsAndBodies)
{
    // clang-format off
    struct Case { const char* name; const char* script; QStringList expected; };
    // Statement text is trimmed and loses its ';' but keeps its inner lines. Line comments between
    // statements become pieces, even indented ones. Block comments between statements are dropped,
    // and comments inside a statement stay in its text. "$1" and "a$b" do not open a dollar quote.
    // Inside a trigger body, CASE...END and nested BEGIN...END are matched, so only the END that
    // closes the body lets a ';' end it. An unclosed quote runs to the end, and an empty script
    // gives no pieces.
    const Case cases[] = {
        {"one statement a line",
         "CREATE TABLE A (Id INTEGER);\nCREATE TABLE B (Id INTEGER);\n",
         {"CREATE TABLE A (Id INTEGER)", "CREATE TABLE B (Id INTEGER)"}},
        {"two statements on one line",
         "SELECT 1; SELECT 2;",
         {"SELECT 1", "SELECT 2"}},
        {"a statement over several lines keeps its lines",
         "CREATE TABLE A (\n    Id INTEGER,\n\n    Name TEXT\n);\n",
         {"CREATE TABLE A (\n    Id INTEGER,\n\n    Name TEXT\n)"}},
        {"a quoted ';' and a doubled quote",
         "INSERT INTO A VALUES ('a;b', 'O''Neill; Ltd');\nSELECT 'x'';';",
         {"INSERT INTO A VALUES ('a;b', 'O''Neill; Ltd')", "SELECT 'x'';'"}},
        {"a quoted name holding ';'",
         "CREATE TABLE \"A;B\" (\"x\"\"; y\" INTEGER);",
         {"CREATE TABLE \"A;B\" (\"x\"\"; y\" INTEGER)"}},
        {"a ';' in a line comment inside a statement",
         "SELECT 1 -- one; two\n    + 2;",
         {"SELECT 1 -- one; two\n    + 2"}},
        {"a ';' in a block comment, and block comments between statements",
         "/* a; b */ SELECT /* c; d */ 1;\n/* e;\n f */",
         {"SELECT /* c; d */ 1"}},
        {"a $$ body",
         "CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'x'; END $$;\nSELECT 2;",
         {"CREATE FUNCTION f() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'x'; END $$", "SELECT 2"}},
        {"a $tag$ body holding $$ and a ';'",
         "DO $body$ BEGIN PERFORM '$$;'; END $body$;\nSELECT $1, a$b FROM t;",
         {"DO $body$ BEGIN PERFORM '$$;'; END $body$", "SELECT $1, a$b FROM t"}},
        {"a trigger body's statements",
         "CREATE TRIGGER t AFTER INSERT ON a BEGIN\n    DELETE FROM b;\n    INSERT INTO b VALUES (1);\nEND;\nSELECT 3;",
         {"CREATE TRIGGER t AFTER INSERT ON a BEGIN\n    DELETE FROM b;\n    INSERT INTO b VALUES (1);\nEND", "SELECT 3"}},
        {"CASE ... END inside a trigger body",
         "create temp trigger t before update on a begin select case when new.x then raise(abort, 'no;') end; end; select 4;",
         {"create temp trigger t before update on a begin select case when new.x then raise(abort, 'no;') end; end", "select 4"}},
        {"BEGIN ... END nested in a trigger body, and a WHEN with CASE",
         "CREATE TRIGGER IF NOT EXISTS t AFTER DELETE ON a WHEN CASE WHEN 1 THEN 1 END BEGIN SELECT 1; BEGIN SELECT 2; END; END;",
         {"CREATE TRIGGER IF NOT EXISTS t AFTER DELETE ON a WHEN CASE WHEN 1 THEN 1 END BEGIN SELECT 1; BEGIN SELECT 2; END; END"}},
        {"BEGIN and END outside a trigger end at their ';'",
         "BEGIN;\nSELECT CASE WHEN 1 THEN 2 END;\nEND;",
         {"BEGIN", "SELECT CASE WHEN 1 THEN 2 END", "END"}},
        {"a PostgreSQL trigger without a body",
         "CREATE TRIGGER t BEFORE TRUNCATE ON a FOR EACH STATEMENT EXECUTE FUNCTION f();\nSELECT 5;",
         {"CREATE TRIGGER t BEFORE TRUNCATE ON a FOR EACH STATEMENT EXECUTE FUNCTION f()", "SELECT 5"}},
        {"the last statement without a ';'",
         "SELECT 1;\nSELECT 2\n",
         {"SELECT 1", "SELECT 2"}},
        {"only blanks and comments after the last ';'",
         "SELECT 1;\n  \n-- the end\n/* really */\n",
         {"SELECT 1", "--the end"}},
        {"the directives between statements, in order",
         "-- only QPSQL\nSELECT 1;\n-- optional block\n  -- only QSQLITE\nSELECT 2;\n-- end of optional block\n",
         {"--only QPSQL", "SELECT 1", "--optional block", "--only QSQLITE", "SELECT 2", "--end of optional block"}},
        {"an unclosed quote runs to the end",
         "SELECT 'a;\nb",
         {"SELECT 'a;\nb"}},
        {"nothing",
         "",
         {}},
    };
    // clang-format on
    for (const Case& entry : cases) {
        // The case name is printed so a failing case can be found.
        EXPECT_EQ(piecesOf(entry.script), entry.expected) << entry.name;
    }
}

} // namespace

} // namespace vexa::test
