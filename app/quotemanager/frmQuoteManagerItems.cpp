#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/MessageBoxes.h"
#include "app/common/ProgramFlags.h"
#include "app/costing/frmCosting.h"
#include "app/mainwindow/frmMain.h"
#include "app/quotedocs/QuoteDocuments.h"
#include "app/quotedocs/QuoteFromStore.h"
#include "app/quotedocs/RevisionDocument.h"
#include "app/quotemanager/DeletedItem.h"
#include "app/quotemanager/ItemIntoWindows.h"
#include "app/quotemanager/QuotationType.h"
#include "app/quotemanager/QuoteText.h"
#include "app/quotemanager/StoreMessages.h"
#include "app/quotemanager/ViewItem.h"
#include "app/quotemanager/frmQty.h"
#include "engine/common/EngineError.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemRows.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/RowVersions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vexa::app {

namespace {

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

void refuse(QWidget* parent, const QString& title, const QString& text)
{
    MessageRequest request;
    request.title = title;
    request.text = text;
    request.icon = MessageIcon::Critical;
    ask(parent, request);
}

} // namespace

bool frmQuoteManager::startCycle(bool throughSplash)
{
    ProgramFlags& flags = programFlags();
    flags.QuoteMode = true;
    if (!m_openDesignWindows) {
        return false;
    }
    if (m_designWindows.main == nullptr) {
        m_designWindows = m_openDesignWindows(throughSplash, [this] { openQuantityDialog(); });
    }
    if (m_designWindows.main != nullptr) {
        m_designWindows.main->revealAdditionalInformation();
    }
    hide();
    return m_designWindows.main != nullptr;
}

void frmQuoteManager::endCycle(int32_t savedItem)
{
    if (m_designWindows.main != nullptr) {
        m_designWindows.main->hide();
        m_designWindows.main->deleteLater(); // the costing window goes with it
    }
    if (m_designWindows.costing != nullptr) {
        m_designWindows.costing->hide();
    }
    m_designWindows = {};
    // Read back from the store: other programs may have added items meanwhile.
    loadLiveItems();
    refreshItemDisplay();
    showItemByKey(QString::number(savedItem));
    show();
    raise();
    activateWindow();
}

void frmQuoteManager::addItem()
{
    const MessageAnswer answer = ask(this, question(QStringLiteral("Add New Item"),
                                                    QStringLiteral("Are You Sure You Want to Add New Item")));
    m_quantityText = QStringLiteral("1");
    if (answer != MessageAnswer::Yes) {
        return;
    }
    programFlags().AddingItem = true;
    programFlags().EditingItem = false;
    startCycle(true);
}

void frmQuoteManager::editItem()
{
    if (m_quotation->Items().Count() <= 0) {
        refuse(this, QStringLiteral("Cannot Edit"), QStringLiteral("There are no items to edit"));
        return;
    }
    const int32_t number = shownItemNumber();
    const MessageAnswer answer =
        ask(this, question(QStringLiteral("Edit Item"),
                           QStringLiteral("Are You Sure You Want to Edit Item %1 ?").arg(number)));
    m_quantityText = lblQty->text();
    if (answer != MessageAnswer::Yes) {
        return;
    }
    ProgramFlags& flags = programFlags();
    flags.EditingItem = true;
    flags.AddingItem = false;
    if (number == 0) {
        refuse(this, QString(), QStringLiteral("No Item Selected ?"));
        return;
    }
    const std::shared_ptr<Item> item = shownItem();
    if (item == nullptr) {
        refuse(this, QString(), QStringLiteral("No Item Found ?"));
        return;
    }
    if (!startCycle(false)) {
        return;
    }
    m_designWindows.main->startUpAction();
    if (m_designWindows.costing != nullptr) {
        loadItemIntoWindows(*item, *m_designWindows.main, *m_designWindows.costing);
    }
}

void frmQuoteManager::openQuantityDialog()
{
    QWidget* parent =
        m_designWindows.costing != nullptr ? static_cast<QWidget*>(m_designWindows.costing) : this;
    frmQty dialog(
        m_quantityText, [this](const QString& quantity) { return saveItem(quantity); }, parent);
    dialog.exec();
}

