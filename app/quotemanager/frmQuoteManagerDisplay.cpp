#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/quotemanager/HistoryTab.h"
#include "app/quotemanager/QuoteText.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/StatusDetails.h"
#include "app/quotemanager/StoreMessages.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace vexa::app {

namespace {

// 7 %: the customs duty charged on the net price and the freight.
constexpr double kCustomsDutyRate = 0.07;

QString wholeText(double value)
{
    return QString::number(num::toInt32(value));
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString drainpanText(const Item& item)
{
    QString name;
    switch (item.DrainpanType()) {
    case Drainpan::None:
        name = QStringLiteral("No Drainpan");
        break;
    case Drainpan::Flat:
        name = QStringLiteral("Flat Drainpan");
        break;
    case Drainpan::Sloping:
        name = QStringLiteral("Sloping Drainpan");
        break;
    case Drainpan::Perforated:
        name = QStringLiteral("Perforated Base");
        break;
    default:
        return QStringLiteral("N/A");
    }
    if (item.StainlessSteelDrainpan()) {
        name += QStringLiteral(" / STAINLESS STEEL");
    }
    return name.toUpper();
}

} // namespace

bool frmQuoteManager::openQuotation(int32_t orderKey)
{
    // Read on a probe first: when the order cannot be opened the quotation shown
    // stays as it was (the window's panels hold this quotation object).
    try {
        Quotation probe(m_quotation->definition());
        probe.setUniqueKey(orderKey);
        if (probe.Standalone()) {
            return false;
        }
        m_quotation->setUniqueKey(orderKey);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Order %1 could not be opened.").arg(orderKey), error);
        return false;
    }
    if (m_quotation->Standalone()) {
        return false;
    }
    fillHeader();
    m_statusDetails->showQuotation(m_quotation->definition(), orderKey, m_quotation->QuoteNumber());
    m_revisionsPanel->refresh();
    loadLiveItems();
    refreshItemDisplay();
    m_tabs->setTabVisible(1, false);
    txtQuotationNumber->setText(QString::number(m_quotation->QuoteNumber()).right(4));
    m_tabs->setCurrentIndex(0);
    fillCustomers();
    m_history->load(m_quotation->definition(), m_quotation->UniqueKey());
    return true;
}

void frmQuoteManager::fillHeader()
{
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    const Quotation& q = *m_quotation;
    TxtProjectRef->setText(text(q.ProjectRef()));
    txtQuotationNumber->setText(QString::number(q.UniqueKey()));
    txtDate->setText(text(q.DateQuoteRaised()));
    Username->setText(text(q.Username()));
    Text7->setText(QString::number(q.Discount()));
    Text5->setText(QString::number(q.Freight()));
    Text4->setText(QString::number(q.Installation()));
    QuoteNote->setPlainText(text(q.QuotationNote()));
    Text3->setText(text(q.DeliveryWeek()));
    Text1->setPlainText(text(q.DeliveryAddress()));
}

void frmQuoteManager::loadLiveItems()
{
    Items& items = m_quotation->Items();
    while (items.Count() > 0) {
        items.Delete(items.Count());
    }
    try {
        m_quotation->loadLiveItems();
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The items of the quotation could not be read."), error);
    }
}

void frmQuoteManager::reloadQuotation()
{
    const int32_t shown = shownItemNumber();
    const int tab = m_tabs->currentIndex();
    if (!openQuotation(m_quotation->UniqueKey())) {
        return;
    }
    if (shown > 0) {
        showItemByKey(QString::number(shown));
    }
    m_tabs->setCurrentIndex(tab);
}

void frmQuoteManager::refreshItems()
{
    const int32_t shown = shownItemNumber();
    loadLiveItems();
    refreshItemDisplay();
    m_statusDetails->refresh();
    if (shown > 0) {
        showItemByKey(QString::number(shown));
    }
}

void frmQuoteManager::fillCustomers()
{
    ComCustomers->clear();
    ComContacts->clear();
    CustomerAccounts.fill({});
    try {
        Customer customer(m_quotation->definition());
        customer.GetCustomer(m_quotation->QuoteNumber(), m_quotation->UniqueKey());
        const int32_t count = std::min(customer.GetCustomerCount(), Customer::kListSize - 1);
        for (int32_t i = 0; i <= count; ++i) {
            CustomerAccounts[i] = customer.GetAccount()[i];
            ComCustomers->addItem(text(customer.GetCustomers()[i]));
            ComContacts->addItem(text(customer.GetContact()[i]));
        }
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The customers of the order could not be read."), error);
        return;
    }
    ComCustomers->setCurrentIndex(0);
    customerChosen(0);
}

void frmQuoteManager::customerChosen(int position)
{
    if (position < 0 || position >= Customer::kListSize) {
        return;
    }
    const std::string& account = CustomerAccounts[position];
    try {
        Customer customer(m_quotation->definition());
        customer.GetNewCompany(account);
        customer.setGetNewContact(ComContacts->currentText().toStdString());
        if (ComContacts->currentIndex() < 0) {
            customer.GetMainContact(account);
        } else {
            customer.GetCurrentContacts(ComContacts->currentText().toStdString(), account);
        }
        lstAddress->clear();
        txtTel->clear();
        txtFax->clear();
        ComContacts->setCurrentIndex(position);
        for (const std::string& line :
             {customer.GetAddress_1(), customer.GetAddress_2(), customer.GetAddress_3(), customer.GetCity(),
              customer.GetCounty(), customer.GetPostCode()}) {
            if (!line.empty()) {
                lstAddress->addItem(text(line));
            }
        }
        txtTel->setText(text(customer.GetTelephone()));
        txtFax->setText(text(customer.GetFax()));
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The details of the company could not be read."), error);
    }
}

void frmQuoteManager::setItemControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Text2, CmdEdit, CmdDelete, Command3, Frame2,
                                                            Frame3, Text4, Text5, Text7}) {
        control->setEnabled(enabled);
    }
    CmdRestore->setEnabled(true);
    Text6->setEnabled(false);
}

