/*
 * The quote manager window's display side: it opens a quotation session, fills the header boxes,
 * customer lists and item pane from it, and writes the chosen company, handing and refrigerant
 * back through writeThrough. openQuotation commits pending edits, swaps in the new session and
 * calls showSession, which fills the header and items, then sets the quote number, tab and
 * read-only state in that order. While boxes are filled, m_displaying is raised with
 * QScopedValueRollback so the change handlers take no write from it. The shown item's number lives
 * only in lblItemNumber, which shownItemNumber reads back for the handlers and refreshes.
 * m_unsavedHeaders and m_pendingHeader keep typed header edits from being overwritten by a
 * redisplay.
 */
#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/EnumText.h"

#include "app/common/MessageBoxes.h"
#include "app/quotemanager/HistoryTab.h"
#include "app/quotemanager/QuoteText.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/StatusDetails.h"
#include "app/quotemanager/StoreMessages.h"
#include "engine/quotestore/Items.h"
#include "engine/quotestore/Quotation.h"

#include <QAction>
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

#include <algorithm>

namespace vexa::app {

namespace {

// Used for the totals: the price is shown as the whole number num::toInt32 gives for it, with no
// decimals.
QString wholeText(double value)
{
    return QString::number(num::toInt32(value));
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Gives N/A when textOf knows no name for the drain pan type; otherwise the name, with " /
// STAINLESS STEEL" added when the stainless flag is set, all in upper case.
QString drainpanText(const Item& item)
{
    const std::optional<std::string_view> known = textOf(item.DrainpanType());
    if (!known) {
        return QStringLiteral("N/A");
    }
    // A string_view need not end in a null, so the text is built from its data and size, not read
    // as a C string.
    QString name = QString::fromUtf8(known->data(), static_cast<qsizetype>(known->size()));
    if (item.StainlessSteelDrainpan()) {
        name += QStringLiteral(" / STAINLESS STEEL");
    }
    return name.toUpper();
}

} // namespace

// Returns false when the session cannot be opened; the current session, its windows and its boxes
// are then left as they were.
bool frmQuoteManager::openQuotation(int32_t orderKey)
{
    // Pending edits belong to the current session, so they are written before it is replaced.
    commitPendingEdits();
    std::shared_ptr<QuotationSession> opened;
    try {
        // Opened into a local first, so a throw leaves m_session untouched.
        opened = QuotationSession::open(m_definition, orderKey);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Order %1 could not be opened.").arg(orderKey), error);
        return false;
    }
    // The windows of the old quotation go with it: none of them may act on this one.
    closeQuotationWindows();
    m_session = std::move(opened);
    // The unsaved marks are the old quotation's; clearing them lets fillHeader fill every box from
    // the new one.
    m_unsavedHeaders.clear();
    m_revisionsPanel->setSession(m_session);
    m_statusDetails->showQuotation(m_definition, orderKey, m_session->quoteNumber());
    // No item number (0) shows the last item, on the first tab.
    showSession(0, 0);
    fillCustomers();
    m_history->load(m_definition, orderKey);
    return true;
}

// Shows the session's header and items, on item number shown (the last item for
// 0) and tab.
void frmQuoteManager::showSession(int32_t shown, int tab)
{
    fillHeader();
    refreshItemDisplay();
    if (shown > 0) {
        showItemByKey(QString::number(shown));
    }
    m_tabs->setTabVisible(1, false);
    // Replaces the full key fillHeader set with the last four digits of the quote number, e.g.
    // 120345 shows as 0345.
    txtQuotationNumber->setText(QString::number(m_session->quoteNumber()).right(4));
    m_tabs->setCurrentIndex(tab);
    // Must come after refreshItemDisplay, since setItemControlsEnabled turns the item controls
    // back on.
    applyReadOnly();
}

// A store this program may only read: the quotation is shown as stored and every
// control that would change it is disabled.
void frmQuoteManager::applyReadOnly()
{
    const bool readOnly = m_session->readOnly();
    m_readOnlyNote->setVisible(readOnly);
    // A writable store only hides the note; enabling is left to setItemControlsEnabled.
    if (!readOnly) {
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             CmdAddItem, CmdEdit, CmdDelete, CmdRestore, Text2, Command1, Frame2, Frame3, Text1, Text3, Text4,
             Text5, Text7, findChild<QWidget*>(QStringLiteral("cmdDuplicate")),
             findChild<QWidget*>(QStringLiteral("cmdCopyItems")),
             findChild<QWidget*>(QStringLiteral("cmdStatus")),
             findChild<QWidget*>(QStringLiteral("cmdIssueRevision"))}) {
        // findChild gives nullptr when no child has that name, so such entries are skipped.
        if (control != nullptr) {
            control->setEnabled(false);
        }
    }
    QuoteNote->setReadOnly(true);
    for (const char* name : {"mnuIssueRevision", "mnuRepriceAllItems"}) {
        if (auto* action = findChild<QAction*>(QLatin1String(name))) {
            action->setEnabled(false);
        }
    }
}

void frmQuoteManager::closeQuotationWindows()
{
    for (const QPointer<QWidget>& window : m_quotationWindows) {
        // A QPointer turns null once its window is destroyed, so windows already gone are skipped.
        if (window != nullptr) {
            window->close();
            window->deleteLater();
        }
    }
    m_quotationWindows.clear();
}

void frmQuoteManager::bindToQuotation(QWidget* window)
{
    // Destroyed windows compare equal to nullptr, so the list is pruned on each bind and does not
    // grow with dead entries.
    m_quotationWindows.erase(std::remove(m_quotationWindows.begin(), m_quotationWindows.end(), nullptr),
                             m_quotationWindows.end());
    m_quotationWindows.emplace_back(window);
}

void frmQuoteManager::fillHeader()
{
    // Raised so that setting the boxes is not taken as an edit; it is restored on return.
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    const Quotation& q = m_session->quotation();
    TxtProjectRef->setText(text(q.ProjectRef()));
    txtQuotationNumber->setText(QString::number(q.UniqueKey()));
    txtDate->setText(text(q.DateQuoteRaised()));
    Username->setText(text(q.Username()));
    for (const HeaderField field :
         {HeaderField::Discount, HeaderField::Freight, HeaderField::Installation, HeaderField::QuoteNote,
          HeaderField::DeliveryWeek, HeaderField::DeliveryAddress}) {
        // An edit the store did not take stays shown, marked, until it is saved.
        if (m_unsavedHeaders.count(field) == 0) {
            setBoxText(field, m_session->headerText(field));
        }
    }
    // A pending edit not in m_unsavedHeaders was just overwritten by the stored value, so nothing
    // is left waiting to be committed.
    m_pendingHeader.reset();
}

void frmQuoteManager::refreshItems()
{
    // Committed first so the refresh reads back the engineer's own edits.
    commitPendingEdits();
    if (m_session == nullptr) {
        return;
    }
    // Kept before the refresh so that the same item, not the last, is shown afterwards.
    const int32_t shown = shownItemNumber();
    try {
        m_session->refresh();
    } catch (const std::exception& error) {
        // On failure the display is not touched, so it still shows the quotation as last read.
        reportStoreError(
            this, QStringLiteral("The quotation could not be refreshed. It is shown as it was last read."),
            error);
        return;
    }
    showSession(shown, m_tabs->currentIndex());
    m_statusDetails->refresh();
}

void frmQuoteManager::showItems(int32_t shown)
{
    refreshItemDisplay();
    if (shown > 0) {
        showItemByKey(QString::number(shown));
    }
}

// The two lists are filled in step, so one index names the same entry in both; customerChosen
// relies on this.
void frmQuoteManager::fillCustomers()
{
    ComCustomers->clear();
    ComContacts->clear();
    for (const CustomerEntry& entry : m_session->customers()) {
        ComCustomers->addItem(text(entry.company));
        ComContacts->addItem(text(entry.contact));
    }
    // The quotation's own company, as it was chosen before.
    const int chosen = m_session->chosenCustomer();
    ComCustomers->setCurrentIndex(chosen);
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    // Shown under m_displaying, so showing the stored choice does not write it back.
    customerChosen(chosen);
}

void frmQuoteManager::customerChosen(int position)
{
    // A position of -1 (no entry chosen) or beyond the customers list is ignored.
    if (position < 0 || position >= static_cast<int>(m_session->customers().size())) {
        return;
    }
    // The contact listed with the company comes first, then its numbers: never the
    // numbers of the contact chosen before.
    ComContacts->setCurrentIndex(position);
    // Cleared first so that a failed read leaves the boxes empty rather than showing the company
    // chosen before.
    lstAddress->clear();
    txtTel->clear();
    txtFax->clear();
    try {
        const CustomerDetails details = m_session->chooseCustomer(position);
        for (const std::string& line : details.address) {
            lstAddress->addItem(text(line));
        }
        txtTel->setText(text(details.telephone));
        txtFax->setText(text(details.fax));
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The details of the company could not be read."), error);
    }
    // The engineer's choice is the quotation's own: kept with it, once.
    if (!m_displaying && !m_session->readOnly()) {
        // Item number 0 names the quotation's header in a conflict message; the column names what
        // the write goes over.
        writeThrough(
            QStringLiteral("The chosen company was not kept with the quotation."), 0,
            ComCustomers->currentText(), [this] { m_session->keepChosenCustomer(); },
            QStringLiteral("CustomerAccount"));
    }
}

// Whatever is asked, CmdRestore stays enabled and Text6, which showTotals fills with the customs
// duty, stays disabled.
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
    const Items& items = m_session->items();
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
        for (const HeaderField field :
             {HeaderField::Discount, HeaderField::Freight, HeaderField::Installation}) {
            // A box with a pending or unsaved edit keeps what was typed.
            if (m_pendingHeader != field && m_unsavedHeaders.count(field) == 0) {
                setBoxText(field, m_session->headerText(field));
            }
        }
    }
    {
        // Blocked so that setting the range and value emits no valueChanged; showItem is called
        // once below.
        const QSignalBlocker quiet(ItemScroll);
        ItemScroll->setRange(1, count);
        ItemScroll->setValue(count);
    }
    m_position->setText(QStringLiteral(" %1 / %1").arg(count));
    showTotals();
    showItem(count);
}

