/*
 * Creates the quote manager window's widgets, menus and connections, and routes their signals to
 * the member functions that display and store the open quotation session. The constructor builds
 * the left column (quote and customer details) and the tab widget, then the hidden controls, the
 * menus and finally the handlers. The handlers come last because they connect widgets the builders
 * create and look some of them up by object name. Header boxes commit their edits in three ways:
 * when they lose focus (through eventFilter), on Enter, or after a one-second pause in typing
 * (through a shared single-shot timer). A title-bar close goes through the same path as "Close
 * Program".
 */
#include "app/quotemanager/frmQuoteManager.h"

#include "app/common/EnumText.h"

#include "app/common/HelpWindow.h"
#include "app/database/frmDatabase.h"
#include "app/quotemanager/HistoryTab.h"
#include "app/quotemanager/QuotationType.h"
#include "app/quotemanager/RevisionsPanel.h"
#include "app/quotemanager/StatusDetails.h"
#include "app/register/RegisterWindow.h"
#include "engine/quotestore/Quotation.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

// Sets the object name and returns the same pointer, so a widget is created and named in one
// expression. The names are what findChild matches, as wireHandlers does for the duplicate and
// copy buttons.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A read-only value display that the mouse can select. Its minimum width of 160 keeps a column
// from collapsing while the value is empty.
QLabel* valueLabel(const char* name)
{
    auto* label = named(new QLabel, name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(160);
    return label;
}

// One caption and its control on a row of a grid.
void addRow(QGridLayout* grid, int row, const QString& caption, QWidget* control, int column = 0)
{
    // The caption goes in the given column and the control in the next one. With column 2 a second
    // caption/control pair sits in columns 2 and 3 of the same row, as the totals and item figures
    // use.
    grid->addWidget(new QLabel(caption), row, column);
    grid->addWidget(control, row, column + 1);
}

} // namespace

frmQuoteManager::frmQuoteManager(const store::ConnectionDefinition& definition, QWidget* parent)
    : QMainWindow(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_definition(definition)
{
    setObjectName(QStringLiteral("frmQuoteManager"));
    setWindowTitle(QStringLiteral("Quotation & Order Management System v 1.0"));

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    // The customer group gets stretch 1, so it takes the extra height of the left column.
    left->addWidget(buildQuoteDetails());
    left->addWidget(buildCustomerDetails(), 1);
    layout->addLayout(left);

    m_tabs = named(new QTabWidget, "SSTab1");
    auto* itemDetails = new QWidget;
    auto* itemLayout = new QVBoxLayout(itemDetails);
    itemLayout->addWidget(buildItemPanel());
    itemLayout->addWidget(buildTotals());
    m_tabs->addTab(itemDetails, QStringLiteral("Item Details"));
    m_tabs->addTab(new QWidget, QStringLiteral("View Items"));
    m_tabs->addTab(buildQuoteNotes(), QStringLiteral("Quote Notes"));
    m_revisionsPanel = new RevisionsPanel;
    m_tabs->addTab(m_revisionsPanel, QStringLiteral("Revisions"));
    // A newly issued revision changes the status shown, so the status panel reads again.
    connect(m_revisionsPanel, &RevisionsPanel::revisionIssued, this, [this] { m_statusDetails->refresh(); });
    // A revision window is tied to this quotation, so it is closed when another quotation is
    // opened.
    connect(m_revisionsPanel, &RevisionsPanel::revisionOpened, this,
            [this](QWidget* window) { bindToQuotation(window); });
    m_history = named(new HistoryTab, "History");
    m_tabs->addTab(m_history, QStringLiteral("History"));
    // Read when shown: changes made since (here or by others) appear.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Until a quotation is opened there is no session and so no key, and choosing the History
        // tab then loads nothing.
        if (m_tabs->widget(index) == m_history && m_session != nullptr) {
            m_history->load(m_definition, m_session->uniqueKey());
        }
    });
    layout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    // These must stay in this order: wireHandlers connects the controls made by every builder
    // above, including the hidden ones.
    buildHiddenControls();
    buildMenus();
    wireHandlers();
}