void frmQuoteManager::refreshItemDisplay()
{
    const Items& items = m_quotation->Items();
    const int32_t count = items.Count();
    if (count == 0) {
        showNoItems();
        return;
    }
    setItemControlsEnabled(true);
    ItemScroll->setEnabled(true);
    {
        // An empty quotation showed 0 in these boxes; the stored values come back.
        const QScopedValueRollback<bool> displaying(m_displaying, true);
        Text7->setText(QString::number(m_quotation->Discount()));
        Text5->setText(QString::number(m_quotation->Freight()));
        Text4->setText(QString::number(m_quotation->Installation()));
    }
    {
        const QSignalBlocker quiet(ItemScroll);
        ItemScroll->setRange(1, count);
        ItemScroll->setValue(count);
    }
    m_position->setText(QStringLiteral(" %1 / %1").arg(count));
    double sum = 0.0;
    for (const auto& entry : items) {
        sum += static_cast<double>(entry.item->Qty()) * entry.item->ExWorksPrice_UK();
    }
    lblExWorksPrice->setText(wholeText(sum));
    exWorksChanged();
    showItem(count);
}

void frmQuoteManager::showNoItems()
{
    setItemControlsEnabled(false);
    for (QLabel* label : {lblItemNumber, txtGrossMargin, lblExWorkPriceItem, lblTotalPrice, lblQty}) {
        label->setText(QStringLiteral("0"));
    }
    for (QLabel* label : {txtCoilCode, lblFins, lblOverallSize, lblSheetMetal, lblHeatpipe}) {
        label->clear();
    }
    {
        // The stored discount and charges stay as they are: the boxes show 0 only
        // because there is nothing to charge them on.
        const QScopedValueRollback<bool> displaying(m_displaying, true);
        Option1->setChecked(true);
        Option4->setChecked(true);
        Text2->clear();
        for (QLabel* label : {lblExWorksPrice, Label6, Label14}) {
            label->setText(QStringLiteral("0"));
        }
        for (QLineEdit* box : {Text4, Text5, Text6, Text7}) {
            box->setText(QStringLiteral("0"));
        }
    }
    const QSignalBlocker quiet(ItemScroll);
    ItemScroll->setRange(0, 0);
    ItemScroll->setValue(0);
    m_position->setText(QStringLiteral("0 / 0"));
    ItemScroll->setEnabled(false);
}

void frmQuoteManager::clearItemLabels()
{
    for (QLabel* label : {lblItemNumber, txtGrossMargin, lblExWorkPriceItem, lblTotalPrice, txtCoilCode,
                          lblQty, lblFins, lblOverallSize, txtFinsCC, txtTubes, txtCCode, txtDrainpan,
                          lblSheetMetal, lblHeatpipe, txtEliminators}) {
        label->clear();
    }
}

