/*
 * Keeps the database passwords found in the environment in a process-wide map guarded by one mutex
 * and removes those variables. Later lookups go through environmentPassword, and child processes
 * get childEnvironment without the passwords.
 */
#include "engine/quotestore/ConnectionSecrets.h"

#include <QHash>

#include <mutex>

namespace vexa::store {

namespace {

constexpr const char* kPasswordVariables[] = {"ARDELVEXA_DB_PASSWORD", "PGPASSWORD"};

std::mutex& secretsMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<QString, QString>& keptPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

} // namespace

void keepPasswordsFromEnvironment()
{
    const std::lock_guard lock(secretsMutex());
    for (const char* variable : kPasswordVariables) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            keptPasswords().insert(QString::fromLatin1(variable), value);
        }
        // Each variable is unset even when empty, so a second call finds nothing new and keeps the
        // values from the first.
        qunsetenv(variable);
    }
}

QString environmentPassword(const char* variable)
{
    {
        const std::lock_guard lock(secretsMutex());
        const QString kept = keptPasswords().value(QString::fromLatin1(variable));
        if (!kept.isEmpty()) {
            return kept;
        }
    }
    // When nothing was kept, for instance before keepPasswordsFromEnvironment ran, this reads the
    // live environment.
    return qEnvironmentVariable(variable);
}

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : kPasswordVariables) {
        // Removing the variables here also covers a process that never called
        // keepPasswordsFromEnvironment.
        environment.remove(QString::fromLatin1(variable));
    }
    return environment;
}

} // namespace vexa::store
