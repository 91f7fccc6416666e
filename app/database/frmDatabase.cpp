/*
 * A modal dialog that edits where quotations are kept, tests the choice and saves it. The
 * constructor builds the form and fills it from readDatabaseChoice through showChoice; choice
 * reads it back, trimmed. Test connection and Save both require a database and user for a shared
 * server, fetch or store the password through a KeyringWait that blocks the buttons while the
 * keyring answers, and report in the result label. Save stores a typed password in the keyring
 * before writing the settings, so a password that cannot be stored leaves the settings untouched.
 */
#include "app/database/frmDatabase.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/common/WindowPlacement.h"
#include "engine/passwords/PasswordStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vexa::app {

// A null keyring means the desktop keyring.
frmDatabase::frmDatabase(QWidget* parent, passwords::Keyring* keyring)
    : QDialog(parent), m_keyring(keyring != nullptr ? keyring : &passwords::desktopKeyring())
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(QStringLiteral("Database"));

    m_embedded = new QRadioButton(QStringLiteral("This computer only (embedded)"), this);
    m_embedded->setObjectName(QStringLiteral("optEmbedded"));
    m_shared = new QRadioButton(QStringLiteral("A shared PostgreSQL server"), this);
    m_shared->setObjectName(QStringLiteral("optShared"));

    m_server = new QGroupBox(QStringLiteral("Shared server"), this);
    m_host = new QLineEdit(m_server);
    m_host->setObjectName(QStringLiteral("txtServer"));
    m_host->setPlaceholderText(QStringLiteral("server name, address or socket folder"));
    m_port = new QSpinBox(m_server);
    m_port->setObjectName(QStringLiteral("txtPort"));
    // The whole TCP port range; 0 cannot be entered.
    m_port->setRange(1, 65535);
    m_database = new QLineEdit(m_server);
    m_database->setObjectName(QStringLiteral("txtDatabase"));
    m_user = new QLineEdit(m_server);
    m_user->setObjectName(QStringLiteral("txtUser"));
    m_password = new QLineEdit(m_server);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // Save writes a password only when this box is filled, so an empty box leaves the stored one
    // as it is.
    m_password->setPlaceholderText(QStringLiteral("unchanged when empty"));
    m_tlsMode = new QComboBox(m_server);
    m_tlsMode->setObjectName(QStringLiteral("cboTlsMode"));
    // The same names as readDatabaseChoice accepts, so showChoice always finds the stored mode in
    // the list.
    m_tlsMode->addItems(tlsModes());
    m_rootCertificate = new QLineEdit(m_server);
    m_rootCertificate->setObjectName(QStringLiteral("txtRootCertificate"));
    m_rootCertificate->setPlaceholderText(QStringLiteral("for verify-ca and verify-full"));
    auto* browse = new QPushButton(QStringLiteral("Browse..."), m_server);
    browse->setObjectName(QStringLiteral("cmdBrowseRootCertificate"));
    connect(browse, &QPushButton::clicked, this, &frmDatabase::chooseRootCertificate);
    auto* certificateRow = new QHBoxLayout;
    certificateRow->addWidget(m_rootCertificate, 1);
    certificateRow->addWidget(browse);

    auto* form = new QFormLayout(m_server);
    form->addRow(QStringLiteral("Server:"), m_host);
    form->addRow(QStringLiteral("Port:"), m_port);
    form->addRow(QStringLiteral("Database:"), m_database);
    form->addRow(QStringLiteral("User:"), m_user);
    form->addRow(QStringLiteral("Password:"), m_password);
    form->addRow(QStringLiteral("TLS mode:"), m_tlsMode);
    form->addRow(QStringLiteral("Root certificate:"), certificateRow);

    auto* test = new QPushButton(QStringLiteral("Test connection"), this);
    test->setObjectName(QStringLiteral("cmdTestConnection"));
    connect(test, &QPushButton::clicked, this, &frmDatabase::testConnection);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lblTestResult"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the label wide enough that long reports wrap into a few lines rather than a narrow
    // column.
    m_result->setMinimumWidth(460);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("cmdSave"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmDatabase::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("database.html")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Keep quotations on:"), this));
    layout->addWidget(m_embedded);
    layout->addWidget(m_shared);
    layout->addWidget(m_server);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test);
    testRow->addStretch(1);
    layout->addLayout(testRow);
    layout->addWidget(m_result);
    layout->addWidget(buttons);

    connect(m_shared, &QRadioButton::toggled, this, &frmDatabase::kindChosen);
    showChoice(readDatabaseChoice());
}

DatabaseChoice frmDatabase::choice() const
{
    DatabaseChoice choice;
    choice.shared = m_shared->isChecked();
    // Trimmed so stray spaces do not reach the settings or libpq; the password box is never part
    // of the choice.
    choice.server = m_host->text().trimmed();
    choice.port = m_port->value();
    choice.database = m_database->text().trimmed();
    choice.user = m_user->text().trimmed();
    choice.tlsMode = m_tlsMode->currentText();
    choice.rootCertificate = m_rootCertificate->text().trimmed();
    return choice;
}

