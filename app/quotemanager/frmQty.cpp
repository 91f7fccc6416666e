/*
 * Builds the quantity dialog: a prompt, a centred box holding the current quantity text, and a
 * default "OK" button. "OK" first checks the text with the store's quantity parser. A refused text
 * shows the store's rule in a critical message and selects the box again. An accepted text goes to
 * the save callback, and only its true result closes the dialog as accepted.
 */
#include "app/quotemanager/frmQty.h"

#include "app/common/MessageBoxes.h"
#include "engine/quotestore/ItemQuantity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vexa::app {

// The customize hint drops the default frame buttons, so the dialog shows only a title bar and its
// close button.
frmQty::frmQty(const QString& quantity, std::function<bool(const QString&)> save, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Qty"));
    setWindowTitle(QStringLiteral("Ardel Vexa"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Please enter quantity of item required:")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Qty")), 1, 0);
    txtQty = new QLineEdit(quantity);
    txtQty->setObjectName(QStringLiteral("txtQty"));
    txtQty->setAlignment(Qt::AlignCenter);
    grid->addWidget(txtQty, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter in the quantity box.
    ok->setDefault(true);
    grid->addWidget(ok, 2, 1);
    // The callback is moved into the lambda, which keeps it for as long as the connection lives.
    connect(ok, &QPushButton::clicked, this, [this, save = std::move(save)] {
        // A quantity that is not a whole number of units never reaches the item:
        // "--" would be stored as 0 and "-2" would lower the quotation's total.
        if (!store::quantityFromText(txtQty->text().toStdString())) {
            MessageRequest request;
            request.title = QStringLiteral("Invalid Quantity");
            request.text = QString::fromUtf8(store::kQuantityRule);
            request.icon = MessageIcon::Critical;
            ask(this, request);
            txtQty->setFocus();
            txtQty->selectAll();
            return;
        }
        // When save returns false the dialog stays open with the typed text, so the engineer can
        // try again or close it.
        if (save(txtQty->text())) {
            accept();
        }
    });
}

void frmQty::showEvent(QShowEvent* event)
{
    // Focus and selection are set after the base show, and again on every show, so each opening
    // starts with the whole quantity selected.
    QDialog::showEvent(event);
    txtQty->setFocus();
    txtQty->selectAll();
}

} // namespace vexa::app