bool frmQuoteManager::saveItem(const QString& quantityText)
{
    ProgramFlags& flags = programFlags();
    const bool usedBinData = [this] {
        auto* bin = m_designWindows.costing != nullptr
                        ? m_designWindows.costing->findChild<QRadioButton*>(QStringLiteral("optBinPayback"))
                        : nullptr;
        return bin != nullptr && bin->isChecked();
    }();
    const int32_t quantity = leadingInt32(quantityText);
    int32_t saved = 0;
    try {
        if (flags.AddingItem) {
            auto item = std::make_shared<Item>(store::itemFromEngine(std::string(), quantity, usedBinData));
            saved = m_quotation->addItem(item);
            flags.AddingItem = false;
        } else if (flags.EditingItem) {
            const std::shared_ptr<Item> stored = shownItem();
            if (stored == nullptr) {
                refuse(this, QString(), QStringLiteral("No Item Found ?"));
                return false;
            }
            Item edited = store::itemFromEngine(stored->Mark(), quantity, usedBinData);
            edited.setItemNo(stored->ItemNo());
            edited.setID(stored->ID());
            // Saved over the row as it was loaded: a change by another engineer since
            // then is refused instead of overwritten.
            edited.setRowVersion(stored->RowVersion());
            m_quotation->Items().Save(edited, m_quotation->UniqueKey(), m_quotation->QuoteNumber(), false);
            *stored = edited;
            saved = edited.ItemNo();
            flags.EditingItem = false;
        }
    } catch (const store::StaleRowError& error) {
        // The design stays in the windows: saving again goes over the row as it
        // is now, which the engineer has just been shown.
        reportStaleSave(QApplication::activeModalWidget(), QStringLiteral("The item was not saved."), error);
        refreshItems();
        return false;
    } catch (const std::exception& error) {
        reportStoreError(QApplication::activeModalWidget(), QStringLiteral("The item was not saved."), error);
        return false;
    }
    endCycle(saved);
    return true;
}

void frmQuoteManager::deleteItem()
{
    const int32_t number = shownItemNumber();
    const bool known = shownItem() != nullptr;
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
        if (!store::markItemDeleted(m_quotation->definition(), m_quotation->UniqueKey(),
                                    m_quotation->QuoteNumber(), number)) {
            refuse(this, QStringLiteral("Delete Item"), QStringLiteral("No Item found ?"));
            refreshItems();
            return;
        }
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not deleted.").arg(number), error);
        return;
    }
    inform(this, QStringLiteral("Delete Item"), QStringLiteral("Item %1 Deleted").arg(number));
    loadLiveItems();
    refreshItemDisplay();
}

void frmQuoteManager::showDeletedItems()
{
    std::vector<int32_t> numbers;
    try {
        numbers = store::deletedItemNumbers(m_quotation->definition(), m_quotation->UniqueKey(),
                                            m_quotation->QuoteNumber());
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("The deleted items could not be listed."), error);
        return;
    }
    if (numbers.empty()) {
        MessageRequest request;
        request.text = QStringLiteral("There Are No Deleted Items Associated With This Quote");
        request.icon = MessageIcon::None;
        ask(this, request);
        return;
    }
    auto* window = new DeletedItem(
        numbers, [this](const QString& text) { restoreItem(text); }, this);
    window->show();
}

void frmQuoteManager::restoreItem(const QString& listText)
{
    const int16_t number = leadingInt16(listText);
    if (number == 0) {
        refuse(this, QString(), QStringLiteral("No Item Selected ?"));
        return;
    }
    try {
        store::restoreItem(m_quotation->definition(), m_quotation->UniqueKey(), m_quotation->QuoteNumber(),
                           number);
    } catch (const std::exception& error) {
        reportStoreError(this, QStringLiteral("Item %1 was not restored.").arg(number), error);
    }
    loadLiveItems();
    refreshItemDisplay();
    show();
}

void frmQuoteManager::viewItem()
{
    const std::shared_ptr<Item> item = shownItem();
    if (item == nullptr) {
        return;
    }
    ViewItem window(*item, this);
    window.exec();
}

void frmQuoteManager::createQuoteDocument()
{
    QuotationType& dialog = quotationType();
    dialog.setUserChosen([this](const QString& name) {
        writeThrough(QStringLiteral("The user name was not saved."),
                     [&] { m_quotation->setUsername(name.toStdString()); });
        Username->setText(name);
    });
    dialog.setOk([this] {
        if (m_makeDocument) {
            m_makeDocument(quotationType());
            return;
        }
        // The document is made from the quotation as stored: its live items and the
        // charges the write-through boxes have saved.
        const quotedocs::QuoteType type = quotationType().unitedKingdom()
                                              ? quotedocs::QuoteType::United_Kingdom
                                              : quotedocs::QuoteType::Dubai;
        try {
            const quotedocs::QuoteDocumentInput input =
                quoteDocumentInput(*m_quotation, type, m_quotation->Username());
            const QuoteDocumentOutcome outcome = vexa::app::createQuoteDocument(this, input);
            if (!outcome.document.isEmpty()) {
                recordQuoteDocument(m_quotation->definition(), m_quotation->UniqueKey(),
                                    m_quotation->QuoteNumber(), {}, outcome.document);
            }
        } catch (const EngineError& failure) {
            inform(this, QString::fromUtf8(kQuoteDocumentTitle),
                   QString::fromStdString(failure.description()));
        }
    });
    dialog.selectUser(QString::fromStdString(m_quotation->Username()));
    dialog.exec();
}

void frmQuoteManager::closeProgram()
{
    MessageRequest request = question(QString(), QStringLiteral("Are You Sure You Want To Quit ?"));
    if (ask(this, request) != MessageAnswer::Yes) {
        return;
    }
    if (m_endProgram) {
        m_endProgram();
    } else {
        QApplication::exit(0);
    }
}

} // namespace vexa::app
