/*
 * Collects a project, a company and a contact, and on OK asks the store to create the order and
 * its quotation. The constructor reads the company directory once into m_directory and fills the
 * combo box in the same order. A combo position is therefore also a position in m_directory, both
 * when a company is picked and when OK looks up its account. created() holds the new quotation
 * only after accept has succeeded.
 */
#include "app/register/NewQuotationDialog.h"

#include "app/common/MessageBoxes.h"
#include "engine/common/EngineError.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace vexa::app {

namespace {

const QString kTitle = QStringLiteral("New Quotation");

} // namespace

NewQuotationDialog::NewQuotationDialog(store::ConnectionDefinition definition, QWidget* parent)
    : QDialog(parent), m_definition(std::move(definition)), m_project(new QLineEdit),
      m_company(new QComboBox), m_contact(new QLineEdit)
{
    setObjectName(QStringLiteral("frmNewQuotation"));
    setWindowTitle(kTitle);
    m_project->setObjectName(QStringLiteral("txtProject"));
    m_company->setObjectName(QStringLiteral("cmbCompany"));
    m_company->setEditable(true);
    // Typed text never joins the list, which keeps combo positions matched to m_directory entries.
    m_company->setInsertPolicy(QComboBox::NoInsert);
    m_contact->setObjectName(QStringLiteral("txtContact"));
    // A directory that cannot be read is reported, but the dialog still opens with an empty list,
    // where a company can only be typed.
    try {
        m_directory = store::directoryCompanies(m_definition);
    } catch (const EngineError& e) {
        inform(parent, kTitle, QString::fromStdString(e.what()));
    }
    for (const store::OrderParty& party : m_directory) {
        m_company->addItem(party.company);
    }
    // Starts with no company chosen and an empty box.
    m_company->setCurrentIndex(-1);
    m_company->setEditText({});
    // activated fires only for a user's choice from the list, so the contact is filled from the
    // directory when a listed company is picked, never while typing.
    connect(m_company, &QComboBox::activated, this, &NewQuotationDialog::companyChosen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NewQuotationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewQuotationDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Project details:"), m_project);
    layout->addRow(QStringLiteral("Company:"), m_company);
    layout->addRow(QStringLiteral("Contact:"), m_contact);
    layout->addRow(buttons);
    resize(460, sizeHint().height());
}

void NewQuotationDialog::companyChosen(int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_directory.size()) {
        m_contact->setText(m_directory[static_cast<size_t>(index)].contact);
    }
}

void NewQuotationDialog::accept()
{
    // The check ignores surrounding spaces, but the request carries the project text as typed.
    if (m_project->text().trimmed().isEmpty()) {
        inform(this, QStringLiteral("Project details missing"), QStringLiteral("Enter the project details."));
        m_project->setFocus();
        return;
    }
    const QString company = m_company->currentText().trimmed();
    store::NewQuotationRequest request{m_project->text(), {}, {}};
    // An empty company box sends no party at all.
    if (!company.isEmpty()) {
        // A company picked from the list goes by its account; a typed one by name.
        const int index = m_company->findText(company, Qt::MatchFixedString);
        const QString account = index >= 0 ? m_directory[static_cast<size_t>(index)].account : QString();
        request.parties.push_back({account, company, m_contact->text()});
    }
    try {
        m_created = store::createQuotation(m_definition, request);
    } catch (const EngineError& e) {
        inform(this, kTitle, QString::fromStdString(e.what()));
        return;
    }
    QDialog::accept();
}

} // namespace vexa::app
