/*
 * Small accessors for the site altitude box, and rateWith, which triggers the rating-mode toolbar
 * button, fills the off-coil dry bulb, rows, fins per inch and fin type, then clicks Command1.
 */
#include "app/mainwindow/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vexa::app {

QString frmMain::siteAltitude() const
{
    return txtSiteAltitude->text();
}

void frmMain::setSiteAltitude(const QString& altitude)
{
    txtSiteAltitude->setText(altitude);
}

void frmMain::rateWith(const QString& offCoil, int rows, int finsPerInch, const QString& finType)
{
    toolbarButton(2)->trigger(); // rating mode
    txtDB[3]->setText(offCoil);
    cmbRows->setEditText(QString::number(rows));
    cmbFPI->setEditText(QString::number(finsPerInch));
    cmbFinType->setEditText(finType);
    Command1->click();
}

} // namespace vexa::app
