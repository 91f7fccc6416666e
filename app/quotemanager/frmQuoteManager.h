#pragma once

#include "app/quotemanager/DesignWindows.h"

#include "engine/quotestore/Customer.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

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

namespace vexa {
class Item;
class Quotation;
namespace app {
class StatusDetails;
}
namespace store {
struct ConnectionDefinition;
}
} // namespace vexa

namespace vexa::app {

class HistoryTab;
class QuotationType;
class RevisionsPanel;

// "Quotation & Order Management System v 1.0": one order's quotation, its customer
// and contacts, its items one at a time and its totals; the start of every item
// cycle through the design windows. Header boxes write through to the store at
// once. Other windows read its controls by their object names.
class frmQuoteManager : public QMainWindow {
    Q_OBJECT
public:
    explicit frmQuoteManager(const store::ConnectionDefinition& definition, QWidget* parent = nullptr);
    ~frmQuoteManager() override;

    // Opens order k: header, live items, customers. False (after a message naming
    // what failed) when the store cannot give the quotation.
    bool openQuotation(int32_t orderKey);

    void setDesignWindowsOpener(DesignWindowsOpener open) { m_openDesignWindows = std::move(open); }
    // What ends the program (the application's exit, unless a test watches it).
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // "OK" of the quotation type dialog; until the document exists the dialog says
    // it cannot be made.
    void setDocumentMaker(std::function<void(QuotationType&)> make) { m_makeDocument = std::move(make); }

    Quotation& quotation() { return *m_quotation; }
    int32_t quoteNumber() const;
    const DesignWindows& designWindows() const { return m_designWindows; }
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
    // The quantity dialog's "OK": builds the item from the design windows and
    // saves it; false (after a message) when it was not saved.
    bool saveItem(const QString& quantityText);
    // Reads the live items again (other programs may have added some).
    void refreshItems();
    // Reads the whole quotation again, staying on the shown item and tab (after a
    // save refused because another engineer changed the row).
    void reloadQuotation();
    // "Re-price All Items": the re-price window, then the items read again.
    void repriceAllItems();
    void createQuoteDocument();
    void closeProgram();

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

    // Display and write-through (frmQuoteManagerDisplay.cpp).
    void fillHeader();
    void loadLiveItems();
    void fillCustomers();
    void customerChosen(int position);
    void clearItemLabels();
    void showNoItems();
    void setItemControlsEnabled(bool enabled);
    void scrollMoved(int value);
    void exWorksChanged();
    void discountChanged();
    void freightChanged();
    void installationChanged();
    void showTotals();
    bool checkDiscount();
    void markChanged();
    void bumpShownRowVersion();
    void handingChosen();
    void refrigerantChosen();
    void deliveryAddressChanged();
    // Runs one store write; on failure shows what was not saved.
    bool writeThrough(const QString& what, const std::function<void()>& write);

    // The item cycle (frmQuoteManagerItems.cpp).
    bool startCycle(bool throughSplash);
    // Closes the design windows and shows the quotation again, on the saved item.
    void endCycle(int32_t savedItem);
    std::shared_ptr<Item> shownItem() const;
    bool refuseWhileDesigning(const QString& title);

    std::unique_ptr<Quotation> m_quotation;
    DesignWindowsOpener m_openDesignWindows;
    DesignWindows m_designWindows;
    std::function<void()> m_endProgram;
    std::function<void(QuotationType&)> m_makeDocument;
    std::unique_ptr<QuotationType> m_quotationType;
    StatusDetails* m_statusDetails = nullptr;
    std::array<std::string, Customer::kListSize> CustomerAccounts{};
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