void frmQuoteManager::showItem(int32_t position)
{
    if (position == 0) {
        return;
    }
    std::shared_ptr<Item> item;
    try {
        item = m_quotation->Items().Item(position);
    } catch (const std::exception&) {
        return;
    }
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    clearItemLabels();
    lblItemNumber->setText(QString::number(item->ItemNo()));
    Text2->setPlainText(text(item->Mark()).trimmed());
    txtGrossMargin->setText(plainText(item->Margin()));
    lblExWorkPriceItem->setText(plainText(item->ExWorksPrice_UK()));
    lblTotalPrice->setText(plainText(static_cast<double>(item->Qty()) * item->ExWorksPrice_UK()));
    txtCoilCode->setText(text(item->HeatpipeCode()));
    lblQty->setText(QString::number(item->Qty()));
    lblFins->setText(text(item->FinTypeInfo_HP()));
    lblOverallSize->setText(text(item->Sizes()));
    const bool combination = item->HeatpipeStyle() == HeatpipeStyling::Combination_Heatpipe;
    txtFinsCC->setText(combination ? text(item->FinTypeInfo_CC()) : QStringLiteral("N/A"));
    txtTubes->setText(combination ? QStringLiteral("12MM x 0.4 PLAIN") : QStringLiteral("N/A"));
    txtCCode->setText(combination ? text(item->CoilCode()) : QStringLiteral("N/A"));
    txtDrainpan->setText(drainpanText(*item));
    lblSheetMetal->setText(item->CasingMaterial() == CasingMat::Stainless
                               ? QStringLiteral("STAINLESS SHEET")
                               : QStringLiteral("GALVANISED SHEET"));
    lblHeatpipe->setText(item->HeatpipeStyle() == HeatpipeStyling::Straight_Heatpipe
                             ? QStringLiteral("STRAIGHT HEATPIPE")
                         : combination ? QStringLiteral("COMBINATION HEATPIPE")
                                       : QStringLiteral("HORSESHOE HEATPIPE"));
    txtEliminators->setText(item->Eliminators() ? QStringLiteral("ELIMINATORS") : QStringLiteral("N/A"));
    // The item's own handing and refrigerant are shown without writing them back:
    // rewriting a value the row already holds changes nothing.
    bool leftHand = true;
    bool r22 = true;
    try {
        leftHand = item->Handing() == AirFlowDirection::L;
        r22 = item->Refrigerant() == Ref::R22;
    } catch (const std::exception&) {
    }
    (leftHand ? Option1 : Option2)->setChecked(true);
    (r22 ? Option4 : Option3)->setChecked(true);
}

void frmQuoteManager::showItemByKey(const QString& key)
{
    const Items& items = m_quotation->Items();
    int32_t position = 0;
    for (const auto& entry : items) {
        ++position;
        if (entry.key == key.toStdString()) {
            ItemScroll->setValue(position);
            showItem(position);
            return;
        }
    }
}

void frmQuoteManager::scrollMoved(int value)
{
    m_position->setText(QStringLiteral(" %1 / %2").arg(value).arg(ItemScroll->maximum()));
    showItem(value);
}

int32_t frmQuoteManager::shownItemNumber() const
{
    return leadingInt32(lblItemNumber->text());
}

void frmQuoteManager::showTotals()
{
    const double exWorks = leadingInt32(lblExWorksPrice->text());
    const int32_t discount = leadingInt32(Text7->text());
    const double net = discount > 0 ? exWorks - exWorks * discount / 100.0 : exWorks;
    const int32_t netWhole = num::toInt32(net);
    const int32_t freight = leadingInt32(Text5->text());
    const int32_t duty = num::toInt32((netWhole + static_cast<double>(freight)) * kCustomsDutyRate);
    const double total = static_cast<double>(netWhole) + duty + freight + leadingInt32(Text4->text());
    Label6->setText(QString::number(netWhole));
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    Text6->setText(QString::number(duty));
    Label14->setText(wholeText(total));
}

void frmQuoteManager::exWorksChanged()
{
    showTotals();
}

