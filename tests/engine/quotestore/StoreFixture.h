#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/StoreConnection.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <string>

namespace vexa::test {

// The private PostgreSQL server the test run started (scripts/pg-test-server.sh),
// read from the state file named by VEXA_PG_STATE; nullopt-like empty driver when
// the run has none.
store::ConnectionDefinition privatePostgresServer();

// Every store test runs once on SQLite (a fresh data folder) and once on the
// private PostgreSQL server (a fresh database), each with the store's tables and
// the order and customer tables created.
class StoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool onSqlite() const { return GetParam() == "SQLite"; }

    // Runs one statement on the test's database (values bound in order).
    void exec(const QString& sql, const QVariantList& values = {});
    // Runs the schema scripts above the stored version up to `version` only, as an
    // upgrade to that version did: a test of an older store's upgrade undoes what
    // the scripts up to `version` added and stops there, so that no later script
    // meets what it adds already in place.
    void upgradeTo(int version);
    // The first column of the first row of a query (a null QVariant when none).
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    // An order row with the given contact contactSlots ("ref", "name" pairs from slot 1).
    void addOrder(int32_t key, int32_t quoteNumber, const QString& project = QStringLiteral("Test project"),
                  const QStringList& contactSlots = {});
    void addCompany(const QString& account, const QString& company, const QString& contact,
                    const QString& phone = {}, const QString& fax = {});

    // Runs this test program as `--add-items KEY COUNT` in `processes` processes at
    // once on the test's store; true when every one succeeded.
    bool addItemsInProcesses(int processes, int32_t key, int count);
    // Runs this test program once for each argument list, all at once, on the
    // test's store (`--add-items KEY COUNT`, `--issue-revisions KEY COUNT`); true
    // when every one succeeded.
    bool runInProcesses(const std::vector<QStringList>& argumentLists);

    // Starts this test program with the arguments on the test's store, without
    // waiting for it.
    std::unique_ptr<QProcess> startProcess(const QStringList& arguments);

    // PostgreSQL: ends every server process of the test's database, as a server
    // restart does.
    void endServerConnections();

    store::ConnectionDefinition m_definition;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_postgresDatabase;
};

} // namespace vexa::test
