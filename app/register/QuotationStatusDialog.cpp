/*
 * Shows one quotation's stored status, lost reason and validity date, and on OK writes the chosen
 * status back. The constructor reads the list of lost reasons and the stored record. statusChosen
 * enables the reason box only for Lost. accept writes the status and then, for a reason not yet
 * listed, adds it to the list.
 */
#include "app/register/QuotationStatusDialog.h"

#include "app/common/MessageBoxes.h"
#include "engine/common/EngineError.h"
#include "engine/quotestore/QuotationStatus.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace vexa::app {

namespace {

const QString kTitle = QStringLiteral("Quotation Status");

} // namespace

QuotationStatusDialog::QuotationStatusDialog(store::ConnectionDefinition definition, int32_t uniqueKey,
                                             int32_t quoteNumber, QWidget* parent)
    : QDialog(parent), m_definition(std::move(definition)), m_uniqueKey(uniqueKey),
      m_quoteNumber(quoteNumber), m_status(new QComboBox), m_reason(new QComboBox), m_validUntil(new QLabel)
{
    setObjectName(QStringLiteral("frmQuotationStatus"));
    setWindowTitle(QStringLiteral("Status of Quotation %1").arg(quoteNumber));
    m_status->setObjectName(QStringLiteral("cmbStatus"));
    m_status->addItems(
        {QStringLiteral("Draft"), QStringLiteral("Issued"), QStringLiteral("Won"), QStringLiteral("Lost")});
    m_reason->setObjectName(QStringLiteral("cmbReason"));
    m_reason->setEditable(true);
    m_reason->setInsertPolicy(QComboBox::NoInsert);
    // Room for a reason of a line, and for the whole title in the title bar (its
    // buttons take about as much again as the text).
    m_reason->setMinimumContentsLength(32);
    m_reason->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
    m_validUntil->setObjectName(QStringLiteral("lblValidUntil"));
    // A read failure is reported and the dialog still opens, showing Draft with no reason and no
    // validity text.
    try {
        m_reason->addItems(store::lostReasons(m_definition));
        const store::StatusRecord stored = store::readStatus(m_definition, uniqueKey, quoteNumber);
        m_status->setCurrentText(store::statusName(stored.stored));
        m_reason->setEditText(stored.lostReason);
        // shownStatus works out the status to display from the stored one, the validity date and
        // today; the date is marked only when that comes out Expired.
        const store::QuoteStatus shown =
            store::shownStatus(stored.stored, stored.validUntil, QDate::currentDate());
        // An invalid validity date shows as "not issued"; a valid one shows day first, followed by
        // " (expired)" when the shown status is Expired.
        m_validUntil->setText(
            stored.validUntil.isValid()
                ? stored.validUntil.toString(QStringLiteral("dd/MM/yyyy")) +
                      (shown == store::QuoteStatus::Expired ? QStringLiteral(" (expired)") : QString())
                : QStringLiteral("not issued"));
    } catch (const EngineError& e) {
        inform(parent, kTitle, QString::fromStdString(e.what()));
    }
    // Connected after the stored status was set, so the explicit call below gives the reason box
    // its first enabled state.
    connect(m_status, &QComboBox::currentIndexChanged, this, &QuotationStatusDialog::statusChosen);
    statusChosen();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QuotationStatusDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QuotationStatusDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Status:"), m_status);
    layout->addRow(QStringLiteral("Lost reason:"), m_reason);
    layout->addRow(QStringLiteral("Valid until:"), m_validUntil);
    layout->addRow(buttons);
}

void QuotationStatusDialog::statusChosen()
{
    m_reason->setEnabled(m_status->currentText() == QLatin1String("Lost"));
}

void QuotationStatusDialog::accept()
{
    // A name that statusFromName does not know falls back to Draft.
    const store::QuoteStatus status =
        store::statusFromName(m_status->currentText()).value_or(store::QuoteStatus::Draft);
    // The reason is trimmed and is passed to writeStatus whatever the status.
    const QString reason = m_reason->currentText().trimmed();
    try {
        store::writeStatus(m_definition, m_uniqueKey, m_quoteNumber, status, reason);
        // A reason joins the list only after the status write succeeded, only for Lost, and only
        // when no entry matches it ignoring case; a listed reason typed in other case therefore
        // adds no duplicate.
        if (status == store::QuoteStatus::Lost && m_reason->findText(reason, Qt::MatchFixedString) < 0) {
            store::addLostReason(m_definition, reason);
        }
    } catch (const EngineError& e) {
        // On any failure the dialog stays open with the choices as they are.
        inform(this, kTitle, QString::fromStdString(e.what()));
        return;
    }
    QDialog::accept();
}

} // namespace vexa::app