void frmQuoteManager::showNoItems()
{
    // Committed before m_markItem is zeroed, since the mark is written to the item m_markItem
    // names.
    commitMark();
    m_markItem = 0;
    setItemControlsEnabled(false);
    // Every label of the item goes, the cooling coil's, drain pan's and eliminators'
    // too: after a switch of quotation or the last item's deletion they would show
    // an item that is not in this quotation.
    clearItemLabels();
    for (QLabel* label : {lblItemNumber, txtGrossMargin, lblExWorkPriceItem, lblTotalPrice, lblQty}) {
        label->setText(QStringLiteral("0"));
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
        Text6->setText(QStringLiteral("0"));
        for (const HeaderField field :
             {HeaderField::Discount, HeaderField::Freight, HeaderField::Installation}) {
            if (m_unsavedHeaders.count(field) == 0) {
                // box() gives a QWidget; the cast holds only while these three boxes are line
                // edits.
                static_cast<QLineEdit*>(box(field))->setText(QStringLiteral("0"));
            }
        }
    }
    const QSignalBlocker quiet(ItemScroll);
    // With range and value 0, showItem(0) does nothing if it is reached.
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

// The position is the item's 1-based place in the session's list, not its item number; when it
// cannot be read, the previous display stays.
void frmQuoteManager::showItem(int32_t position)
{
    if (position == 0) {
        return;
    }
    std::shared_ptr<const Item> item;
    try {
        item = m_session->items().Item(position);
    } catch (const std::exception&) {
        return;
    }
    // A mark the store did not take stays in the box while its item is shown again
    // (after F5, say); it is tried once more when another item is shown.
    const bool keepMark = m_pendingMark && m_markItem == item->ItemNo();
    if (!keepMark) {
        commitMark();
    }
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    clearItemLabels();
    // Set before the mark box is filled, so a later commitMark writes to this item.
    m_markItem = item->ItemNo();
    lblItemNumber->setText(QString::number(item->ItemNo()));
    if (!keepMark) {
        Text2->setPlainText(text(item->Mark()).trimmed());
    }
    txtGrossMargin->setText(plainText(item->Margin()));
    lblExWorkPriceItem->setText(plainText(item->ExWorksPrice_UK()));
    // Quantity times unit ex-works price: 3 at 1250.5 gives 3751.5.
    lblTotalPrice->setText(plainText(static_cast<double>(item->Qty()) * item->ExWorksPrice_UK()));
    txtCoilCode->setText(text(item->HeatpipeCode()));
    lblQty->setText(QString::number(item->Qty()));
    lblFins->setText(text(item->FinTypeInfo_HP()));
    lblOverallSize->setText(text(item->Sizes()));
    // Only a combination heatpipe has the cooling coil's fins, tubes and code; any other style
    // shows N/A for them.
    const bool combination = item->HeatpipeStyle() == HeatpipeStyling::Combination_Heatpipe;
    txtFinsCC->setText(combination ? text(item->FinTypeInfo_CC()) : QStringLiteral("N/A"));
    txtTubes->setText(combination ? QStringLiteral("12MM x 0.4 PLAIN") : QStringLiteral("N/A"));
    txtCCode->setText(combination ? text(item->CoilCode()) : QStringLiteral("N/A"));
    txtDrainpan->setText(drainpanText(*item));
    lblSheetMetal->setText(item->CasingMaterial() == CasingMat::Stainless
                               ? QStringLiteral("STAINLESS SHEET")
                               : QStringLiteral("GALVANISED SHEET"));
    // Any style that is neither straight nor combination is shown as horseshoe.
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
    const Items& items = m_session->items();
    // Counted from 1, like showItem and the scroll; when no key matches, nothing changes.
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
    // The scroll's maximum equals the item count set by refreshItemDisplay.
    m_position->setText(QStringLiteral(" %1 / %2").arg(value).arg(ItemScroll->maximum()));
    showItem(value);
}

int32_t frmQuoteManager::shownItemNumber() const
{
    // Callers treat a value of 0 or below as no item shown.
    return leadingInt32(lblItemNumber->text());
}

// The totals are the stored quotation's, worked out as its document works them out.
void frmQuoteManager::showTotals()
{
    const quotedocs::QuotePrices prices = m_session->totals();
    // Text6 is a box, so filling it under m_displaying keeps it from being taken as an edit.
    const QScopedValueRollback<bool> displaying(m_displaying, true);
    lblExWorksPrice->setText(wholeText(prices.exWorks));
    Label6->setText(wholeText(prices.netExWorks));
    Text6->setText(wholeText(prices.customsDuty));
    Label14->setText(wholeText(prices.totalPrice));
}

void frmQuoteManager::handingChosen()
{
    const int32_t number = shownItemNumber();
    if (m_displaying || number <= 0) {
        return;
    }
    // L only when Option1 alone is checked; any other state writes R.
    const AirFlowDirection handing =
        Option2->isChecked() || !Option1->isChecked() ? AirFlowDirection::R : AirFlowDirection::L;
    // The lambda captures by reference and is run only while writeThrough and resolveConflict run.
    writeThrough(
        QStringLiteral("The handing of item %1 was not saved.").arg(number), number, qText(handing),
        [&] { m_session->setHanding(number, handing); }, QStringLiteral("Handing"));
}

void frmQuoteManager::refrigerantChosen()
{
    const int32_t number = shownItemNumber();
    if (m_displaying || number <= 0) {
        return;
    }
    // R22 only when Option4 alone is checked; any other state writes R134a.
    const Ref refrigerant = Option3->isChecked() || !Option4->isChecked() ? Ref::R134a : Ref::R22;
    writeThrough(
        QStringLiteral("The refrigerant of item %1 was not saved.").arg(number), number, qText(refrigerant),
        [&] { m_session->setRefrigerant(number, refrigerant); }, QStringLiteral("Refrigerant"));
}

std::shared_ptr<const Item> frmQuoteManager::shownItem() const
{
    // Gives null with no session open; otherwise the session looks the item up by the shown
    // number.
    return m_session != nullptr ? m_session->item(shownItemNumber()) : nullptr;
}

} // namespace vexa::app
