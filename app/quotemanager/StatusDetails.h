#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;

namespace vexa::app {

// The quotation's status in the quote details, as the register shows it (Expired
// for an open quotation past its date), its "valid until" date and, for a lost
// quotation, the reason; "Status..." changes it through the status dialog, which
// writes at once.
class StatusDetails : public QWidget {
    Q_OBJECT
public:
    explicit StatusDetails(QWidget* parent = nullptr);

    // Shows the stored status of the quotation (order key, quotation number); a
    // store failure is reported and leaves the boxes empty.
    void showQuotation(const store::ConnectionDefinition& definition, int32_t uniqueKey, int32_t quoteNumber);
    // Reads the status again and shows it.
    void refresh();
    // Opens the status dialog; the display follows what it stored.
    void changeStatus();

private:
    store::ConnectionDefinition m_definition;
    int32_t m_uniqueKey = 0;
    int32_t m_quoteNumber = 0;
    QLabel* m_status;
    QLabel* m_validUntil;
    QLabel* m_lostReasonCaption;
    QLabel* m_lostReason;
    QPushButton* m_change;
};

} // namespace vexa::app
