/*
 * Builds a small non-modal code dialog that is centred on the screen and deletes itself when
 * closed. okClicked upper-cases the typed text and compares it with two codes: one calls the
 * reveal callback and closes the dialog, the other only closes it. Any other text asks whether to
 * try again and disables the main window's costing button, found by its object name. The dialog
 * then closes only if the user cancels.
 */
#include "app/reports/frmpassword.h"

#include "app/common/MessageBoxes.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vexa::app {

// WA_DeleteOnClose frees the dialog on every close, including through Cancel, so callers should
// not keep a pointer to it. m_main is needed later to find the costing button.
frmpassword::frmpassword(QWidget* main, std::function<void()> reveal)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main), m_reveal(std::move(reveal)), m_code(new QLineEdit)
{
    setObjectName(QStringLiteral("frmpassword"));
    setWindowTitle(QStringLiteral("Password"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    // Each paragraph becomes a word-wrapped label, added to the layout in call order.
    const auto paragraph = [layout](const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setWordWrap(true);
        layout->addWidget(label);
    };
    paragraph(
        "By entering the correct password additional values used during the calculation procedure can be "
        "viewed.");
    paragraph("Enter the correct password to procede or press cancel to close this screen.");

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Password:")));
    m_code->setObjectName(QStringLiteral("txtPassword"));
    m_code->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*".
    m_code->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    row->addWidget(m_code, 1);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmpassword::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // The width is fixed first, so the wrapped paragraphs settle the height that adjustSize then
    // takes.
    setFixedWidth(360);
    adjustSize();
    // Centred in the primary screen's available area; with no primary screen, the window keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmpassword::okClicked()
{
    // Upper-casing the input makes the comparison ignore case, so a code typed in lower case still
    // matches.
    const QString code = m_code->text().toUpper();
    if (code == QLatin1String(kRevealCode)) {
        // The callback may be empty, in which case the right code just closes the dialog.
        if (m_reveal) {
            m_reveal();
        }
        close();
        return;
    }
    if (code == QLatin1String(kQuietCode)) {
        close();
        return;
    }
    // ask blocks until answered, and the costing button below is disabled whatever the answer.
    const MessageAnswer answer = ask(
        this, MessageRequest{QStringLiteral("Wrong Passowrd"),
                             QStringLiteral("Wrong Password. Press OK to enter password or Cancel to abort."),
                             MessageIcon::None, MessageButtons::OkCancel, MessageAnswer::Ok});
    // A fresh calculation is needed before costing again.
    if (auto* costing = m_main->findChild<QWidget*>(QStringLiteral("cmdcosting"))) {
        costing->setEnabled(false);
    }
    // On OK the dialog stays open with the typed text still in the box, ready for another try.
    if (answer == MessageAnswer::Cancel) {
        close();
    }
}

} // namespace vexa::app
