/*
 * Runs the quote manager's item commands and the design cycle behind adding and editing an item.
 * addItem and editItem confirm first, then startCycle keeps a DesignSession, opens the design
 * windows through the m_openDesignWindows hook and hides the manager. Those windows call back into
 * openQuantityDialog and abandonCycle. saveItem, reached from the quantity dialog, stores the item
 * through the cycle and settles conflicts with another engineer's change; endCycle then closes the
 * windows, reads the quotation again and shows the manager. While designing() holds,
 * refuseWhileDesigning blocks a second add or edit, and deleteItem blocks deleting the item under
 * design.
 */
#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/designsession/DesignSession.h"
#include "app/quotedocs/QuoteDocuments.h"
#include "app/quotemanager/DeletedItem.h"
#include "app/quotemanager/QuotationType.h"
#include "app/quotemanager/QuoteText.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotemanager/ViewItem.h"
#include "app/quotemanager/frmQty.h"
#include "engine/common/EngineError.h"
#include "engine/quotefiles/QuoteFromStore.h"
#include "engine/quotefiles/RevisionDocument.h"
#include "engine/quotestore/EngineInputsRun.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemQuantity.h"
#include "engine/quotestore/Items.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace vexa::app {

namespace {

// A Yes/No question whose default answer is No, so a stray Enter declines the add, edit, delete,
// abandon or quit it guards.
MessageRequest question(const QString& title, const QString& text)
{
    MessageRequest request;
    request.title = title;
    request.text = text;
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNo;
    request.defaultAnswer = MessageAnswer::No;
    return request;
}

// Shows a critical message; the caller only stops after it, whatever is clicked.
void refuse(QWidget* parent, const QString& title, const QString& text)
{
    MessageRequest request;
    request.title = title;
    request.text = text;
    request.icon = MessageIcon::Critical;
    ask(parent, request);
}

} // namespace

// True only while a cycle is held and has not ended; m_cycle stays set after its cycle ends, so a
// null check alone would not do.
bool frmQuoteManager::designing() const
{
    return m_cycle != nullptr && !m_cycle->ended();
}

// Returns whether a main design window was made, and editItem loads the item's inputs only then.
// throughSplash goes to the window hook as given: true for a new item, false for an edit.
bool frmQuoteManager::startCycle(std::shared_ptr<DesignSession> cycle, bool throughSplash)
{
    m_cycle = std::move(cycle);
    m_quantityText = m_cycle->quantityText();
    // The cycle ends however it ends (saved, abandoned, the other engineer's item
    // kept): the design windows close and the quotation is shown again.
    connect(m_cycle.get(), &DesignSession::cycleEnded, this, [this, ending = m_cycle.get()] {
        // Only the cycle this connection was made for closes the windows, so a late signal from an
        // earlier cycle leaves a newer cycle's windows open.
        if (m_cycle.get() == ending) {
            closeDesignWindows();
        }
    });
    // Without the window hook the cycle is kept but nothing is opened and the manager stays
    // visible.
    if (!m_openDesignWindows) {
        return false;
    }
    // The design windows get two callbacks: one opens the quantity dialog that saves, the other
    // asks whether to abandon.
    m_designWindows = m_openDesignWindows(
        throughSplash, m_cycle, [this] { openQuantityDialog(); }, [this] { return abandonCycle(); });
    hide();
    return m_designWindows.main != nullptr;
}

void frmQuoteManager::closeDesignWindows()
{
    // Hidden, not closed: a close would ask whether to abandon the item.
    if (m_designWindows.costing != nullptr) {
        m_designWindows.costing->hide();
    }
    if (m_designWindows.main != nullptr) {
        m_designWindows.main->hide();
        m_designWindows.main->deleteLater(); // the costing window goes with it
    }
    // Cleared so that abandonCycle and openQuantityDialog see no windows; a second call finds both
    // pointers null and does nothing.
    m_designWindows = {};
}

// Ends the cycle and shows the quotation again with shownItem selected and the same tab open.
void frmQuoteManager::endCycle(int32_t shownItem)
{
    if (m_cycle != nullptr) {
        m_cycle->end();
    }
    closeDesignWindows();
    // Read back from the store: other programs may have added items meanwhile.
    try {
        m_session->refresh();
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The quotation could not be read again."), error);
    }
    // If the read fails, the session is still shown as it was last read.
    showSession(shownItem, m_tabs->currentIndex());
    show();
    raise();
    activateWindow();
}

