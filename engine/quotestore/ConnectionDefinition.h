#pragma once

#include <QString>
#include <QStringList>

namespace vexa::store {

// Where the quotation store lives: the settings group "Database" (Driver, Server,
// Port, Database, User ID, Password) with the ARDELVEXA_DB_* environment variables
// overriding each key. QSQLITE (the default) keeps the store in ArdelVexa.sqlite
// in the data folder; QPSQL reaches one PostgreSQL database holding the schemas
// ardelquoteprog and goldmine beside the quotation tables.
struct ConnectionDefinition {
    QString driver = QStringLiteral("QSQLITE");
    QString server;   // a host name, or a socket folder
    int port = 0;     // 0: the driver's default
    QString database; // PostgreSQL: the database name; SQLite: unused
    QString user;
    QString password;   // may be empty: PostgreSQL then reads ~/.pgpass
    QString dataFolder; // SQLite: the folder of the three database files
    // PostgreSQL over TLS: libpq's sslmode (disable ... verify-full; empty: libpq's
    // default) and the root certificate file that verify-ca/verify-full check the
    // server against (empty: ~/.postgresql/root.crt).
    QString sslMode;
    QString sslRootCert;
    // A libpq service name (pg_service.conf); PGSERVICE works as well.
    QString service;
    // Open the store for reading only (the setting Database/ReadOnly or
    // ARDELVEXA_DB_READONLY=1; on SQLite also when the data folder or the store
    // file may not be written): nothing is created or changed, every write fails.
    bool readOnly = false;
    // A setting that cannot be used (a port that is not a number, an unknown
    // driver): every operation fails with this text instead of guessing.
    QString problem;

    bool isSqlite() const { return driver == QLatin1String("QSQLITE"); }
    bool isPostgres() const { return driver == QLatin1String("QPSQL"); }

    // The libpq connection options beyond host, port, database and login
    // ("sslmode=verify-full", "sslrootcert=...", "service=..."), each one a word.
    QStringList postgresOptions() const;

    // The definition as one text, with the password shown as "****".
    QString text() const;
    // How error messages name the database: the main file, or server/database.
    QString describe() const;
    // The main SQLite file and the two files attached beside it.
    QString sqliteFile(const QString& schema) const;
};

// Reads the settings group "Database" of the application's settings and applies
// the environment overrides (also SSLMode, SSLRootCert and Service:
// ARDELVEXA_DB_SSLMODE, _SSLROOTCERT, _SERVICE). Without a database name the
// store uses "ArdelVexa", unless a libpq service (PGSERVICE) or PGDATABASE names
// it. The SQLite data folder is ARDELVEXA_DATA_DIR, else
// the program's folder in the user's XDG data folder (ArdelVexa/ArdelVexa).
ConnectionDefinition connectionFromSettings();

// Where a PostgreSQL password kept outside the settings comes from (the desktop
// keyring): asked by connectionFromSettings when neither the settings nor the
// environment give one. The program and vexa set it; without one, libpq reads its
// password file.
using PasswordSource = QString (*)(const ConnectionDefinition& definition);
void setPasswordSource(PasswordSource source);

} // namespace vexa::store
