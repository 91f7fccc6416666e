/*
 * Shows a quotation's status, its valid-until date and, when the quotation is lost, the reason,
 * all read from the store for the quotation given to showQuotation. refresh clears the labels
 * before reading, so a failed read leaves them empty. changeStatus runs the status dialog and then
 * refreshes. A unique key of zero means no quotation: the Status button stays disabled and
 * changeStatus does nothing.
 */
#include "app/quotemanager/StatusDetails.h"

#include "app/quotemanager/StoreMessages.h"
#include "app/register/QuotationStatusDialog.h"
#include "engine/quotestore/QuotationStatus.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vexa::app {

namespace {

QLabel* valueLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The button starts disabled and does not become the default, so Enter in the surrounding window
// does not open it; the lost-reason line stays hidden until a lost quotation is shown.
StatusDetails::StatusDetails(QWidget* parent)
    : QWidget(parent), m_status(valueLabel("lblStatus")), m_validUntil(valueLabel("lblValidUntil")),
      m_lostReasonCaption(new QLabel(QStringLiteral("Lost reason:"))),
      m_lostReason(valueLabel("lblLostReason")), m_change(new QPushButton(QStringLiteral("Status...")))
{
    setObjectName(QStringLiteral("StatusDetails"));
    m_lostReason->setWordWrap(true);
    m_change->setObjectName(QStringLiteral("cmdStatus"));
    m_change->setAutoDefault(false);
    m_change->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Status:")), 0, 0);
    grid->addWidget(m_status, 0, 1);
    grid->addWidget(m_change, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Valid until:")), 1, 0);
    grid->addWidget(m_validUntil, 1, 1, 1, 2);
    grid->addWidget(m_lostReasonCaption, 2, 0);
    grid->addWidget(m_lostReason, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    m_lostReasonCaption->hide();
    m_lostReason->hide();
    connect(m_change, &QPushButton::clicked, this, &StatusDetails::changeStatus);
}

void StatusDetails::showQuotation(const store::ConnectionDefinition& definition, int32_t uniqueKey,
                                  int32_t quoteNumber)
{
    m_definition = definition;
    m_uniqueKey = uniqueKey;
    m_quoteNumber = quoteNumber;
    refresh();
}

void StatusDetails::refresh()
{
    m_status->clear();
    m_validUntil->clear();
    m_lostReason->clear();
    // The button follows the key, even when the read below fails.
    m_change->setEnabled(m_uniqueKey != 0);
    store::StatusRecord stored;
    try {
        stored = store::readStatus(m_definition, m_uniqueKey, m_quoteNumber);
    } catch (const std::exception& error) {
        m_lostReasonCaption->hide();
        m_lostReason->hide();
        reportStoreError(this, QStringLiteral("The status of the quotation could not be read."), error);
        return;
    }
    // The shown status depends on today's date (e.g. Expired), while the lost test below uses the
    // stored status.
    const store::QuoteStatus shown =
        store::shownStatus(stored.stored, stored.validUntil, QDate::currentDate());
    m_status->setText(store::statusName(shown));
    // With no valid-until date, the label reads "not issued".
    m_validUntil->setText(stored.validUntil.isValid()
                              ? stored.validUntil.toString(QStringLiteral("dd/MM/yyyy"))
                              : QStringLiteral("not issued"));
    const bool lost = stored.stored == store::QuoteStatus::Lost;
    m_lostReason->setText(lost ? stored.lostReason : QString());
    m_lostReasonCaption->setVisible(lost);
    m_lostReason->setVisible(lost);
}

void StatusDetails::changeStatus()
{
    if (m_uniqueKey == 0) {
        return;
    }
    // The dialog is parented to the top-level window, not to this small widget.
    QuotationStatusDialog dialog(m_definition, m_uniqueKey, m_quoteNumber, window());
    dialog.exec();
    // Read back whatever was answered: another engineer may have changed it too.
    refresh();
}

} // namespace vexa::app
