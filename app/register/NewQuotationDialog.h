#pragma once

#include "engine/quotestore/NewQuotation.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace vexa::app {

// Raises a quotation on a store that owns its orders: the project, and the company
// chosen from the directory or typed new, with its contact. OK writes the order
// and its quotation; a refusal or a store failure is shown and the dialog stays.
class NewQuotationDialog : public QDialog {
    Q_OBJECT
public:
    NewQuotationDialog(store::ConnectionDefinition definition, QWidget* parent);

    const store::NewQuotation& created() const { return m_created; }
    void accept() override;

private:
    void companyChosen(int index);

    store::ConnectionDefinition m_definition;
    std::vector<store::OrderParty> m_directory;
    QLineEdit* m_project;
    QComboBox* m_company;
    QLineEdit* m_contact;
    store::NewQuotation m_created;
};

} // namespace vexa::app
