#pragma once

#include "app/quotemanager/DesignWindows.h"
#include "app/quotesession/QuotationSession.h"

#include "engine/quotestore/ConnectionDefinition.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace vexa {
class Item;
class Quotation;
namespace app {
class StatusDetails;
}
} // namespace vexa

namespace vexa::app {

class DesignSession;
class HistoryTab;
class QuotationType;
enum class SaveOutcome;

// The engineer's answer when the item being saved was changed or deleted by
// another program since the cycle opened it.
enum class ItemConflictChoice { KeepTheirs, ReplaceWithMine, SaveAsNewItem };
class RevisionsPanel;

// "Quotation & Order Management System v 1.0": shows one quotation session (its
// customer and contacts, its items one at a time and its totals) and is the start
// of every item cycle through the design windows. An edited header box is written
// when the edit is committed: the box is left, Enter is pressed, or typing pauses
// for a second. Opening another quotation makes a new session; the windows that
// were opened for the old one are closed.
class frmQuoteManager : public QMainWindow {
    Q_OBJECT
public:
    explicit frmQuoteManager(const store::ConnectionDefinition& definition, QWidget* parent = nullptr);
    ~frmQuoteManager() override;

    // Opens order k: header, live items, customers. False (after a message naming
    // what failed) when the store cannot give the quotation; the quotation shown
    // before stays shown then.
    bool openQuotation(int32_t orderKey);

    void setDesignWindowsOpener(DesignWindowsOpener open) { m_openDesignWindows = std::move(open); }
    // What ends the program (the application's exit, unless a test watches it).
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // "OK" of the quotation type dialog; until the document exists the dialog says
    // it cannot be made.
    void setDocumentMaker(std::function<void(QuotationType&)> make) { m_makeDocument = std::move(make); }

    // The open quotation (nullptr before one is opened).
    const std::shared_ptr<QuotationSession>& session() const { return m_session; }
    const Quotation& quotation() const;
    int32_t quoteNumber() const;
    const DesignWindows& designWindows() const { return m_designWindows; }
    // Starts an item cycle (a new item, or a stored item of this quotation) and
    // opens the design windows on it, when an opener is set; hides this window
    // then. False when no design windows were opened (the cycle is open still).
    bool startCycle(std::shared_ptr<DesignSession> cycle, bool throughSplash = false);
    // The open item cycle (Add or Edit until it is saved or abandoned), or nullptr.
    const std::shared_ptr<DesignSession>& cycle() const { return m_cycle; }
    // True while an item cycle is open.
    bool designing() const;
    QuotationType& quotationType();
    RevisionsPanel& revisionsPanel() { return *m_revisionsPanel; }

    // The item commands.
    void addItem();
    void editItem();
    void deleteItem();
    void showDeletedItems();
    void restoreItem(const QString& listText);
    void viewItem();
    // "Duplicate" and "Copy Items From..." (ItemCopyCommands.cpp): refused while
    // an item cycle is open; the first new item is shown.
    void duplicateShownItem();
    void copyItemsFrom();
    // "File" > "Quotations...": the register of every quotation.
    void openRegister();
    // The costing window's "Save ": the quantity dialog, then the save.
    void openQuantityDialog();
    // The quantity dialog's "OK": builds the item from the design and saves it as
    // the cycle's item. True when the cycle ended (saved, or the other engineer's
    // item kept); false (after a message) when the dialog stays.
    bool saveItem(const QString& quantityText);
    // "Refresh Items" (F5): reads the header and the live items again, staying on
    // the shown item. When the store cannot be read the quotation stays as shown
    // and a message says so.
    void refreshItems();
    // Writes the header box edits not yet committed (before anything reads the
    // quotation: a document, a refresh, another quotation, the end).
    void commitPendingEdits();
    // "Re-price All Items": the re-price window, then the items read again.
    void repriceAllItems();
    void createQuoteDocument();
    void closeProgram();
    // Closing the design or costing window during Add or Edit: asks "Abandon this
    // item?"; on Yes the cycle ends without a save and the quote manager comes back.
    // True when the close was answered here (either way).
    bool abandonCycle();

