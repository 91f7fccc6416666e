/*
 * Builds the demo store that a window test works on and removes it afterwards. With VEXA_PG_STATE
 * naming a readable file, it copies that file's settings into the environment and creates a
 * uniquely named PostgreSQL database; otherwise it selects SQLite. In both cases the data folder
 * is set to a temporary directory, and the store is initialised and filled with demo data. Because
 * the connection comes from environment-driven settings, the program under test opens the same
 * store. addItem and scalar then write and read through that definition.
 */
#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace vexa::test {

constexpr int32_t kDemoKey = store::kDemoOrderKey;
constexpr int32_t kDemoQuoteNumber = 24017;

// The store a window test works on, with the demo orders and customers: a fresh
// SQLite folder, or, when the run names a private PostgreSQL server
// (VEXA_PG_STATE, scripts/pg-test-server.sh), a fresh database on it. The
// program's own connection (settings and environment) names the same store.
struct DemoStore {
    // Only one DemoStore at a time can own the environment variables it sets.
    DemoStore()
    {
        const QString state = qEnvironmentVariable("VEXA_PG_STATE");
        QFile stateFile(state);
        if (!state.isEmpty() && stateFile.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : stateFile.readAll().split('\n')) {
                // Each NAME=VALUE line becomes an environment variable; lines without '=' or
                // beginning with it are skipped.
                if (const qsizetype equals = line.indexOf('='); equals > 0) {
                    qputenv(line.left(equals).constData(), line.mid(equals + 1));
                }
            }
            // The process id keeps parallel runs apart, and the static counter gives every
            // DemoStore in one process a database of its own.
            static int counter = 0;
            database =
                QStringLiteral("vexa_app_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
            // Read first so that administer knows the server, port and user; it is read again
            // below, once the new database name is in the environment.
            definition = store::connectionFromSettings();
            administer(QStringLiteral("CREATE DATABASE ") + database);
            qputenv("ARDELVEXA_DB_DATABASE", database.toUtf8());
        } else {
            qputenv("ARDELVEXA_DB_DRIVER", "QSQLITE");
        }
        qputenv("ARDELVEXA_DATA_DIR", folder.path().toUtf8());
        definition = store::connectionFromSettings();
        // The schema is created before the demo data is loaded into it.
        store::initialiseStore(definition);
        store::loadDemoData(definition);
    }
    ~DemoStore()
    {
        qunsetenv("ARDELVEXA_DATA_DIR");
        if (!database.isEmpty()) {
            // FORCE drops the database even while connections to it are still open; only a
            // PostgreSQL run has one to drop.
            administer(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(database));
        }
    }
    // A copy would drop the same database a second time.
    DemoStore(const DemoStore&) = delete;
    DemoStore& operator=(const DemoStore&) = delete;

    // Saves an item of the given kind straight into the quotation of order key.
    int32_t addItem(double price, int32_t qty, Heatpipe unit = Heatpipe::Heat_Pipe_Only,
                    int32_t key = kDemoKey)
    {
        Quotation quotation(definition);
        quotation.setUniqueKey(key);
        auto item = std::make_shared<Item>();
        item->setExWorksPrice_UK(price);
        item->setQty(qty);
        item->setOptHeatpipeType(unit);
        item->setHeatpipeCode("12HP 10. 4- 20Tx 1200");
        item->setHanding(AirFlowDirection::L);
        item->setRefrigerant(Ref::R22);
        return quotation.addItem(item);
    }

    QVariant scalar(const QString& sql, const QVariantList& values = {}) const
    {
        // A new connection for each call; tests also pass UPDATE and ALTER statements, which yield
        // no row and so an invalid QVariant.
        store::StoreConnection connection(definition, QStringLiteral("test"));
        QSqlQuery query = connection.run(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }

    // Runs one statement on the private server's own "postgres" database.
    void administer(const QString& sql) const
    {
        const QString name = QStringLiteral("vexa-app-admin");
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            admin.setHostName(definition.server);
            admin.setPort(definition.port);
            admin.setUserName(definition.user);
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (!admin.open() || !QSqlQuery(admin).exec(sql)) {
                // Any failure ends the run, since the store cannot be built or removed without it.
                qFatal("cannot administer the test server: %s", qPrintable(admin.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Declared first, so the folder exists before the constructor body uses its path.
    QTemporaryDir folder;
    QString database;
    store::ConnectionDefinition definition;
};

} // namespace vexa::test