void frmDatabase::showChoice(const DatabaseChoice& choice)
{
    (choice.shared ? m_shared : m_embedded)->setChecked(true);
    m_host->setText(choice.server);
    m_port->setValue(choice.port);
    m_database->setText(choice.database);
    m_user->setText(choice.user);
    m_tlsMode->setCurrentText(choice.tlsMode);
    m_rootCertificate->setText(choice.rootCertificate);
    // Called directly because checking the embedded button on a fresh dialog does not toggle the
    // shared one, so kindChosen would not run by itself.
    kindChosen();
}

void frmDatabase::kindChosen()
{
    m_server->setEnabled(m_shared->isChecked());
}

void frmDatabase::chooseRootCertificate()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Root certificate"), m_rootCertificate->text(),
                                     QStringLiteral("Certificates (*.crt *.pem *.cer);;All files (*)"));
    if (!file.isEmpty()) {
        m_rootCertificate->setText(file);
    }
}

void frmDatabase::showReport(bool good, const QString& text)
{
    // Green for a good result, red otherwise; adjustSize lets the dialog grow to the wrapped text.
    m_result->setStyleSheet(good ? QStringLiteral("color: #1a6b1a;") : QStringLiteral("color: #a01010;"));
    m_result->setText(text);
    adjustSize();
}

void frmDatabase::testConnection()
{
    const DatabaseChoice chosen = choice();
    // The embedded store needs none of these fields, so only a shared choice is checked.
    if (chosen.shared && (chosen.database.isEmpty() || chosen.user.isEmpty())) {
        m_lastProblem = ConnectionProblem::Other;
        showReport(false, QStringLiteral("Enter the database and the user name first."));
        return;
    }
    // An empty box keeps the password saved before: the test uses it as the
    // program will (the keyring's; libpq reads its password file itself).
    QString password = m_password->text();
    // The keyring is asked only when the box is empty; no saved password gives an empty one, which
    // leaves libpq to its password file. The KeyringWait ends with this block, so its clearing of
    // the label comes before the report.
    if (chosen.shared && password.isEmpty()) {
        const KeyringWait wait(this);
        password = passwords::keyringPasswordOf(definitionOf(chosen, {}), *m_keyring).value_or(QString());
    }
    // The test runs on the GUI thread and may take up to the connect timeout.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ConnectionReport report = app::testConnection(chosen, password);
    QApplication::restoreOverrideCursor();
    m_lastProblem = report.problem;
    showReport(report.problem == ConnectionProblem::None, report.message);
}

void frmDatabase::save()
{
    const DatabaseChoice chosen = choice();
    // The same check as the test, but m_lastProblem is left as the last test set it.
    if (chosen.shared && (chosen.database.isEmpty() || chosen.user.isEmpty())) {
        showReport(false, QStringLiteral("Enter the database and the user name first."));
        return;
    }
    QString where;
    if (chosen.shared && !m_password->text().isEmpty()) {
        passwords::SavedPassword saved;
        {
            const KeyringWait wait(this);
            saved = passwords::savePassword(definitionOf(chosen, {}), m_password->text(), *m_keyring);
        }
        // When no place was found, saved.where holds the reason; the dialog stays open and nothing
        // is written.
        if (!saved.placeFound) {
            showReport(false, saved.where);
            return;
        }
        where = saved.where;
    }
    // Written only after the keyring step succeeded or was not needed.
    writeDatabaseChoice(chosen);
    if (!where.isEmpty()) {
        // Tells the user where the password was stored.
        inform(this, QStringLiteral("Database"), where);
    }
    accept();
}

// A keyring may take seconds to answer (it may first ask for its own password in
// a window of its own): the dialog says it waits, and takes no second click.
frmDatabase::KeyringWait::KeyringWait(frmDatabase* dialog) : m_dialog(dialog)
{
    m_dialog->showReport(true, QStringLiteral("Waiting for the desktop keyring... If it asks for its own "
                                              "password in a window of its own, answer it there."));
    // findChildren searches the whole dialog, so the Save, Cancel, Test and Browse buttons are all
    // disabled.
    for (QWidget* control : m_dialog->findChildren<QPushButton*>()) {
        control->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the waiting text and cursor appear before the keyring call blocks, without handling
    // clicks now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

frmDatabase::KeyringWait::~KeyringWait()
{
    QApplication::restoreOverrideCursor();
    for (QWidget* control : m_dialog->findChildren<QPushButton*>()) {
        control->setEnabled(true);
    }
    // Removes the waiting text; each caller shows its own report after this.
    m_dialog->m_result->clear();
}

void addDatabaseAction(QMenu* fileMenu, QWidget* window)
{
    // A new dialog each time, so it always opens on the settings as they stand; exec blocks until
    // it closes.
    QAction* action = fileMenu->addAction(QStringLiteral("Database..."), window, [window] {
        frmDatabase dialog(window);
        centreOn(&dialog, window);
        dialog.exec();
    });
    action->setObjectName(QStringLiteral("mnuDatabase"));
}

} // namespace vexa::app
