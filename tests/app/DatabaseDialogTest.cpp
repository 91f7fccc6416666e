// File > Database...: each failure of "Test connection" named in words, a working
// store reported with its version, and the password kept out of the settings
// file. Runs once on SQLite and once more with the private PostgreSQL server of
// the store tests (VEXA_PG_STATE).
#include "app/database/frmDatabase.h"
#include "engine/passwords/PasswordStore.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/StoreConnection.h"
#include "engine/quotestore/StoreSchema.h"
#include "tests/app/AppTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>

using vexa::app::ConnectionProblem;

namespace {

// The private server's socket folder, port and superuser; empty when this run has none.
struct PrivateServer {
    // Passed as the host name of QPSQL connections, so the private server is reached through its
    // socket folder rather than over TCP.
    QString socketFolder;
    // Zero stands for no private server, and each test checks it to choose between the SQLite
    // branch and the PostgreSQL one.
    int port = 0;
    QString user;
};

// Reads the state file named by VEXA_PG_STATE as KEY=value lines; unknown lines are ignored and a
// later duplicate key overwrites an earlier one, so a missing or unreadable file yields an empty
// server with port 0.
PrivateServer privateServer()
{
    PrivateServer server;
    // With VEXA_PG_STATE unset the file name is empty, open fails, and the run counts as SQLite
    // only.
    QFile state(qEnvironmentVariable("VEXA_PG_STATE"));
    if (!state.open(QIODevice::ReadOnly)) {
        return server;
    }
    for (const QByteArray& line : state.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        // Section 1 onward keeps everything after the first '=', so a value that itself holds '='
        // stays whole.
        const QString value = text.section(QLatin1Char('='), 1);
        if (text.startsWith(QLatin1String("ARDELVEXA_DB_SERVER="))) {
            server.socketFolder = value;
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_PORT="))) {
            // A port that is not a number becomes 0 through toInt, which the tests treat the same
            // as having no server.
            server.port = value.toInt();
        } else if (text.startsWith(QLatin1String("ARDELVEXA_DB_USER="))) {
            server.user = value;
        }
    }
    return server;
}

// A keyring that keeps secrets in memory, or refuses them as a machine without
// one does.
class MemoryKeyring : public vexa::passwords::Keyring {
public:
    // A keyring that is not running refuses only writes; read and remove still work on the map,
    // which then stays empty.
    explicit MemoryKeyring(bool running) : m_running(running) {}
    bool write(const QString& key, const QString& secret, QString& reason) override
    {
        if (!m_running) {
            reason = QStringLiteral("no keyring is running");
            return false;
        }
        // A second write under the same key replaces the earlier secret.
        secrets[key] = secret;
        return true;
    }
    std::optional<QString> read(const QString& key) override
    {
        // Every key asked for is recorded in order, including misses, so a test can check exactly
        // which entry the dialog looked up.
        readKeys.push_back(key);
        const auto found = secrets.find(key);
        return found == secrets.end() ? std::nullopt : std::optional<QString>(found->second);
    }
    void remove(const QString& key) override { secrets.erase(key); }

