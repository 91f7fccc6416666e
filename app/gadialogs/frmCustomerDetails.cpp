/*
 * Asks for the optional project name and customer reference written on a drawing. The dialog has
 * only an OK button, which accepts it; the getters trim the text every time they are read.
 * projectDetailsForm creates one shared form on first use and returns that same form afterwards,
 * so details entered for one drawing are still there for the next.
 */
#include "app/gadialogs/frmCustomerDetails.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexa::app {

frmCustomerDetails::frmCustomerDetails(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomerDetails"));
    setWindowTitle(QStringLiteral("Project Details Form"));
    setModal(true);

    txtProjectName = new QLineEdit(this);
    txtProjectName->setObjectName(QStringLiteral("txtProjectName"));
    txtCustomerRef = new QLineEdit(this);
    txtCustomerRef->setObjectName(QStringLiteral("txtCustomerRef"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Project Name:"), txtProjectName);
    fields->addRow(QStringLiteral("Customer Referance No.:"), txtCustomerRef);

    auto* note = new QLabel(QStringLiteral("Plaese note these details are optional and  will be displayed on "
                                           "the general arrrangement drawing. "),
                            this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addLayout(fields);
    layout->addWidget(note);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

QString frmCustomerDetails::projectName() const
{
    return txtProjectName->text().trimmed();
}

QString frmCustomerDetails::customerReference() const
{
    return txtCustomerRef->text().trimmed();
}

namespace {

// A QPointer becomes null if the form is deleted, so projectDetailsForm then makes a new form
// instead of handing back a dangling reference.
QPointer<frmCustomerDetails>& theForm()
{
    static QPointer<frmCustomerDetails> form;
    return form;
}

void deleteForm()
{
    delete theForm().data();
}

} // namespace

frmCustomerDetails& projectDetailsForm()
{
    if (theForm() == nullptr) {
        // The form has no parent, so nothing else deletes it; deleteForm runs when the
        // QCoreApplication is destroyed, and deleting a null QPointer's data() does nothing, so a
        // second registration is harmless.
        theForm() = new frmCustomerDetails;
        // Gone before the application's windows are torn down.
        qAddPostRoutine(deleteForm);
    }
    return *theForm();
}

} // namespace vexa::app
