#include "app/quotemanager/frmQty.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vexa::app {

frmQty::frmQty(const QString& quantity, std::function<bool(const QString&)> save, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Qty"));
    setWindowTitle(QString());
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Please enter quantity of item required:")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Qty")), 1, 0);
    txtQty = new QLineEdit(quantity);
    txtQty->setObjectName(QStringLiteral("txtQty"));
    txtQty->setAlignment(Qt::AlignCenter);
    grid->addWidget(txtQty, 1, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    grid->addWidget(ok, 2, 1);
    connect(ok, &QPushButton::clicked, this, [this, save = std::move(save)] {
        if (save(txtQty->text())) {
            accept();
        }
    });
}

} // namespace vexa::app
