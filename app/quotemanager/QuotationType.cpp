/*
 * Builds the Quotation Type dialog, which keeps the quotation's user (m_quotationUser) apart from
 * the name the list shows. selectUser sets both. A name picked from the list goes to the
 * userChosen callback. "OK" passes the shown name on only for a Dubai letter, and only when it
 * differs from the quotation's user, then calls the ok callback and accepts. Choosing United
 * Kingdom hides the user row and puts the list back on the quotation's user.
 */
#include "app/quotemanager/QuotationType.h"

#include "engine/quotestore/SalesContactSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexa::app {

QStringList QuotationType::userNames()
{
    QStringList users;
    for (const quotedocs::SalesContact& contact : store::salesContacts()) {
        users << QString::fromStdString(contact.userName);
    }
    return users;
}

QuotationType::QuotationType(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmQuoteType"));
    setWindowTitle(QStringLiteral("Quotation Type"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please select appropriate quotation document:")));
    auto* group = new QGroupBox(QStringLiteral("Quotation type"));
    auto* types = new QVBoxLayout(group);
    optUK = new QRadioButton(QStringLiteral("United Kingdom"));
    optUK->setObjectName(QStringLiteral("optUK"));
    optDubai = new QRadioButton(QStringLiteral("Dubai, United Arab Emirates"));
    optDubai->setObjectName(QStringLiteral("optDubai"));
    // Dubai starts checked before typeChosen is connected, so the user row keeps its default
    // visibility, which matches a Dubai letter.
    optDubai->setChecked(true);
    types->addWidget(optUK);
    types->addWidget(optDubai);
    layout->addWidget(group);

    auto* userRow = new QHBoxLayout;
    m_userLabel = new QLabel(QStringLiteral("Username:"));
    cmbUsername = new QComboBox;
    cmbUsername->setObjectName(QStringLiteral("cmbUsername"));
    cmbUsername->addItems(userNames());
    userRow->addWidget(m_userLabel);
    userRow->addWidget(cmbUsername, 1);
    layout->addLayout(userRow);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // toggled fires both when optUK becomes checked and when it becomes unchecked, so typeChosen
    // runs on a switch either way.
    connect(optUK, &QRadioButton::toggled, this, &QuotationType::typeChosen);
    // activated fires only when the user picks an entry, not on setCurrentIndex from selectUser or
    // typeChosen, so those calls never reach userChosen.
    connect(cmbUsername, &QComboBox::activated, this, [this] {
        m_quotationUser = cmbUsername->currentText().trimmed();
        if (m_userChosen) {
            m_userChosen(m_quotationUser);
        }
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        hide();
        // A Dubai letter is signed by the user the list shows: when that is not yet
        // the quotation's user (none was chosen, or an older name), it becomes it
        // now, once. A United Kingdom letter names no user and keeps the
        // quotation's as it is.
        if (!unitedKingdom() && cmbUsername->currentIndex() >= 0) {
            const QString shown = cmbUsername->currentText().trimmed();
            if (shown != m_quotationUser) {
                m_quotationUser = shown;
                if (m_userChosen) {
                    m_userChosen(shown);
                }
            }
        }
        if (m_ok) {
            m_ok();
        }
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void QuotationType::selectUser(const QString& name)
{
    m_quotationUser = name.trimmed();
    const int found = cmbUsername->findText(name.trimmed());
    // A name not in the list shows the first user, while m_quotationUser keeps the unlisted name;
    // a Dubai "OK" will then hand the first user over, because the shown name differs.
    cmbUsername->setCurrentIndex(found >= 0 ? found : 0);
}

bool QuotationType::unitedKingdom() const
{
    return optUK->isChecked();
}

void QuotationType::typeChosen()
{
    const bool uk = optUK->isChecked();
    m_userLabel->setVisible(!uk);
    cmbUsername->setVisible(!uk);
    if (uk) {
        // The list shows the quotation's user, should Dubai be chosen again.
        const int found = cmbUsername->findText(m_quotationUser);
        if (found >= 0) {
            cmbUsername->setCurrentIndex(found);
        }
    }
}

} // namespace vexa::app