frmQuoteManager::~frmQuoteManager() = default;

int32_t frmQuoteManager::quoteNumber() const
{
    // Zero stands for "no quotation open".
    return m_session != nullptr ? m_session->quoteNumber() : 0;
}

const Quotation& frmQuoteManager::quotation() const
{
    // Precondition: a quotation has been opened. The session pointer is dereferenced without a
    // check.
    return m_session->quotation();
}

QuotationType& frmQuoteManager::quotationType()
{
    // Created on the first call, with this window as its parent. Later calls return the same
    // instance, which the unique_ptr owns.
    if (!m_quotationType) {
        m_quotationType = std::make_unique<QuotationType>(this);
    }
    return *m_quotationType;
}

// Every menu of the window is made here, so that further entries have one place.
void frmQuoteManager::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    QAction* quotations = m_fileMenu->addAction(QStringLiteral("Quotations..."));
    quotations->setObjectName(QStringLiteral("mnuQuotations"));
    connect(quotations, &QAction::triggered, this, &frmQuoteManager::openRegister);
    addDatabaseAction(m_fileMenu, this);
    QAction* document = m_fileMenu->addAction(QStringLiteral("Create Quote Document"));
    document->setObjectName(QStringLiteral("mnuCreateQuoteDocument"));
    connect(document, &QAction::triggered, this, &frmQuoteManager::createQuoteDocument);
    QAction* refresh = m_fileMenu->addAction(QStringLiteral("Refresh Items"));
    refresh->setObjectName(QStringLiteral("mnuRefreshItems"));
    refresh->setShortcut(QKeySequence::Refresh);
    connect(refresh, &QAction::triggered, this, &frmQuoteManager::refreshItems);
    QAction* revise = m_fileMenu->addAction(QStringLiteral("Issue Revision"));
    revise->setObjectName(QStringLiteral("mnuIssueRevision"));
    connect(revise, &QAction::triggered, this, [this] {
        // Header edits still waiting for their commit are written first, so the revision is issued
        // from the stored values.
        commitPendingEdits();
        m_revisionsPanel->issueRevision();
    });
    QAction* reprice = m_fileMenu->addAction(QStringLiteral("Re-price All Items"));
    reprice->setObjectName(QStringLiteral("mnuRepriceAllItems"));
    connect(reprice, &QAction::triggered, this, &frmQuoteManager::repriceAllItems);

    QMenu* exitMenu = menuBar()->addMenu(QStringLiteral("Exit"));
    QAction* close = exitMenu->addAction(QStringLiteral("Close Program"));
    close->setObjectName(QStringLiteral("mnuCloseProgram"));
    connect(close, &QAction::triggered, this, &frmQuoteManager::closeProgram);

    // Help, as in the design windows: F1 or the menu opens this window's page.
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction* help = helpMenu->addAction(QStringLiteral("Ardel Vexa Help"));
    help->setObjectName(QStringLiteral("mnuHelpContents"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("quote-manager.html")); });
}

QWidget* frmQuoteManager::buildQuoteDetails()
{
    auto* group = named(new QGroupBox(QStringLiteral("Quote Details")), "Frame1");
    auto* grid = new QGridLayout(group);
    txtQuotationNumber = valueLabel("txtQuotationNumber");
    txtDate = valueLabel("txtDate");
    TxtProjectRef = valueLabel("TxtProjectRef");
    // A long project reference wraps instead of widening the details column.
    TxtProjectRef->setWordWrap(true);
    addRow(grid, 0, QStringLiteral("Quote No."), txtQuotationNumber);
    addRow(grid, 1, QStringLiteral("Date."), txtDate);
    addRow(grid, 2, QStringLiteral("Project Ref."), TxtProjectRef);
    m_statusDetails = new StatusDetails;
    grid->addWidget(m_statusDetails, 3, 0, 1, 2);
    // Starts hidden; it spans both columns of the details grid when shown.
    m_readOnlyNote =
        named(new QLabel(QStringLiteral("read only: this login may not change quotations")), "lblReadOnly");
    m_readOnlyNote->setWordWrap(true);
    m_readOnlyNote->hide();
    grid->addWidget(m_readOnlyNote, 4, 0, 1, 2);
    return group;
}