    // The display.
    void refreshItemDisplay();
    void showItem(int32_t position);
    void showItemByKey(const QString& key);
    int32_t shownItemNumber() const;
    QString quantityText() const { return m_quantityText; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window (frmQuoteManager.cpp).
    void buildMenus();
    QWidget* buildQuoteDetails();
    QWidget* buildCustomerDetails();
    QWidget* buildItemPanel();
    QWidget* buildTotals();
    QWidget* buildQuoteNotes();
    void buildHiddenControls();
    void wireHandlers();

    // Display (frmQuoteManagerDisplay.cpp).
    void showSession(int32_t shownItem, int tab);
    void fillHeader();
    void fillCustomers();
    void customerChosen(int position);
    void clearItemLabels();
    void showNoItems();
    void setItemControlsEnabled(bool enabled);
    void scrollMoved(int value);
    void showTotals();
    void handingChosen();
    void refrigerantChosen();
    void closeQuotationWindows();
    void applyReadOnly();
    // Redisplays the session after a command changed its items, on item number shown.
    void showItems(int32_t shown);

    // Header and mark edits (frmQuoteManagerHeader.cpp).
    void headerEdited(HeaderField field);
    // Writes the box of field; quiet: a refused value waits for the box to be left.
    bool commitHeader(HeaderField field, bool quiet = false);
    bool commitMark(bool quiet = false);
    QString boxText(HeaderField field) const;
    void setBoxText(HeaderField field, const QString& text);
    QWidget* box(HeaderField field) const;
    void markNotSaved(QWidget* box, const QString& reason);
    // A write refused because another program changed the row: lists their changes
    // and lets the engineer keep theirs or replace them with his own. True when his
    // value was written in the end. column: the stored field his value goes to
    // (empty: the whole row), so that the confirmation tells their changes it
    // replaces from those it keeps.
    bool resolveConflict(const QString& what, int32_t itemNo, const QString& mine,
                         const std::function<void()>& writeMine, const QString& column = QString());
    // Runs one store write; on failure shows what was not saved. True when written.
    bool writeThrough(const QString& what, int32_t itemNo, const QString& mine,
                      const std::function<void()>& write, const QString& column = QString());

    // The item cycle (frmQuoteManagerItems.cpp).
    // Ends the cycle, closes the design windows and shows the quotation again, on
    // item shownItem.
    void endCycle(int32_t shownItem);
    void closeDesignWindows();
    // ItemConflict.cpp: the conflict box of an item save and the engineer's choice.
    ItemConflictChoice askAboutItemConflict(const DesignSession& cycle, SaveOutcome outcome,
                                            int32_t quantity);
    std::shared_ptr<const Item> shownItem() const;
    // Refuses (with a message naming the item being designed and what) while a
    // cycle is open; false when none is.
    bool refuseWhileDesigning(const QString& title, const QString& what);
    // Keeps a window opened for this quotation, to be closed when another opens.
    void bindToQuotation(QWidget* window);

    store::ConnectionDefinition m_definition;
    std::shared_ptr<QuotationSession> m_session;
    std::vector<QPointer<QWidget>> m_quotationWindows;
    QPointer<QWidget> m_register; // the open register, brought forward rather than opened twice
    QTimer* m_commitTimer = nullptr;
    std::optional<HeaderField> m_pendingHeader;
    // Edits the store did not take (an outage): their boxes keep them, marked, and
    // F5, another commit or leaving the box tries them again.
    std::set<HeaderField> m_unsavedHeaders;
    bool m_pendingMark = false;
    bool m_committing = false; // a commit is asking the engineer something
    int32_t m_markItem = 0;    // the item whose mark the box shows
    DesignWindowsOpener m_openDesignWindows;
    DesignWindows m_designWindows;
    std::shared_ptr<DesignSession> m_cycle;
    std::function<void()> m_endProgram;
    std::function<void(QuotationType&)> m_makeDocument;
    std::unique_ptr<QuotationType> m_quotationType;
    StatusDetails* m_statusDetails = nullptr;
    QString m_quantityText = QStringLiteral("1");
    bool m_displaying = false; // the display writes boxes: their handlers must not store

    QTabWidget* m_tabs = nullptr;
    HistoryTab* m_history = nullptr;
    QLabel *txtQuotationNumber = nullptr, *txtDate = nullptr, *TxtProjectRef = nullptr;
    QComboBox *ComContacts = nullptr, *ComCustomers = nullptr;
    QListWidget* lstAddress = nullptr;
    QTextEdit* Text1 = nullptr;
    QLineEdit *txtTel = nullptr, *txtFax = nullptr;
    QLabel *txtCoilCode = nullptr, *lblHeatpipe = nullptr, *lblFins = nullptr, *txtCCode = nullptr,
           *txtFinsCC = nullptr, *txtTubes = nullptr, *lblOverallSize = nullptr, *lblSheetMetal = nullptr,
           *txtDrainpan = nullptr, *txtEliminators = nullptr;
    QTextEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel *lblItemNumber = nullptr, *txtGrossMargin = nullptr, *lblExWorkPriceItem = nullptr,
           *lblQty = nullptr, *lblTotalPrice = nullptr;
    QScrollBar* ItemScroll = nullptr;
    QLabel* m_position = nullptr; // QuoteDetails(5)
    QLabel* m_readOnlyNote = nullptr;
    QPushButton *CmdAddItem = nullptr, *CmdEdit = nullptr, *CmdDelete = nullptr, *Command3 = nullptr,
                *CmdRestore = nullptr;
    QLabel *lblExWorksPrice = nullptr, *Label6 = nullptr, *Label14 = nullptr;
    QLineEdit *Text7 = nullptr, *Text6 = nullptr, *Text5 = nullptr, *Text4 = nullptr, *Text3 = nullptr;
    QTextEdit* QuoteNote = nullptr;
    QLineEdit* Username = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QMenu* m_fileMenu = nullptr;
    RevisionsPanel* m_revisionsPanel = nullptr;
};

} // namespace vexa::app
