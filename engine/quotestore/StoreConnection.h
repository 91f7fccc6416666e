#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace vexa::store {

// One connection for one operation of the store: opened by the constructor and
// closed by the destructor, nothing held in between. Opening per operation rather
// than keeping a per-thread pool: a SQLite open is a file open plus two ATTACHes
// (well under a millisecond), a PostgreSQL open over a local socket a few
// milliseconds, and a connection that is never kept cannot go stale when the
// server restarts, cannot be shared by mistake between threads (Qt SQL forbids
// that), and never holds a lock or an open transaction while the user types.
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
    QSqlQuery run(const QString& sql, const QVariantList& values = {});

    [[noreturn]] void fail(const QString& reason) const;

    const ConnectionDefinition& definition() const { return m_definition; }
    bool isSqlite() const { return m_definition.isSqlite(); }
    const QString& operation() const { return m_operation; }
    void setOperation(QString operation) { m_operation = std::move(operation); }

private:
    void openSqlite();
    void openPostgres();

    ConnectionDefinition m_definition;
    QString m_operation;
    QString m_name;
    QSqlDatabase m_database;
};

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