QWidget* frmQuoteManager::buildCustomerDetails()
{
    auto* group = named(new QGroupBox(QStringLiteral("Customer Details")), "Frame4");
    auto* grid = new QGridLayout(group);
    ComCustomers = named(new QComboBox, "ComCustomers");
    ComContacts = named(new QComboBox, "ComContacts");
    // The contact, address, telephone and fax controls start disabled; only the company combo is
    // usable at first.
    ComContacts->setEnabled(false);
    lstAddress = named(new QListWidget, "lstAddress");
    lstAddress->setEnabled(false);
    lstAddress->setMinimumHeight(100);
    Text1 = named(new QTextEdit, "Text1");
    // With rich text refused, pasted text enters the delivery address as plain text.
    Text1->setAcceptRichText(false);
    Text1->setMinimumHeight(70);
    txtTel = named(new QLineEdit, "txtTel");
    txtFax = named(new QLineEdit, "txtFax");
    txtTel->setEnabled(false);
    txtFax->setEnabled(false);
    addRow(grid, 0, QStringLiteral("Company"), ComCustomers);
    addRow(grid, 1, QStringLiteral("Contact"), ComContacts);
    addRow(grid, 2, QStringLiteral("Address"), lstAddress);
    grid->addWidget(new QLabel(QStringLiteral("Delivery Address (if different)")), 3, 0, 1, 2);
    grid->addWidget(Text1, 4, 0, 1, 2);
    addRow(grid, 5, QStringLiteral("Tel"), txtTel);
    addRow(grid, 6, QStringLiteral("Fax"), txtFax);
    return group;
}