    // Kept public so a test can inspect what was stored after the dialog has finished.
    std::map<QString, QString> secrets;
    std::vector<QString> readKeys;

private:
    bool m_running;
};

// A keyring that, while it is asked, looks at what the dialog shows meanwhile.
class WatchedKeyring : public MemoryKeyring {
public:
    explicit WatchedKeyring(bool running) : MemoryKeyring(running) {}
    bool write(const QString& key, const QString& secret, QString& reason) override
    {
        // Looks before storing, so the captured state is what the dialog shows while the keyring
        // is being asked, not after it answers.
        look();
        return MemoryKeyring::write(key, secret, reason);
    }
    void look()
    {
        // The dialog must be set before any write, and both widgets are assumed to exist under
        // these object names.
        shown = dialog->findChild<QLabel*>(QStringLiteral("lblTestResult"))->text();
        saveEnabled = dialog->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled();
    }
    // Set by the test right after it builds the dialog, since the keyring has to exist first to be
    // passed into it.
    QWidget* dialog = nullptr;
    QString shown;
    // Starts true, so reading false afterwards shows that Save really was disabled at the moment
    // of the write.
    bool saveEnabled = true;
};

// A port on this computer that nothing listens on (tcpmux, long unused).
constexpr int kUnusedPort = 1;

// Switches the dialog to a shared server and fills every connection field; tlsMode goes through
// setCurrentText, which selects the matching entry of the combo box.
void fill(vexa::app::frmDatabase& dialog, const QString& server, int port, const QString& database,
          const QString& user, const QString& tlsMode = QStringLiteral("prefer"))
{
    dialog.findChild<QRadioButton*>(QStringLiteral("optShared"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(server);
    dialog.findChild<QSpinBox*>(QStringLiteral("txtPort"))->setValue(port);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtDatabase"))->setText(database);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(user);
    dialog.findChild<QComboBox*>(QStringLiteral("cboTlsMode"))->setCurrentText(tlsMode);
}

// Clicks Test connection and reads the result label straight afterwards, so the returned text is
// whatever the dialog wrote there while handling the click.
QString testResult(vexa::app::frmDatabase& dialog, const char* pictureName)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdTestConnection")), Qt::LeftButton);
    // VEXA_DATABASE_PICTURES names a folder for a picture of each finding.
    if (const QString folder = qEnvironmentVariable("VEXA_DATABASE_PICTURES"); !folder.isEmpty()) {
        // The dialog is shown and events are processed so it is laid out and painted before grab;
        // a picture name such as "login-refused" is saved as login-refused.png in that folder.
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(pictureName)));
    }
    return dialog.findChild<QLabel*>(QStringLiteral("lblTestResult"))->text();
}

// Makes the store's tables in the store named, then marks them as written by a
// later version of the program.
void makeNewerSchema(const vexa::store::ConnectionDefinition& definition)
{
    // The tables are made first so the SchemaVersion row exists for the UPDATE to raise to one
    // above the version this build knows.
    vexa::store::initialiseStore(definition);
    vexa::store::StoreConnection connection(definition, QStringLiteral("test"), false);
    connection.run(QStringLiteral("UPDATE SchemaVersion SET Version = ?"), {vexa::store::kSchemaVersion + 1});
}

