#pragma once

#include "app/database/ConnectionCheck.h"
#include "app/database/DatabaseChoice.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vexa::passwords {
class Keyring;
}

namespace vexa::app {

// File > Database...: where this user's quotations are kept. "This computer" is
// the embedded store; "A shared PostgreSQL server" takes the server, port,
// database, login, TLS mode and root certificate. "Test connection" says what is
// wrong in words, with the password saved before when the box is left empty;
// "Save" writes the settings (never the password: that goes to the keyring, else
// libpq's password file, and a message says which) and applies from the next
// store operation.
class frmDatabase : public QDialog {
    Q_OBJECT
public:
    explicit frmDatabase(QWidget* parent, passwords::Keyring* keyring = nullptr);

    DatabaseChoice choice() const;
    // The last test's finding (None before any test).
    ConnectionProblem lastProblem() const { return m_lastProblem; }

    void testConnection();
    void save();

private:
    class KeyringWait {
    public:
        explicit KeyringWait(frmDatabase* dialog);
        ~KeyringWait();
        KeyringWait(const KeyringWait&) = delete;
        KeyringWait& operator=(const KeyringWait&) = delete;

    private:
        frmDatabase* m_dialog;
    };

    void showChoice(const DatabaseChoice& choice);
    void kindChosen();
    void chooseRootCertificate();
    void showReport(bool good, const QString& text);

    passwords::Keyring* m_keyring;
    QRadioButton* m_embedded;
    QRadioButton* m_shared;
    QGroupBox* m_server;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QLineEdit* m_database;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_tlsMode;
    QLineEdit* m_rootCertificate;
    QLabel* m_result;
    ConnectionProblem m_lastProblem = ConnectionProblem::None;
};

// Adds "Database..." to a window's File menu; it opens the dialog over that window.
void addDatabaseAction(QMenu* fileMenu, QWidget* window);

} // namespace vexa::app