QWidget* frmQuoteManager::buildItemPanel()
{
    auto* panel = named(new QGroupBox, "Frame5");
    auto* grid = new QGridLayout(panel);
    txtCoilCode = valueLabel("txtCoilCode");
    lblHeatpipe = valueLabel("lblHeatpipe");
    lblFins = valueLabel("lblFins");
    txtCCode = valueLabel("txtCCode");
    txtFinsCC = valueLabel("txtFinsCC");
    txtTubes = valueLabel("txtTubes");
    lblOverallSize = valueLabel("lblOverallSize");
    lblSheetMetal = valueLabel("lblSheetMetal");
    txtDrainpan = valueLabel("txtDrainpan");
    txtEliminators = valueLabel("txtEliminators");
    addRow(grid, 0, QStringLiteral("HP Code:"), txtCoilCode);
    addRow(grid, 1, QStringLiteral("Heatpipe:"), lblHeatpipe);
    addRow(grid, 2, QStringLiteral("Fins (Heatpipe):"), lblFins);
    // This tube caption is a fixed label and not a member, so the display never changes it.
    addRow(grid, 3, QStringLiteral("Tubes:"), new QLabel(QStringLiteral("12MM RIFLED")));
    addRow(grid, 4, QStringLiteral("Coil Code:"), txtCCode);
    addRow(grid, 5, QStringLiteral("Fins (Coil):"), txtFinsCC);
    addRow(grid, 6, QStringLiteral("Tubes (Coil):"), txtTubes);
    addRow(grid, 7, QStringLiteral("Overall size:"), lblOverallSize);
    addRow(grid, 8, QStringLiteral("Sheet Metal:"), lblSheetMetal);
    addRow(grid, 9, QStringLiteral("Drainpan:"), txtDrainpan);
    addRow(grid, 10, QStringLiteral("Eliminators:"), txtEliminators);

    Text2 = named(new QTextEdit, "Text2");
    Text2->setAcceptRichText(false);
    Text2->setFixedHeight(54);
    Command1 = named(new QPushButton(QStringLiteral("Clear")), "Command1");
    auto* markRow = new QHBoxLayout;
    markRow->addWidget(Text2, 1);
    markRow->addWidget(Command1);
    grid->addWidget(new QLabel(QStringLiteral("Mark:")), 11, 0);
    // The mark box and its Clear button span three columns starting at column 1, so the box
    // stretches with the panel's widest column.
    grid->addLayout(markRow, 11, 1, 1, 3);

    lblItemNumber = valueLabel("lblItemNumber");
    txtGrossMargin = valueLabel("txtGrossMargin");
    lblExWorkPriceItem = valueLabel("lblExWorkPriceItem");
    lblQty = valueLabel("lblQty");
    lblTotalPrice = valueLabel("lblTotalPrice");
    // These five sit in the narrower right-hand pair of columns, so their minimum width drops from
    // valueLabel's 160 to 80.
    for (QLabel* label : {lblItemNumber, txtGrossMargin, lblExWorkPriceItem, lblQty, lblTotalPrice}) {
        label->setMinimumWidth(80);
    }
    // Column 2 places the item figures beside the rows 0 to 4 of the left-hand codes.
    addRow(grid, 0, QStringLiteral("      Item Number:"), lblItemNumber, 2);
    addRow(grid, 1, QStringLiteral("Gross Margin:"), txtGrossMargin, 2);
    addRow(grid, 2, QStringLiteral("   Ex Works (£):"), lblExWorkPriceItem, 2);
    addRow(grid, 3, QStringLiteral("Qty:"), lblQty, 2);
    addRow(grid, 4, QStringLiteral("Total Price(£):"), lblTotalPrice, 2);

    ItemScroll = named(new QScrollBar(Qt::Horizontal), "ItemScroll");
    // Shows the position among the items, "0 / 0" until items are shown.
    m_position = named(new QLabel(QStringLiteral("0 / 0")), "QuoteDetails_5");
    m_position->setMinimumWidth(70);
    auto* scrollRow = new QHBoxLayout;
    scrollRow->addWidget(ItemScroll, 1);
    scrollRow->addWidget(m_position);
    grid->addLayout(scrollRow, 12, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    // Each command button is named, added to the button row in the order of the calls, and
    // returned so that it can be kept or connected.
    const auto button = [buttons](const char* name, const QString& text) {
        auto* b = named(new QPushButton(text), name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    CmdAddItem = button("CmdAddItem", QStringLiteral("Add"));
    CmdEdit = button("CmdEdit", QStringLiteral("Edit"));
    CmdDelete = button("CmdDelete", QStringLiteral("Delete"));
    Command3 = button("Command3", QStringLiteral("View"));
    CmdRestore = button("CmdRestore", QStringLiteral("Deleted"));
    // Duplicate and Copy are not kept as members. wireHandlers finds them by these object names
    // for the tab order, so the names must match there.
    connect(button("cmdDuplicate", QStringLiteral("Duplicate")), &QPushButton::clicked, this,
            &frmQuoteManager::duplicateShownItem);
    connect(button("cmdCopyItems", QStringLiteral("Copy Items From...")), &QPushButton::clicked, this,
            &frmQuoteManager::copyItemsFrom);
    grid->addLayout(buttons, 13, 0, 1, 4);
    // Only the first value column stretches, so extra width goes to the code and size values.
    grid->setColumnStretch(1, 1);
    return panel;
}

QWidget* frmQuoteManager::buildTotals()
{
    auto* group = named(new QGroupBox, "Frame6");
    auto* grid = new QGridLayout(group);
    lblExWorksPrice = valueLabel("lblExWorksPrice");
    Label6 = valueLabel("Label6");
    Label14 = valueLabel("Label14");
    Text7 = named(new QLineEdit, "Text7");
    Text6 = named(new QLineEdit, "Text6");
    Text5 = named(new QLineEdit, "Text5");
    Text4 = named(new QLineEdit, "Text4");
    // Customs duty is shown in the totals grid but cannot be typed into here.
    Text6->setEnabled(false);
    addRow(grid, 0, QStringLiteral("Ex Works (£):"), lblExWorksPrice);
    addRow(grid, 1, QStringLiteral("Discount (%):"), Text7);
    addRow(grid, 2, QStringLiteral("Net Ex Works(£):"), Label6);
    addRow(grid, 0, QStringLiteral("Customs Duty (£):"), Text6, 2);
    addRow(grid, 1, QStringLiteral("Freight (£):"), Text5, 2);
    addRow(grid, 2, QStringLiteral("Installation (£):"), Text4, 2);
    addRow(grid, 3, QStringLiteral("Total Price (£):"), Label14, 2);
    return group;
}

QWidget* frmQuoteManager::buildQuoteNotes()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QuoteNote = named(new QTextEdit, "QuoteNote");
    layout->addWidget(QuoteNote, 1);
    auto* delivery = new QHBoxLayout;
    Text3 = named(new QLineEdit, "Text3");
    Text3->setMaximumWidth(80);
    delivery->addWidget(new QLabel(QStringLiteral("Delivery")));
    delivery->addWidget(Text3);
    delivery->addWidget(new QLabel(QStringLiteral("working weeks")));
    delivery->addStretch(1);
    layout->addLayout(delivery);
    return page;
}

void frmQuoteManager::buildHiddenControls()
{
    // The holder has this window as parent but is never shown. Its controls still keep their state
    // and fire their handlers when set from code.
    auto* hidden = new QWidget(this);
    hidden->hide();
    auto* layout = new QHBoxLayout(hidden);
    Username = named(new QLineEdit, "Username");
    Frame2 = named(new QGroupBox(QStringLiteral("Handing")), "Frame2");
    Option1 = named(new QRadioButton(qText(AirFlowDirection::L)), "Option1");
    Option2 = named(new QRadioButton(qText(AirFlowDirection::R)), "Option2");
    auto* handing = new QVBoxLayout(Frame2);
    handing->addWidget(Option1);
    handing->addWidget(Option2);
    Frame3 = named(new QGroupBox(QStringLiteral("Refrigerant")), "Frame3");
    Option4 = named(new QRadioButton(qText(Ref::R22)), "Option4");
    Option3 = named(new QRadioButton(qText(Ref::R134a)), "Option3");
    auto* refrigerant = new QVBoxLayout(Frame3);
    refrigerant->addWidget(Option4);
    refrigerant->addWidget(Option3);
    layout->addWidget(Username);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    // The defaults are checked here, before wireHandlers connects the toggled signals, so building
    // the window does not run the handing or refrigerant handlers.
    Option1->setChecked(true);
    Option4->setChecked(true);
}

void frmQuoteManager::wireHandlers()
{
    // A second without typing commits the edit, as leaving the box does.
    m_commitTimer = new QTimer(this);
    // Every start() restarts the countdown. The commit therefore fires one second after the last
    // change, not one second after the first.
    m_commitTimer->setSingleShot(true);
    m_commitTimer->setInterval(1000);
    connect(m_commitTimer, &QTimer::timeout, this, [this] {
        if (m_pendingHeader) {
            // Quiet commits: a value the store refuses waits until the box is left instead of
            // interrupting typing with a message.
            commitHeader(*m_pendingHeader, true);
        }
        commitMark(true);
    });
    // activated is emitted only by the user's choice, not when the display sets the current index,
    // so filling the combo does not count as choosing a customer.
    connect(ComCustomers, &QComboBox::activated, this, &frmQuoteManager::customerChosen);
    // valueChanged also fires when the display moves the scroll bar from code.
    connect(ItemScroll, &QScrollBar::valueChanged, this, &frmQuoteManager::scrollMoved);
    for (const HeaderField field : {HeaderField::Discount, HeaderField::Freight, HeaderField::Installation,
                                    HeaderField::DeliveryWeek}) {
        // The static_cast assumes box() returns a QLineEdit for these four fields.
        auto* line = static_cast<QLineEdit*>(box(field));
        connect(line, &QLineEdit::textChanged, this, [this, field] { headerEdited(field); });
        connect(line, &QLineEdit::returnPressed, this, [this, field] { commitHeader(field); });
        // The filter lets eventFilter commit the box when it loses focus.
        line->installEventFilter(this);
    }
    for (const HeaderField field : {HeaderField::QuoteNote, HeaderField::DeliveryAddress}) {
        auto* text = static_cast<QTextEdit*>(box(field));
        connect(text, &QTextEdit::textChanged, this, [this, field] { headerEdited(field); });
        text->installEventFilter(this);
    }
    connect(Text2, &QTextEdit::textChanged, this, [this] {
        // Text written by the display (m_displaying) is not an edit. With no item's mark shown
        // (m_markItem is 0) typing is never marked as pending either.
        if (!m_displaying && m_markItem > 0) {
            m_pendingMark = true;
            m_commitTimer->start();
        }
    });
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        Text2->clear();
        // Clear commits at once instead of waiting for the one-second pause.
        commitMark();
    });
    for (QRadioButton* handing : {Option1, Option2}) {
        connect(handing, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires for the button switched off as well as the one switched on. Acting
            // only on true gives one call per change of choice.
            if (on) {
                handingChosen();
            }
        });
    }
    for (QRadioButton* refrigerant : {Option3, Option4}) {
        connect(refrigerant, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                refrigerantChosen();
            }
        });
    }
    connect(CmdAddItem, &QPushButton::clicked, this, &frmQuoteManager::addItem);
    connect(CmdEdit, &QPushButton::clicked, this, &frmQuoteManager::editItem);
    connect(CmdDelete, &QPushButton::clicked, this, &frmQuoteManager::deleteItem);
    connect(Command3, &QPushButton::clicked, this, &frmQuoteManager::viewItem);
    connect(CmdRestore, &QPushButton::clicked, this, &frmQuoteManager::showDeletedItems);

    // Tab moves on from the multi-line boxes too (a tab typed into the delivery
    // address was stored and trapped the engineer there), through the customer,
    // the item's mark and commands, then the charges, as the window reads.
    for (QTextEdit* text : {Text1, Text2, QuoteNote}) {
        // Without this a Tab key press would be typed into the box as text.
        text->setTabChangesFocus(true);
    }
    QWidget* previous = ComCustomers;
    // The list is chained pairwise, so focus goes from the customer combo to the delivery address,
    // then to the mark, and so on through the items and on to the installation box.
    for (QWidget* next : std::initializer_list<QWidget*>{
             Text1, Text2, Command1, CmdAddItem, CmdEdit, CmdDelete, Command3, CmdRestore,
             findChild<QWidget*>(QStringLiteral("cmdDuplicate")),
             findChild<QWidget*>(QStringLiteral("cmdCopyItems")), Text7, Text5, Text4}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

bool frmQuoteManager::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus loss acts. Every other event passes on untouched.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text2) {
            commitMark();
        }
        for (const HeaderField field :
             {HeaderField::Discount, HeaderField::Freight, HeaderField::Installation,
              HeaderField::DeliveryWeek, HeaderField::QuoteNote, HeaderField::DeliveryAddress}) {
            // Each box belongs to one field, so at most one commit runs for a focus loss.
            if (watched == box(field)) {
                commitHeader(field);
            }
        }
    }
    // The base class's result is returned, so the focus-out still reaches the box itself.
    return QMainWindow::eventFilter(watched, event);
}

void frmQuoteManager::openRegister()
{
    // A window of its own (no parent): it stays when this window switches quotation.
    // Asked for again, the one open comes forward with the store as it is now.
    if (auto* open = qobject_cast<RegisterWindow*>(m_register.data())) {
        open->refresh();
    } else {
        m_register = new RegisterWindow(m_definition, nullptr);
    }
    m_register->show();
    // show, raise and activateWindow together bring an existing register to the front and give it
    // focus.
    m_register->raise();
    m_register->activateWindow();
}

void frmQuoteManager::closeEvent(QCloseEvent* event)
{
    // The title bar's close asks as "Close Program" does.
    event->ignore();
    closeProgram();
}

} // namespace vexa::app