// Returns false when there is nothing to abandon, and true once the question was asked, whatever
// the answer. On Yes the manager shows the item the cycle was opened from, or, for a new item, the
// item shown now.
bool frmQuoteManager::abandonCycle()
{
    if (m_designWindows.main == nullptr || !designing()) {
        return false;
    }
    // The question goes over the active window, usually a design window, since the manager is
    // hidden.
    QWidget* asking = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : this;
    const MessageAnswer answer = ask(
        asking, question(m_cycle->addingItem() ? QStringLiteral("Add New Item") : QStringLiteral("Edit Item"),
                         QStringLiteral("Abandon this item?")));
    if (answer != MessageAnswer::Yes) {
        return true;
    }
    endCycle(m_cycle->openedFrom() ? m_cycle->openedFrom()->itemNo : shownItemNumber());
    return true;
}

// Returns true, after telling the user, while a cycle is under way. Example: with item 3 of
// quotation 1204 open, adding gives "Item 3 of quotation 1204 is being designed. Save it or close
// the design windows before adding another."; for a new item the quote number fills the first
// placeholder instead.
bool frmQuoteManager::refuseWhileDesigning(const QString& title, const QString& what)
{
    if (!designing()) {
        return false;
    }
    const QString item = m_cycle->openedFrom()
                             ? QStringLiteral("Item %1 of quotation %2").arg(m_cycle->openedFrom()->itemNo)
                             : QStringLiteral("A new item of quotation %1");
    inform(
        this, title,
        item.arg(m_cycle->quoteNumber()) +
            QStringLiteral(" is being designed. Save it or close the design windows before %1.").arg(what));
    return true;
}

void frmQuoteManager::addItem()
{
    // Pending edits are committed before any question is asked or the manager is hidden.
    commitPendingEdits();
    if (refuseWhileDesigning(QStringLiteral("Add New Item"), QStringLiteral("adding another"))) {
        return;
    }
    const MessageAnswer answer = ask(this, question(QStringLiteral("Add New Item"),
                                                    QStringLiteral("Are You Sure You Want to Add New Item")));
    // A new item's quantity dialog starts at 1; this is set whether or not the answer is Yes.
    m_quantityText = QStringLiteral("1");
    if (answer != MessageAnswer::Yes) {
        return;
    }
    startCycle(DesignSession::newItem(m_session->uniqueKey(), m_session->quoteNumber()), true);
}

void frmQuoteManager::editItem()
{
    commitPendingEdits();
    if (refuseWhileDesigning(QStringLiteral("Edit Item"), QStringLiteral("editing another"))) {
        return;
    }
    // An empty quotation is refused before any question is asked.
    if (m_session->items().Count() <= 0) {
        refuse(this, QStringLiteral("Cannot Edit"), QStringLiteral("There are no items to edit"));
        return;
    }
    const int32_t number = shownItemNumber();
    const MessageAnswer answer =
        ask(this, question(QStringLiteral("Edit Item"),
                           QStringLiteral("Are You Sure You Want to Edit Item %1 ?").arg(number)));
    // The quantity dialog will start with the quantity shown for this item.
    m_quantityText = lblQty->text();
    if (answer != MessageAnswer::Yes) {
        return;
    }
    if (number == 0) {
        refuse(this, QString(), QStringLiteral("No Item Selected ?"));
        return;
    }
    const std::shared_ptr<const Item> item = shownItem();
    if (item == nullptr) {
        refuse(this, QString(), QStringLiteral("No Item Found ?"));
        return;
    }
    // The cycle keeps the item as it was read now: whatever the quote manager shows
    // later, the save goes to this item at this version.
    if (!startCycle(DesignSession::storedItem(m_session->uniqueKey(), m_session->quoteNumber(), *item),
                    false)) {
        return;
    }
    // The inputs go in only after the design windows exist; a false startCycle skips this.
    m_cycle->load(store::inputsFromStoredItem(*item));
}

