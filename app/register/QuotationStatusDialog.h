#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;

namespace vexa::app {

// Changes the stored status of one quotation: Draft, Issued (valid for the
// setting's number of days from today), Won, or Lost with a reason picked from the
// list of lost reasons or typed (a typed reason joins the list). A refusal or a
// store failure is shown and the dialog stays open.
class QuotationStatusDialog : public QDialog {
    Q_OBJECT
public:
    QuotationStatusDialog(store::ConnectionDefinition definition, int32_t uniqueKey, int32_t quoteNumber,
                          QWidget* parent);

    void accept() override;

private:
    void statusChosen();

    store::ConnectionDefinition m_definition;
    int32_t m_uniqueKey;
    int32_t m_quoteNumber;
    QComboBox* m_status;
    QComboBox* m_reason;
    QLabel* m_validUntil;
};

} // namespace vexa::app
