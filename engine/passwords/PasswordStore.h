#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QString>

#include <optional>

// Where the password of a shared store is kept: the desktop keyring (Secret
// Service or KWallet, through QtKeychain) where there is one, else libpq's
// password file. Never the settings file.
namespace vexa::passwords {

// The secrets of one login, named by key. The desktop keyring in the program; a
// stand-in in tests.
class Keyring {
public:
    virtual ~Keyring() = default;
    // False with the keyring's reason when it cannot keep the secret (none running).
    virtual bool write(const QString& key, const QString& secret, QString& reason) = 0;
    // Nothing when the keyring has no such secret or cannot be reached.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual void remove(const QString& key) = 0;
};

// The desktop's keyring, waiting at most a few seconds for an answer.
Keyring& desktopKeyring();

// The keyring's name of a login: "user@server:port/database".
QString keyringKey(const store::ConnectionDefinition& definition);

// libpq's password file: PGPASSFILE when set, else ~/.pgpass.
QString passwordFilePath();

// Puts the login's line (server:port:database:user:password) into libpq's
// password file, replacing the login's earlier line and keeping every other; the
// file is readable by its owner only, as libpq demands. False with the reason.
bool writePasswordFile(const store::ConnectionDefinition& definition, const QString& password,
                       QString& reason);

// Keeps the password in the keyring, else in the password file; returns a
// sentence for the user saying where (or why neither could keep it: then
// placeFound is false). The settings note which one holds it (Database/Password
// Store), so that reading it back asks only there.
struct SavedPassword {
    bool placeFound = false;
    QString where;
};
SavedPassword savePassword(const store::ConnectionDefinition& definition, const QString& password,
                           Keyring& keyring);

// The password saved for the login in keyring, when the settings say the keyring
// holds it; nothing otherwise (libpq reads its password file itself).
std::optional<QString> keyringPasswordOf(const store::ConnectionDefinition& definition, Keyring& keyring);

// Makes store::connectionFromSettings ask the desktop keyring for a password the
// settings say it holds (once per login and process).
void useKeyringPasswords();

} // namespace vexa::passwords