void frmQuoteManager::openQuantityDialog()
{
    // The dialog sits over the costing window when it is open, otherwise over the manager.
    QWidget* parent = m_designWindows.costing != nullptr ? m_designWindows.costing.data() : this;
    frmQty dialog(
        m_quantityText, [this](const QString& quantity) { return saveItem(quantity); }, parent);
    dialog.exec();
}

// Called from the quantity dialog; returns true when the cycle ended (saved, or the other
// engineer's item kept), false when nothing was stored and the design windows stay open.
bool frmQuoteManager::saveItem(const QString& quantityText)
{
    // quantityFromText gives nothing for text that is not a valid quantity; kQuantityRule is the
    // text shown then.
    const std::optional<int32_t> quantity = store::quantityFromText(quantityText.toStdString());
    // Messages go over the quantity dialog while it is modal.
    QWidget* asking = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : this;
    if (!quantity) {
        refuse(asking, QStringLiteral("Invalid Quantity"), QString::fromUtf8(store::kQuantityRule));
        return false;
    }
    if (!designing()) {
        refuse(asking, QString(), QStringLiteral("No Item Found ?"));
        return false;
    }
    // The local copy keeps this cycle alive through the loop and the dialogs it opens, even if
    // m_cycle is replaced meanwhile.
    const std::shared_ptr<DesignSession> cycle = m_cycle;
    // The item is built once from the engine's context and reused for every retry below.
    const Item item =
        store::itemFromEngine(cycle->context(), std::string(), *quantity, cycle->usedBinPayback());
    try {
        SaveOutcome outcome = cycle->save(*m_session, item);
        // Each conflict asks the user again until a save goes through or they keep the other item;
        // ReplaceWithMine saves again with the extra true argument, SaveAsNewItem stores the item
        // as a new one.
        while (outcome != SaveOutcome::Saved) {
            switch (askAboutItemConflict(*cycle, outcome, *quantity)) {
            case ItemConflictChoice::KeepTheirs:
                // Nothing of mine is stored: the cycle ends on their item.
                endCycle(cycle->openedFrom()->itemNo);
                return true;
            case ItemConflictChoice::ReplaceWithMine:
                outcome = cycle->save(*m_session, item, true);
                break;
            case ItemConflictChoice::SaveAsNewItem:
                outcome = cycle->saveAsNewItem(*m_session, item);
                break;
            }
        }
    } catch (const EditRefused& refused) {
        refuse(asking, QStringLiteral("The item was not saved."), refused.text());
        return false;
    } catch (const std::exception& error) {
        reportStoreError(asking, QStringLiteral("The item was not saved."), error);
        return false;
    }
    // The manager then shows the item number the cycle reports as saved.
    endCycle(cycle->savedItem());
    return true;
}

void frmQuoteManager::deleteItem()
{
    commitPendingEdits();
    const int32_t number = shownItemNumber();
    // Only the item under design is protected; other items may be deleted while designing.
    if (designing() && m_cycle->openedFrom() && m_cycle->openedFrom()->itemNo == number) {
        refuseWhileDesigning(QStringLiteral("Delete Item"), QStringLiteral("deleting it"));
        return;
    }
    const bool known = shownItem() != nullptr;
    // Refused when the shown number has no item in the session or is 0 or below.
    if (!known || number <= 0) {
        MessageRequest request;
        request.title = QStringLiteral("Delete Item");
        request.text = QStringLiteral("No Item found ?");
        request.icon = MessageIcon::Critical;
        ask(this, request);
        return;
    }
    const MessageAnswer answer =
        ask(this, question(QStringLiteral("Delete Item"),
                           QStringLiteral("Are You Sure You Want To Delete Item %1 ?").arg(number)));
    if (answer != MessageAnswer::Yes) {
        return;
    }
    try {
        m_session->deleteItem(number);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not deleted.").arg(number), error);
        return;
    }
    inform(this, QStringLiteral("Delete Item"), QStringLiteral("Item %1 Deleted").arg(number));
    showItems(0);
}

