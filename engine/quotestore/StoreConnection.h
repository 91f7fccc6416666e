#pragma once

#include "engine/common/StoreError.h"
#include "engine/quotestore/ConnectionDefinition.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace vexa::store {

// The connection of one operation of the store. The constructor takes one and the
// destructor gives it back: to a small per-thread pool (one idle connection per
// database) when the operation went well, closed when anything failed. A pool
// rather than an open and a close per operation, because a PostgreSQL connection
// costs a server process start and an authentication (5 to 50 ms, the most part
// of opening a quotation, which takes four operations), while an idle
// connection holds no lock and no transaction between operations: the pool keeps
// only connections with nothing open, checks a PostgreSQL one with one round trip
// before reuse (a server restart costs a reconnect, not an error), and is per
// thread because Qt SQL ties a connection to the thread that opened it.
//
// Every failure throws vexa::StoreError naming the operation, the database and
// the server's reason.
class StoreConnection {
public:
    // Brings the schema up to date on the first connection of the process to a
    // database, unless checkSchema is false (maintenance on a database as it is).
    StoreConnection(const ConnectionDefinition& definition, QString operation, bool checkSchema = true);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // Runs one statement with its values bound to the "?" placeholders in order.
    // "X..Y" names are rewritten to "X.Y" first.
    // A text value holding a control character (other than tab and line breaks) is
    // refused before the statement runs (Kind::Refused).
    QSqlQuery run(const QString& sql, const QVariantList& values = {});

    [[noreturn]] void fail(const QString& reason, StoreError::Kind kind = StoreError::Kind::Failure) const;
    // The driver's error; one that says another program holds the rows becomes
    // "the quotation is being changed by another program, try again" (SQLite:
    // "another program is writing to the store, try again"; Busy), and a write
    // the database refuses to this login or this opening of the store, or a
    // refusal of the store's triggers, a refusal in words (Refused).
    [[noreturn]] void fail(const QSqlError& error) const;

    // SQLite: before the first write of the process to the store, SQLite's quick
    // structure check of each of its files (once per file and process); a file
    // that fails is refused (StoreError, Failure) and nothing is written to it.
    // Transaction calls it; PostgreSQL keeps its own pages.
    void checkBeforeFirstWrite();

    const ConnectionDefinition& definition() const { return m_definition; }
    bool isSqlite() const { return m_definition.isSqlite(); }
    const QString& operation() const { return m_operation; }
    void setOperation(QString operation) { m_operation = std::move(operation); }

private:
    QSqlQuery runChecked(const QString& sql, const QVariantList& values);
    void openSqlite();
    bool holdsAnotherProgramsTables(const QString& schema, const QString& ownTable);
    void openPostgres();
    bool isAlive();
    void discard();

    ConnectionDefinition m_definition;
    QString m_operation;
    QString m_key;
    QString m_name;
    QSqlDatabase m_database;
    mutable bool m_broken = false;
};

// Closes the connections this thread keeps between operations, so that the next
// operation opens the store afresh and checks its files again (after they were
// replaced, and in tests).
void closeIdleConnections();

// Closes the connections the calling thread keeps between operations and
// nothing else: a worker thread that used the store calls it before it ends, so
// that its connections are closed and removed on the thread that opened them.
void closeThreadConnections();

// Whether this program may write the quotation tables through the connection:
// false for a definition opened read-only and for a PostgreSQL login without the
// rights to insert and update quotations and items. Asked once per database and
// login in a process.
bool canWriteQuotations(StoreConnection& connection);

// All-or-nothing work on one connection: rolls back unless commit() was reached.
// On SQLite the write lock is taken at the start (BEGIN IMMEDIATE), so that two
// processes queue for it instead of one failing half way.
class Transaction {
public:
    explicit Transaction(StoreConnection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    StoreConnection& m_connection;
    bool m_open = true;
};

// The names "ArdelQuoteProg..quoteord" and "goldmine..contact1" written with one
// dot, which both SQLite (attached databases) and PostgreSQL (schemas) read.
QString portableSql(QString sql);

} // namespace vexa::store