void frmQuoteManager::discountChanged()
{
    const int32_t discount = leadingInt32(Text7->text());
    if (!m_displaying) {
        writeThrough(QStringLiteral("The discount was not saved."),
                     [&] { m_quotation->setDiscount(discount); });
    }
    if (discount <= 0 && Text7->text() != QLatin1String("0")) {
        Text7->setText(QStringLiteral("0"));
        return;
    }
    showTotals();
}

void frmQuoteManager::freightChanged()
{
    if (!m_displaying) {
        const int32_t freight = leadingInt32(Text5->text());
        writeThrough(QStringLiteral("The freight charge was not saved."),
                     [&] { m_quotation->setFreight(freight); });
    }
    showTotals();
}

void frmQuoteManager::installationChanged()
{
    if (!m_displaying) {
        const int32_t installation = leadingInt32(Text4->text());
        writeThrough(QStringLiteral("The installation charge was not saved."),
                     [&] { m_quotation->setInstallation(installation); });
    }
    showTotals();
}

bool frmQuoteManager::checkDiscount()
{
    const double discount = num::leadingNumber(Text7->text().trimmed().toStdString());
    if (discount < 0 || discount > 100) {
        MessageRequest request;
        request.title = QStringLiteral("Invalid Entry");
        request.text = QStringLiteral("Discount must be between 0 to 100");
        request.icon = MessageIcon::Critical;
        ask(this, request);
        return false;
    }
    return true;
}

void frmQuoteManager::markChanged()
{
    const int32_t number = shownItemNumber();
    if (m_displaying || number <= 0) {
        return;
    }
    const std::string mark = Text2->toPlainText().trimmed().toStdString();
    writeThrough(QStringLiteral("The mark of item %1 was not saved.").arg(number), [&] {
        if (auto item = shownItem()) {
            item->setMark(mark);
        }
        store::writeMark(m_quotation->definition(), m_quotation->UniqueKey(), m_quotation->QuoteNumber(),
                         number, mark);
        bumpShownRowVersion();
    });
}

// Each of the quote manager's own writes to an item row raises the row's version;
// the loaded item follows, so that its next save is not taken for a stale one.
void frmQuoteManager::bumpShownRowVersion()
{
    if (auto item = shownItem()) {
        item->setRowVersion(item->RowVersion() + 1);
    }
}

void frmQuoteManager::handingChosen()
{
    const int32_t number = shownItemNumber();
    if (m_displaying || number <= 0) {
        return;
    }
    const AirFlowDirection handing =
        Option2->isChecked() || !Option1->isChecked() ? AirFlowDirection::R : AirFlowDirection::L;
    writeThrough(QStringLiteral("The handing of item %1 was not saved.").arg(number), [&] {
        if (auto item = shownItem()) {
            item->setHanding(handing);
        }
        store::writeHanding(m_quotation->definition(), m_quotation->UniqueKey(), m_quotation->QuoteNumber(),
                            number, handing);
        bumpShownRowVersion();
    });
}

void frmQuoteManager::refrigerantChosen()
{
    const int32_t number = shownItemNumber();
    if (m_displaying || number <= 0) {
        return;
    }
    const Ref refrigerant = Option3->isChecked() || !Option4->isChecked() ? Ref::R134a : Ref::R22;
    writeThrough(QStringLiteral("The refrigerant of item %1 was not saved.").arg(number), [&] {
        if (auto item = shownItem()) {
            item->setRefrigerant(refrigerant);
        }
        store::writeRefrigerant(m_quotation->definition(), m_quotation->UniqueKey(),
                                m_quotation->QuoteNumber(), number, refrigerant);
        bumpShownRowVersion();
    });
}

void frmQuoteManager::deliveryAddressChanged()
{
    if (m_displaying) {
        return;
    }
    writeThrough(QStringLiteral("The delivery address was not saved."),
                 [this] { m_quotation->setDeliveryAddress(Text1->toPlainText().toStdString()); });
}

bool frmQuoteManager::writeThrough(const QString& what, const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const store::StaleRowError& error) {
        reportStaleSave(this, what, error);
        reloadQuotation();
        return false;
    } catch (const std::exception& error) {
        reportStoreError(this, what + QStringLiteral(" The box keeps what you typed."), error);
        return false;
    }
}

std::shared_ptr<Item> frmQuoteManager::shownItem() const
{
    try {
        return m_quotation->Items().Item(QString::number(shownItemNumber()).toStdString());
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace vexa::app
