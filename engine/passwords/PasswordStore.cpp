/*
 * Keeps a database login's password either in the desktop keyring, through QtKeychain jobs each
 * run to its end on a local event loop, or in libpq's password file. It records under
 * Database/Password Store which of the two holds it. savePassword tries the keyring first, falls
 * back to the file, and writes "keyring" or "password file" only after one of them has taken the
 * password. keyringPasswordOf and the source installed by useKeyringPasswords ask the keyring only
 * while that setting reads "keyring", and that source caches each login's answer in a
 * mutex-guarded hash, which savePassword clears for the login it saves.
 */
#include "engine/passwords/PasswordStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace vexa::passwords {

namespace {

const QString kService = QStringLiteral("ArdelVexa");
// Without a keyring daemon the session bus may take its whole timeout to say so.
constexpr int kKeyringWait_ms = 5000;
// savePassword tells a timeout apart from the keyring's own errors by comparing the reason with
// this exact text.
constexpr const char* kNoAnswer = "the keyring did not answer";

QSettings databaseSettings()
{
    return QSettings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
}

// Runs a keyring job to its end (the program's own event loop may not be running).
bool runJob(QKeychain::Job& job, QString& reason)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // After 5000 ms quit ends exec with finished still false, which is reported as kNoAnswer.
    QTimer::singleShot(kKeyringWait_ms, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    // A job that finishes during start() has already set the flag; exec would then wait out the
    // whole timeout, since a quit called before exec does not end it.
    if (!finished) {
        loop.exec();
    }
    if (!finished) {
        reason = QLatin1String(kNoAnswer);
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        reason = job.errorString();
        return false;
    }
    return true;
}

// Each job disables QtKeychain's insecure fallback, so only a real keyring can take or give a
// secret.
class DesktopKeyring : public Keyring {
public:
    bool write(const QString& key, const QString& secret, QString& reason) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setInsecureFallback(false);
        job.setKey(key);
        job.setTextData(secret);
        return runJob(job, reason);
    }
    std::optional<QString> read(const QString& key) override
    {
        QKeychain::ReadPasswordJob job(kService);
        job.setInsecureFallback(false);
        job.setKey(key);
        QString reason;
        if (!runJob(job, reason)) {
            return std::nullopt;
        }
        return job.textData();
    }
    void remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(kService);
        job.setInsecureFallback(false);
        job.setKey(key);
        QString reason;
        runJob(job, reason);
    }
};

QString passwordFileField(QString value)
{
    // Backslashes are doubled before colons are escaped, else the backslashes added for colons
    // would be doubled too; a:b\c becomes a\:b\\c.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return value;
}

// The four fields libpq matches a line by, as it compares them: an empty server
// is "localhost", port 0 the default port.
QString passwordFileLogin(const store::ConnectionDefinition& definition)
{
    // With an empty server, port 0, database sales and user ann this gives
    // localhost:5432:sales:ann:, to which the escaped password is later appended.
    const QString server = definition.server.isEmpty() ? QStringLiteral("localhost") : definition.server;
    const QString port = definition.port == 0 ? QStringLiteral("5432") : QString::number(definition.port);
    return passwordFileField(server) + QLatin1Char(':') + port + QLatin1Char(':') +
           passwordFileField(definition.database) + QLatin1Char(':') + passwordFileField(definition.user) +
           QLatin1Char(':');
}

// The keyring's answers so far: a store operation reads the settings every time,
// the keyring is asked once per login.
QMutex knownMutex;
// Keyed by keyringKey; a login the keyring could not answer is stored as an empty string, so it is
// not asked again until savePassword removes the entry.
QHash<QString, QString> knownPasswords;

bool keyringHoldsPasswords()
{
    return databaseSettings().value(QStringLiteral("Database/Password Store")).toString() ==
           QLatin1String("keyring");
}