// Runs one SQL statement as the private server's superuser against its "postgres" database, for
// work such as creating or dropping a whole database.
void administer(const PrivateServer& server, const QString& sql)
{
    const QString name = QStringLiteral("vexa-database-dialog-admin");
    {
        // The handle lives only inside this block, so it is destroyed before removeDatabase drops
        // the named connection.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        admin.setHostName(server.socketFolder);
        admin.setPort(server.port);
        admin.setUserName(server.user);
        admin.setDatabaseName(QStringLiteral("postgres"));
        QVERIFY(admin.open());
        QVERIFY(QSqlQuery(admin).exec(sql));
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// Each test runs once per environment: with VEXA_PG_STATE naming a server it goes through
// PostgreSQL, otherwise through the embedded SQLite store.
class DatabaseDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each gets an empty data folder, its own password file
    // path and cleared settings, and no test sees files or keys left by another.
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        // The embedded store lives in the folder this variable names, as eachFailureIsNamed relies
        // on when it points it below a plain file.
        qputenv("ARDELVEXA_DATA_DIR", m_data->path().toUtf8());
        // PGPASSFILE is the variable libpq reads for the location of its password file, so
        // whatever the dialog writes there stays inside the temporary folder.
        qputenv("PGPASSFILE", m_data->filePath(QStringLiteral("pgpass")).toUtf8());
        QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa")).clear();
    }

    void theMainWindowsFileMenuOffersIt()
    {
        vexa::app::frmMain main;
        // The File menu is looked up on the menu bar, and the Database action must be among that
        // menu's own actions, not merely exist somewhere in the window.
        auto* file = main.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file != nullptr);
        QAction* action = main.findChild<QAction*>(QStringLiteral("mnuDatabase"));
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), QStringLiteral("Database..."));
        QVERIFY(file->actions().contains(action));
    }

    void eachFailureIsNamed()
    {
        const PrivateServer server = privateServer();
        // Without a server only the embedded failures can be produced, so the PostgreSQL table
        // below is skipped.
        if (server.port == 0) {
            // The embedded store: a file written by a newer program, and a data folder
            // that cannot be made.
            vexa::store::ConnectionDefinition embedded;
            embedded.dataFolder = m_data->path();
            // The store in the temporary folder now claims a newer schema, which the dialog in
            // embedded mode must report as SchemaNewer.
            makeNewerSchema(embedded);
            vexa::app::frmDatabase dialog(nullptr);
            dialog.findChild<QRadioButton*>(QStringLiteral("optEmbedded"))->setChecked(true);
            QVERIFY(
                testResult(dialog, "embedded-schema-newer").contains(QStringLiteral("newer than version")));
            QCOMPARE(dialog.lastProblem(), ConnectionProblem::SchemaNewer);

            QFile plainFile(m_data->filePath(QStringLiteral("a-file")));
            QVERIFY(plainFile.open(QIODevice::WriteOnly));
            // The data folder now lies below a plain file, so it can never be made; the same
            // dialog is reused, which expects it to read the variable afresh on each test.
            qputenv("ARDELVEXA_DATA_DIR", m_data->filePath(QStringLiteral("a-file/store")).toUtf8());
            QVERIFY(testResult(dialog, "embedded-folder")
                        .contains(QStringLiteral("is not a folder you can write to")));
            QCOMPARE(dialog.lastProblem(), ConnectionProblem::Other);
            return;
        }
        // The process id keeps the name apart between runs sharing a server, e.g. pid 4242 gives
        // vexa_dialog_4242.
        const QString newer = QStringLiteral("vexa_dialog_%1").arg(QCoreApplication::applicationPid());
        administer(server, QStringLiteral("CREATE DATABASE ") + newer);
        vexa::store::ConnectionDefinition newerStore;
        newerStore.driver = QStringLiteral("QPSQL");
        newerStore.server = server.socketFolder;
        newerStore.port = server.port;
        newerStore.user = server.user;
        newerStore.database = newer;
        makeNewerSchema(newerStore);

        // clang-format off
        struct Case { const char* name; QString host; int port; QString database; QString user; const char* tls;
                      ConnectionProblem problem; const char* says; };
        // Each case pairs inputs that cause one problem: port 1 over TCP for an unreachable
        // server, an unknown user, an unknown database, the newer-schema database, and require
        // over TCP for a server that offers no TLS there.
        const Case cases[] = {
            {"server-unreachable", QStringLiteral("127.0.0.1"), kUnusedPort, QStringLiteral("postgres"), server.user,            "prefer",  ConnectionProblem::ServerUnreachable, "cannot be reached"},
            {"login-refused",      server.socketFolder,         server.port,  QStringLiteral("postgres"), QStringLiteral("nobody_here"), "prefer", ConnectionProblem::LoginRefused, "refused the login \"nobody_here\""},
            {"database-missing",   server.socketFolder,         server.port,  QStringLiteral("no_such_store"), server.user,       "prefer",  ConnectionProblem::DatabaseMissing,   "has no database \"no_such_store\""},
            {"schema-newer",       server.socketFolder,         server.port,  newer,                      server.user,            "prefer",  ConnectionProblem::SchemaNewer,       "newer than version"},
            {"tls-unavailable",    QStringLiteral("127.0.0.1"), server.port,  QStringLiteral("postgres"), server.user,            "require", ConnectionProblem::TlsUnavailable,    "does not offer one"},
        };
        // clang-format on
        for (const Case& c : cases) {
            // A fresh dialog per case, so lastProblem cannot carry over from the case before it.
            vexa::app::frmDatabase dialog(nullptr);
            fill(dialog, c.host, c.port, c.database, c.user, QLatin1String(c.tls));
            const QString said = testResult(dialog, c.name);
            // On failure the message shows the case name and the dialog's actual text, which names
            // the case that went wrong.
            QVERIFY2(said.contains(QLatin1String(c.says)),
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, said)));
            QVERIFY2(dialog.lastProblem() == c.problem, c.name);
        }
        // WITH (FORCE) ends sessions still attached to the database, such as connections the
        // dialogs left open, so the drop is not refused.
        administer(server, QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(newer));
    }

    void aWorkingStoreIsReportedWithItsVersion()
    {
        const PrivateServer server = privateServer();
        vexa::app::frmDatabase dialog(nullptr);
        if (server.port == 0) {
            vexa::store::ConnectionDefinition embedded;
            embedded.dataFolder = m_data->path();
            // The dialog starts in embedded mode, and testing before any store exists must report
            // that one would be made, before initialiseStore creates it for the second test.
            QVERIFY(testResult(dialog, "embedded-new").contains(QStringLiteral("made in")));
            vexa::store::initialiseStore(embedded);
        } else {
            // The maintenance database "postgres" always exists for the superuser, so a connection
            // there should succeed.
            fill(dialog, server.socketFolder, server.port, QStringLiteral("postgres"), server.user);
        }
        const QString said = testResult(dialog, "connected");
        // Both branches must end with no problem; only the wording checked below differs.
        QVERIFY2(dialog.lastProblem() == ConnectionProblem::None, qPrintable(said));
        if (server.port == 0) {
            // The embedded report must carry the schema version, e.g. kSchemaVersion 3 gives
            // "version 3".
            QVERIFY2(said.contains(QStringLiteral("version %1").arg(vexa::store::kSchemaVersion)),
                     qPrintable(said));
        } else {
            QVERIFY2(said.contains(QStringLiteral("Connected to database \"postgres\"")), qPrintable(said));
        }
    }

    void savingKeepsThePasswordOutOfTheSettings()
    {
        // clang-format off
        struct Case { const char* name; bool keyringRunning; const char* store; bool inPasswordFile; };
        const Case cases[] = {
            {"a desktop keyring",  true,  "keyring",       false},
            {"no desktop keyring", false, "password file", true},
        };
        // clang-format on
        for (const Case& c : cases) {
            // init is called by hand so each case starts over: a new temporary folder, a new
            // PGPASSFILE path and cleared settings, while replacing m_data deletes the previous
            // case's folder.
            init();
            RecordedBoxes boxes;
            QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
            // A password stored in the settings this way must be gone after saving, as the
            // raw-file check further down shows.
            settings.setValue(QStringLiteral("Database/Password"),
                              QStringLiteral("left by an older version"));
            settings.sync();
            QFile pgpass(qEnvironmentVariable("PGPASSFILE"));
            QVERIFY(pgpass.open(QIODevice::WriteOnly));
            // Password-file lines are host:port:database:user:password; the first entry belongs to
            // another server and must survive, while the second matches the dialog's fields.
            pgpass.write("other:5432:db:someone:kept\noffice.example:6543:ArdelVexa:alice:old-one\n");
            pgpass.close();

            MemoryKeyring keyring(c.keyringRunning);
            vexa::app::frmDatabase dialog(nullptr, &keyring);
            fill(dialog, QStringLiteral("office.example"), 6543, QStringLiteral("ArdelVexa"),
                 QStringLiteral("alice"), QStringLiteral("verify-full"));
            dialog.findChild<QLineEdit*>(QStringLiteral("txtRootCertificate"))
                ->setText(QStringLiteral("/etc/office-ca.crt"));
            dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))
                ->setText(QStringLiteral("s3cret:with\\colon"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Where the password went is said, the password file by its path.
            QCOMPARE(boxes.shown.size(), size_t(1));
            QVERIFY2(boxes.shown[0].text.contains(c.inPasswordFile ? qEnvironmentVariable("PGPASSFILE")
                                                                   : QStringLiteral("desktop's keyring")),
                     qPrintable(boxes.shown[0].text));

            settings.sync();
            QFile settingsFile(settings.fileName());
            QVERIFY(settingsFile.open(QIODevice::ReadOnly));
            // The raw file bytes are searched rather than QSettings values, so the password cannot
            // hide under any key.
            const QByteArray written = settingsFile.readAll();
            QVERIFY2(!written.contains("s3cret") && !written.contains("older version"), c.name);
            QCOMPARE(settings.value(QStringLiteral("Database/Driver")).toString(), QStringLiteral("QPSQL"));
            QCOMPARE(settings.value(QStringLiteral("Database/SSLMode")).toString(),
                     QStringLiteral("verify-full"));
            QCOMPARE(settings.value(QStringLiteral("Database/SSLRootCert")).toString(),
                     QStringLiteral("/etc/office-ca.crt"));
            // Records which store holds the password, "keyring" or "password file", matching the
            // case.
            QCOMPARE(settings.value(QStringLiteral("Database/Password Store")).toString(),
                     QLatin1String(c.store));

            QVERIFY(pgpass.open(QIODevice::ReadOnly));
            const QString lines = QString::fromUtf8(pgpass.readAll());
            pgpass.close();
            QVERIFY2(lines.contains(QStringLiteral("other:5432:db:someone:kept\n")), c.name);
            // With a keyring the old matching entry is left as it was; without one it is replaced
            // by the new password.
            QCOMPARE(lines.contains(QStringLiteral("old-one")), !c.inPasswordFile);
            QCOMPARE(lines.contains(
                         QStringLiteral("office.example:6543:ArdelVexa:alice:s3cret\\:with\\\\colon\n")),
                     c.inPasswordFile);
            if (c.inPasswordFile) {
                // Only the group and other read bits are checked; libpq ignores a password file
                // that group or others can access.
                QCOMPARE(pgpass.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                         QFileDevice::Permissions());
            } else {
                // The keyring key is user@host:port/database, and the secret is stored as typed,
                // without the password file's escaping.
                QCOMPARE(keyring.secrets[QStringLiteral("alice@office.example:6543/ArdelVexa")],
                         QStringLiteral("s3cret:with\\colon"));
            }
        }
    }

    // Saving waits for the keyring in sight (a keyring may first ask for its own
    // password), and Test connection with the password box left empty uses the
    // password saved there, as the program does.
    void theKeyringIsWaitedForAndItsPasswordTested()
    {
        RecordedBoxes boxes;
        WatchedKeyring keyring(true);
        {
            vexa::app::frmDatabase dialog(nullptr, &keyring);
            // Set before Save is clicked so the keyring's write can capture the label and button
            // state.
            keyring.dialog = &dialog;
            fill(dialog, QStringLiteral("127.0.0.1"), kUnusedPort, QStringLiteral("ArdelVexa"),
                 QStringLiteral("alice"));
            dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("s3cret"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // While the keyring is being written, the label must say the dialog is waiting and
            // Save must be disabled against a second click.
            QVERIFY2(keyring.shown.startsWith(QStringLiteral("Waiting for the desktop keyring")),
                     qPrintable(keyring.shown));
            QVERIFY(!keyring.saveEnabled);
        }
        // The first dialog is gone; this one reads the saved choice afresh, and the same keyring
        // still holds the password from the save.
        vexa::app::frmDatabase reopened(nullptr, &keyring);
        // A saved password is never copied back into the box.
        QCOMPARE(reopened.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text(), QString());
        // The test against port 1 fails as unreachable; only the keyring lookup it causes matters
        // here.
        testResult(reopened, "saved-password");
        // Exactly one read, made for the test and keyed from the saved fields, so neither saving
        // nor reopening looked the password up.
        QCOMPARE(keyring.readKeys, std::vector<QString>{QStringLiteral("alice@127.0.0.1:1/ArdelVexa")});
        // Save is enabled again once the test has finished.
        QVERIFY(reopened.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    }

    // A server that takes only TLS is named so, whichever pg_hba.conf line turned
    // the connection away; a certificate check without a root certificate says
    // that none is chosen rather than quoting an empty name.
    void tlsFailuresAreNamed()
    {
        vexa::app::DatabaseChoice choice;
        choice.shared = true;
        choice.tlsMode = QStringLiteral("verify-full");
        // The report is built straight from a libpq reason, with no dialog or server involved.
        const vexa::app::ConnectionReport report = vexa::app::connectionFailure(
            ConnectionProblem::TlsCertificate, choice,
            QStringLiteral("root certificate file \"/home/alice/.postgresql/root.crt\" does not exist"));
        // An empty root certificate field must not appear as an empty quoted name.
        QVERIFY2(!report.message.contains(QStringLiteral("\"\"")), qPrintable(report.message));
        QVERIFY(report.message.contains(QStringLiteral("no root certificate is chosen")));
        QVERIFY(report.message.contains(QStringLiteral("verify-full")));
    }

    void libpqReasonsAreSorted()
    {
        // clang-format off
        struct Case { const char* reason; ConnectionProblem problem; };
        // The end of a pg_hba.conf line decides: "no encryption" or "SSL off" means the server
        // wants TLS, while "SSL encryption" means TLS was already used, so the login itself was
        // refused.
        const Case cases[] = {
            {"connection to server at \"10.0.0.9\", port 5432 failed: Connection refused\n\tIs the server running on that host and accepting TCP/IP connections?", ConnectionProblem::ServerUnreachable},
            {"could not translate host name \"nohost\" to address: Name or service not known",                              ConnectionProblem::ServerUnreachable},
            {"connection to server on socket \"/tmp/.s.PGSQL.5432\" failed: No such file or directory",                   ConnectionProblem::ServerUnreachable},
            {"connection to server at \"10.0.0.9\", port 5432 failed: timeout expired",                                   ConnectionProblem::ServerUnreachable},
            {"connection to server at \"db\", port 5432 failed: FATAL:  password authentication failed for user \"alice\"", ConnectionProblem::LoginRefused},
            {"connection to server at \"db\", port 5432 failed: fe_sendauth: no password supplied",                       ConnectionProblem::LoginRefused},
            {"FATAL:  role \"alice\" does not exist",                                                                      ConnectionProblem::LoginRefused},
            {"FATAL:  no pg_hba.conf entry for host \"10.0.0.5\", user \"alice\", database \"ArdelVexa\", SSL encryption", ConnectionProblem::LoginRefused},
            {"FATAL:  database \"ArdelVexa\" does not exist",                                                              ConnectionProblem::DatabaseMissing},
            {"FATAL:  no pg_hba.conf entry for host \"10.0.0.5\", user \"alice\", database \"ArdelVexa\", no encryption",  ConnectionProblem::TlsRequired},
            {"FATAL:  no pg_hba.conf entry for host \"10.0.0.5\", user \"alice\", database \"ArdelVexa\", SSL off",        ConnectionProblem::TlsRequired},
            {"connection to server at \"db\", port 5432 failed: FATAL:  pg_hba.conf rejects connection for host \"10.0.0.5\", user \"alice\", database \"ArdelVexa\", no encryption", ConnectionProblem::TlsRequired},
            {"connection to server at \"db\", port 5432 failed: FATAL:  pg_hba.conf rejects connection for host \"10.0.0.5\", user \"alice\", database \"ArdelVexa\", SSL encryption", ConnectionProblem::LoginRefused},
            {"server does not support SSL, but SSL was required",                                                          ConnectionProblem::TlsUnavailable},
            {"root certificate file \"/etc/ca.crt\" does not exist",                                                       ConnectionProblem::TlsCertificate},
            {"SSL error: certificate verify failed",                                                                       ConnectionProblem::TlsCertificate},
            {"FATAL:  sorry, too many clients already",                                                                   ConnectionProblem::Other},
        };
        // clang-format on
        for (const Case& c : cases) {
            // Each reason is classified alone, and a mismatch reports the reason text.
            QVERIFY2(vexa::app::classifyConnectionError(QLatin1String(c.reason)) == c.problem, c.reason);
        }
    }

private:
    // Replaced in init before every test; destroying the previous one deletes its folder.
    std::unique_ptr<QTemporaryDir> m_data;
};

VEXA_QTEST_MAIN(DatabaseDialogTest)
#include "DatabaseDialogTest.moc"