void frmQuoteManager::showDeletedItems()
{
    std::vector<int32_t> numbers;
    try {
        numbers = m_session->deletedItemNumbers();
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The deleted items could not be listed."), error);
        return;
    }
    // An empty list gets a plain message with no icon and no window.
    if (numbers.empty()) {
        MessageRequest request;
        request.text = QStringLiteral("There Are No Deleted Items Associated With This Quote");
        request.icon = MessageIcon::None;
        ask(this, request);
        return;
    }
    // The list belongs to this quotation: it restores into it, and it closes when
    // the quote manager opens another one.
    const std::weak_ptr<QuotationSession> owner = m_session;
    auto* window = new DeletedItem(
        numbers,
        [this, owner](const QString& text) {
            if (owner.lock() == m_session) {
                restoreItem(text);
            }
        },
        this);
    window->setWindowTitle(QStringLiteral("Deleted Items - Quotation %1").arg(quoteNumber()));
    bindToQuotation(window);
    window->show();
}

void frmQuoteManager::restoreItem(const QString& listText)
{
    // leadingInt16 gives the number from the chosen list text; 0 is treated as no selection.
    const int16_t number = leadingInt16(listText);
    if (number == 0) {
        refuse(this, QString(), QStringLiteral("No Item Selected ?"));
        return;
    }
    try {
        m_session->restoreItem(number);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not restored.").arg(number), error);
        return;
    }
    showItems(0);
    show();
}

void frmQuoteManager::viewItem()
{
    commitPendingEdits();
    const std::shared_ptr<const Item> item = shownItem();
    // With no item shown, nothing opens and no message is given.
    if (item == nullptr) {
        return;
    }
    ViewItem window(*item, this);
    window.exec();
}

void frmQuoteManager::createQuoteDocument()
{
    commitPendingEdits();
    QuotationType& dialog = quotationType();
    // A chosen user name is written to the quotation at once; the box then shows the stored text,
    // which setHeader keeps trimmed.
    dialog.setUserChosen([this](const QString& name) {
        writeThrough(QStringLiteral("The user name was not saved."), 0, name,
                     [&] { m_session->setHeader(HeaderField::Username, name); });
        Username->setText(m_session->headerText(HeaderField::Username));
    });
    const std::shared_ptr<QuotationSession> session = m_session;
    // The OK handler works on the session open now, not on whatever m_session is when OK is
    // pressed.
    dialog.setOk([this, session] {
        // A document hook, when set, takes over the whole job and nothing below runs.
        if (m_makeDocument) {
            m_makeDocument(quotationType());
            return;
        }
        // The document is made from the quotation as stored now: read again, and
        // shown so, before it is made.
        try {
            session->refresh();
        } catch (const std::exception& error) {
            reportStoreError(
                this, QStringLiteral("The quotation could not be read, so no document was made."), error);
            return;
        }
        // The manager is redrawn only if it still shows this quotation.
        if (session == m_session) {
            showSession(shownItemNumber(), m_tabs->currentIndex());
        }
        // The dialog's United Kingdom choice picks the UK document; any other choice makes the
        // Dubai one.
        const quotedocs::QuoteType type = quotationType().unitedKingdom()
                                              ? quotedocs::QuoteType::United_Kingdom
                                              : quotedocs::QuoteType::Dubai;
        try {
            const quotedocs::QuoteDocumentInput input =
                session->documentInput(type, session->quotation().Username());
            const QuoteDocumentOutcome outcome = vexa::app::createQuoteDocument(this, input);
            // An empty document name means none was made, so nothing is recorded.
            if (!outcome.document.isEmpty()) {
                quotefiles::recordQuoteDocument(session->definition(), session->uniqueKey(),
                                                session->quoteNumber(), {}, outcome.document);
            }
        } catch (const EngineError& failure) {
            inform(this, QString::fromUtf8(kQuoteDocumentTitle),
                   QString::fromStdString(failure.description()));
        }
    });
    // The dialog opens with the quotation's stored user name chosen.
    dialog.selectUser(m_session->headerText(HeaderField::Username));
    dialog.exec();
}

void frmQuoteManager::closeProgram()
{
    commitPendingEdits();
    MessageRequest request = question(QString(), QStringLiteral("Are You Sure You Want To Quit ?"));
    if (ask(this, request) != MessageAnswer::Yes) {
        return;
    }
    // A program-end hook, when set, is used instead of exiting the application with code 0.
    if (m_endProgram) {
        m_endProgram();
    } else {
        QApplication::exit(0);
    }
}

} // namespace vexa::app