QString keyringPassword(const store::ConnectionDefinition& definition)
{
    if (!keyringHoldsPasswords()) {
        return {};
    }
    QHash<QString, QString>& known = knownPasswords;
    const QString key = keyringKey(definition);
    // The lock also covers the keyring read below, so two lookups of one login ask the keyring
    // once, while every other lookup waits, up to the timeout.
    QMutexLocker lock(&knownMutex);
    if (const auto found = known.constFind(key); found != known.cend()) {
        return *found;
    }
    const QString password = desktopKeyring().read(key).value_or(QString());
    known.insert(key, password);
    return password;
}

} // namespace

Keyring& desktopKeyring()
{
    static DesktopKeyring keyring;
    return keyring;
}

QString keyringKey(const store::ConnectionDefinition& definition)
{
    // An empty server and port 0 are spelled out as in the password file: ann with no server, port
    // 0 and database sales gives ann@localhost:5432/sales.
    const QString server = definition.server.isEmpty() ? QStringLiteral("localhost") : definition.server;
    return QStringLiteral("%1@%2:%3/%4")
        .arg(definition.user, server, QString::number(definition.port == 0 ? 5432 : definition.port),
             definition.database);
}

QString passwordFilePath()
{
    const QString fromEnvironment = qEnvironmentVariable("PGPASSFILE");
    return fromEnvironment.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : fromEnvironment;
}

bool writePasswordFile(const store::ConnectionDefinition& definition, const QString& password,
                       QString& reason)
{
    const QString path = passwordFilePath();
    const QString login = passwordFileLogin(definition);
    QStringList lines;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            reason = QStringLiteral("%1 cannot be read: %2").arg(path, existing.errorString());
            return false;
        }
        for (const QString& line : QString::fromUtf8(existing.readAll()).split(QLatin1Char('\n'))) {
            // Drops blank lines and the login's earlier line; because the prefix ends in a colon,
            // a line for user annie is not taken for one of ann.
            if (!line.isEmpty() && !line.startsWith(login)) {
                lines << line;
            }
        }
    }
    lines << login + passwordFileField(password);
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so any failure
    // below leaves the existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 || !file.commit()) {
        reason = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

SavedPassword savePassword(const store::ConnectionDefinition& definition, const QString& password,
                           Keyring& keyring)
{
    {
        // The cached answer is dropped first, in its own scope, so the lock is not held during the
        // slow keyring write.
        QMutexLocker lock(&knownMutex);
        knownPasswords.remove(keyringKey(definition));
    }
    QSettings settings = databaseSettings();
    QString keyringReason;
    if (keyring.write(keyringKey(definition), password, keyringReason)) {
        settings.setValue(QStringLiteral("Database/Password Store"), QStringLiteral("keyring"));
        return {true, QStringLiteral("The password is kept in the desktop's keyring.")};
    }
    QString fileReason;
    if (writePasswordFile(definition, password, fileReason)) {
        settings.setValue(QStringLiteral("Database/Password Store"), QStringLiteral("password file"));
        if (keyringReason == QLatin1String(kNoAnswer)) {
            // A keyring that asks for its own password in a window may still show it.
            return {true, QStringLiteral("The desktop keyring did not answer within %1 seconds (it may be "
                                         "waiting in a window of its own, which can now be closed): the "
                                         "password is kept in %2, readable by you only.")
                              .arg(kKeyringWait_ms / 1000)
                              .arg(passwordFilePath())};
        }
        return {true, QStringLiteral("There is no desktop keyring (%1): the password is kept in %2, "
                                     "readable by you only.")
                          .arg(keyringReason, passwordFilePath())};
    }
    return {false, QStringLiteral("The password could not be kept: the desktop keyring said \"%1\" and %2.")
                       .arg(keyringReason, fileReason)};
}

std::optional<QString> keyringPasswordOf(const store::ConnectionDefinition& definition, Keyring& keyring)
{
    if (!keyringHoldsPasswords()) {
        return std::nullopt;
    }
    return keyring.read(keyringKey(definition));
}

void useKeyringPasswords()
{
    store::setPasswordSource(&keyringPassword);
}

} // namespace vexa::passwords
