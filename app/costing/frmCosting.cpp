/*
 * Builds the costing window: fields for the configuration, size and weight, lists and checks for
 * the options, a payback group and a price panel, and a row of command buttons. The payback group
 * and price panel start hidden and appear only through the View menu's check. The window follows
 * the main window's current DesignSession when it has a main window, or a session of its own
 * otherwise, and refills its inputs each time that session loads inputs. The constructor builds
 * every widget first, then wires the options, fills the countries, reads the stored settings and
 * subscribes to the session, and only then applies the stored show-price choice.
 */
#include "app/costing/frmCosting.h"

#include "app/common/EnumText.h"

#include "app/common/BoxLook.h"
#include "app/common/CostingSettings.h"
#include "app/common/HelpWindow.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

// Both payback radio buttons carry this one tip.
const QString kBinPaybackTip = QStringLiteral("Payback using bin data only available when in rating mode");

QLabel* caption(const QString& text)
{
    return new QLabel(text);
}

} // namespace

// With a main window, the result is that window's current session, so it can change after
// designSessionChanged. Without one, the session made in the constructor is used, so a session is
// there in both cases.
DesignSession& frmCosting::session() const
{
    return m_mainWindow != nullptr ? m_mainWindow->designSession() : *m_ownSession;
}

void frmCosting::followDesignSession()
{
    // Dropping the previous connection first keeps one live inputsLoaded connection, so after a
    // session swap the window stops hearing the old session and does not show inputs twice. On the
    // first call the connection is still empty, and disconnecting it does nothing.
    disconnect(m_inputsLoaded);
    // The lambda calls session() again each time it runs, so it reads the inputs from whichever
    // session is current then.
    m_inputsLoaded = connect(&session(), &DesignSession::inputsLoaded, this,
                             [this] { showInputs(session().loadedInputs()); });
}

// With no Qt parent the window is a top-level window that the main window does not own. The own
// session is made even when a main window is given; it is then left unused.
frmCosting::frmCosting(frmMain* mainWindow)
    : QMainWindow(nullptr), m_mainWindow(mainWindow), m_ownSession(std::make_shared<DesignSession>())
{
    setObjectName(QStringLiteral("frmCosting"));
    setWindowTitle(QStringLiteral(" Ardel Vexa GA"));
    buildMenus();

    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    left->addWidget(buildConfiguration());
    left->addWidget(buildSizeWeight());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildOptions());
    right->addStretch(1);
    right->addWidget(buildButtons());
    // Stretch factors 3 and 2 split the spare width between the two columns.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    // The commercial inputs and the prices are kept out of sight: they take
    // their values from the country, the stored settings and the costing.
    columns->addWidget(buildPayback());
    columns->addWidget(buildPrices());
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    wireOptions();
    fillCountries();
    readStoredSettings();
    followDesignSession();
    if (m_mainWindow != nullptr) {
        // When the main window swaps its session, the window moves its subscription to the new
        // one.
        connect(m_mainWindow, &frmMain::designSessionChanged, this, &frmCosting::followDesignSession);
    }
    // The action starts unchecked and toggled fires only on a change, so a stored "shown" runs
    // showPriceAndPayback(true), while a stored "hidden" runs nothing and the groups stay hidden
    // as built.
    m_showPriceAndPayback->setChecked(priceAndPaybackShownSetting());
    // Index 0 of each list is chosen explicitly before the results are cleared.
    lstdpcost->setCurrentIndex(0);
    lstcasematcost->setCurrentIndex(0);
    // The result fields stay empty until the next calculation.
    clearCostingResults();
}

frmCosting::~frmCosting() = default;

// Shows or hides both groups together and passes the choice to keepPriceAndPaybackShown, the
// counterpart of the priceAndPaybackShownSetting read in the constructor.
void frmCosting::showPriceAndPayback(bool shown)
{
    m_payback->setVisible(shown);
    m_prices->setVisible(shown);
    keepPriceAndPaybackShown(shown);
    if (!shown) {
        // Give back the room the groups took.
        centralWidget()->adjustSize();
        adjustSize();
    }
}

void frmCosting::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    QAction* close = file->addAction(QStringLiteral("Close Costing Window"));
    close->setObjectName(QStringLiteral("mnuCloseCosting"));
    // The menu passes false, where the Close button and the title bar pass true.
    connect(close, &QAction::triggered, this, [this] { closeCostingWindow(false); });
    QAction* importWeather = file->addAction(QStringLiteral("Import Weather File..."));
    importWeather->setObjectName(QStringLiteral("mnuImportWeatherFile"));
    connect(importWeather, &QAction::triggered, this, &frmCosting::askForWeatherFile);
    QAction* print = file->addAction(QStringLiteral("Print Current Window"));
    print->setObjectName(QStringLiteral("mnuPrintCosting"));
    connect(print, &QAction::triggered, this, &frmCosting::printWindow);
    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_showPriceAndPayback = view->addAction(QStringLiteral("Show Price and Payback"));
    m_showPriceAndPayback->setObjectName(QStringLiteral("mnuShowPriceAndPayback"));
    m_showPriceAndPayback->setCheckable(true);
    // Connected to toggled rather than triggered, so the constructor's setChecked also runs it.
    connect(m_showPriceAndPayback, &QAction::toggled, this, &frmCosting::showPriceAndPayback);
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    QAction* contents = help->addAction(QStringLiteral("Vexa Help"));
    contents->setObjectName(QStringLiteral("mnuVexaHelp"));
    connect(contents, &QAction::triggered, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("costing-window.html")); });
}

// Result boxes get the result look and room for nine digits. Input boxes go through makeInput with
// their starting text.
QLineEdit* frmCosting::newBox(const char* name, const QString& text, bool result)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(QLatin1String(name));
    if (result) {
        giveResultLook(box);
        // Prices and savings in the smallest currency units (won) reach nine digits.
        fitWidthToText(box, QStringLiteral("888888888"));
    } else {
        makeInput(box, text);
    }
    return box;
}

QComboBox* frmCosting::newList(const char* name, const QStringList& entries)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    return list;
}

QWidget* frmCosting::buildConfiguration()
{
    auto* group = new QGroupBox(QStringLiteral("Configuration"));
    group->setObjectName(QStringLiteral("fraConfiguration"));
    auto* grid = new QGridLayout(group);
    txtfpihpcost = newBox("txtfpihpcost");
    txtnorowshpcost = newBox("txtnorowshpcost");
    txtfpicccost = newBox("txtfpicccost");
    txtthcost = newBox("txtthcost");
    txtnorowscccost = newBox("txtnorowscccost");
    txtflcost = newBox("txtflcost");
    txtfinmatcost = newBox("txtfinmatcost");
    txtcoilcodecost = newBox("txtcoilcodecost");
    // The array keeps the eight boxes in caption order, so index i pairs captions[i] with its box.
    m_configuration = {txtfpihpcost,    txtnorowshpcost, txtfpicccost,  txtthcost,
                       txtnorowscccost, txtflcost,       txtfinmatcost, txtcoilcodecost};
    const std::array<const char*, 8> captions{
        "FPI (heatpipe) :",         "No.Rows (heatpipe) :", "FPI (cooling coil) :", "Tubes High :",
        "No.Rows (cooling coil) :", "Finned Length (mm) :", "Fin Material :",       "Coil Code :"};
    for (int i = 0; i < 8; ++i) {
        // Two caption and box pairs share each row: for i = 5 the row is 2, the caption goes in
        // column 2 and the box in column 3.
        const int row = i / 2;
        const int column = (i % 2) * 2;
        grid->addWidget(caption(QString::fromUtf8(captions[size_t(i)])), row, column);
        // Every box is first sized for a number. The two text boxes are widened after the loop,
        // because the loop would otherwise overwrite their widths.
        fitWidthToText(m_configuration[size_t(i)], QString::fromLatin1(kLongestNumber));
        grid->addWidget(m_configuration[size_t(i)], row, column + 1);
    }
    fitWidthToText(txtfinmatcost, QStringLiteral("Aluminium"));
    fitWidthToText(txtcoilcodecost, QString::fromLatin1(kLongestCoilCode));
    return group;
}

QWidget* frmCosting::buildSizeWeight()
{
    auto* group = new QGroupBox(QStringLiteral("Size/Weight"));
    group->setObjectName(QStringLiteral("fraSizeWeight"));
    auto* grid = new QGridLayout(group);
    txtSizes = newBox("txtSizes");
    txtWeight = newBox("txtWeight");
    // "height x width x depth", each up to four digits.
    fitWidthToText(txtSizes, QStringLiteral("8888x8888x8888"));
    fitWidthToText(txtWeight, QString::fromLatin1(kLongestNumber));
    grid->addWidget(caption(QStringLiteral("Height x Width x Depth (mm) :")), 0, 0);
    grid->addWidget(txtSizes, 0, 1);
    grid->addWidget(caption(QStringLiteral("Approximate Weight (kg) :")), 1, 0);
    grid->addWidget(txtWeight, 1, 1);
    return group;
}

QWidget* frmCosting::buildOptions()
{
    auto* group = new QGroupBox(QStringLiteral("Options"));
    group->setObjectName(QStringLiteral("fraOptions"));
    auto* grid = new QGridLayout(group);
    lstcasematcost = newList("lstcasematcost", allTexts<CasingMat>());
    lstdpcost = newList("lstdpcost", allTexts<Drainpan>());
    chkDPCaseMat = new QCheckBox(QStringLiteral("Stainless Steel Drainpan"));
    chkDPCaseMat->setObjectName(QStringLiteral("chkDPCaseMat"));
    // The stainless steel check starts disabled.
    chkDPCaseMat->setEnabled(false);
    optHorseshoe = new QRadioButton(QStringLiteral("Horseshoe Heat Pipe"));
    optHorseshoe->setObjectName(QStringLiteral("optHorseshoe"));
    // Both radio buttons sit in this group, so checking one unchecks the other; horseshoe is the
    // default.
    optHorseshoe->setChecked(true);
    optStraight = new QRadioButton(QStringLiteral("Straight Heat Pipe"));
    optStraight->setObjectName(QStringLiteral("optStraight"));
    // Index 0 is vertical and index 1 is horizontal.
    cmbVerHor = newList("cmbVerHor", {qText(OrientationType::Vertical), qText(OrientationType::Horizontal)});
    chkElims = new QCheckBox(QStringLiteral("Eliminators"));
    chkElims->setObjectName(QStringLiteral("chkElims"));

    grid->addWidget(caption(QStringLiteral("Casing Material :")), 0, 0);
    grid->addWidget(lstcasematcost, 0, 1);
    grid->addWidget(caption(QStringLiteral("Drainpan Type :")), 1, 0);
    grid->addWidget(lstdpcost, 1, 1);
    grid->addWidget(chkDPCaseMat, 2, 1);
    grid->addWidget(optHorseshoe, 3, 0);
    grid->addWidget(optStraight, 4, 0);
    grid->addWidget(cmbVerHor, 4, 1);
    grid->addWidget(chkElims, 5, 1);
    // Shown by the calculate command and on opening, for a heat-pipe-only unit.
    for (QWidget* styleControl :
         std::initializer_list<QWidget*>{optHorseshoe, optStraight, cmbVerHor, chkElims}) {
        styleControl->hide();
    }
    return group;
}

QWidget* frmCosting::buildPayback()
{
    m_payback = new QGroupBox(QStringLiteral("Payback Calculation"));
    m_payback->setObjectName(QStringLiteral("fraPayback"));
    auto* grid = new QGridLayout(m_payback);
    // The country list is empty here and filled later by fillCountries.
    cmbCountry = newList("cmbCountry", {});
    m_exchangeRateLabel = caption(QStringLiteral("Exchange Rate (#/\u00a3) :"));
    m_energyCostLabel = caption(QStringLiteral("Energy Cost (\u00a3/kWh) :"));
    m_runningHoursLabel = caption(QStringLiteral("Annual Running Hours :"));
    // The starting texts 1 and 0.03 are the exchange rate and energy cost of kCostingCountries[0].
    // 3000 hours lies within the accepted range of 100 to 8760.
    txtExchangeRate = newBox("txtExchangeRate", QStringLiteral("1"), false);
    txtenergycost = newBox("txtenergycost", QStringLiteral("0.03"), false);
    txtannualruncost = newBox("txtannualruncost", QStringLiteral("3000"), false);
    optPaybackDesign = new QRadioButton(QStringLiteral("Design Conditions"));
    optPaybackDesign->setObjectName(QStringLiteral("optPaybackDesign"));
    optPaybackDesign->setChecked(true);
    optBinPayback = new QRadioButton(QStringLiteral("Using Bin Data "));
    optBinPayback->setObjectName(QStringLiteral("optBinPayback"));
    optPaybackDesign->setToolTip(kBinPaybackTip);
    optBinPayback->setToolTip(kBinPaybackTip);
    m_precoolLabel = caption(QStringLiteral("Annual Pre-Cool Saving (\u00a3) :"));
    m_reheatLabel = caption(QStringLiteral("Annual Re-heat Saving (\u00a3) :"));
    m_energySavingLabel = caption(QStringLiteral("Annual Cost Saving (\u00a3) :"));
    txtannualprecoolcost = newBox("txtannualprecoolcost");
    txtannualreheatcost = newBox("txtannualreheatcost");
    txtannualenergycost = newBox("txtannualenergycost");
    txtpaybackcost = newBox("txtpaybackcost");
    m_selectBinData = new QPushButton(QStringLiteral("Select Bin Data -->"));
    m_selectBinData->setObjectName(QStringLiteral("cmdSelectBinData"));
    // The bin-data button and the city box start hidden.
    m_selectBinData->hide();
    m_binCity = newBox("txtBinCity", QStringLiteral("Dubai"));
    m_binCity->hide();
    cmbBinSite = newWeatherList();
    m_binSiteLabel = caption(QStringLiteral("Weather :"));

    // The rows run as follows: country 0, inputs 1 to 3, radio buttons 4, bin button and city 5,
    // weather label 6, weather list 7, results 8 to 11.
    int row = 0;
    grid->addWidget(cmbCountry, row++, 0, 1, 2);
    const std::array<std::pair<QLabel*, QLineEdit*>, 3> inputs{{{m_exchangeRateLabel, txtExchangeRate},
                                                                {m_energyCostLabel, txtenergycost},
                                                                {m_runningHoursLabel, txtannualruncost}}};
    for (const auto& [label, box] : inputs) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(optPaybackDesign, row, 0);
    grid->addWidget(optBinPayback, row++, 1);
    grid->addWidget(m_selectBinData, row, 0);
    grid->addWidget(m_binCity, row++, 1);
    // The list has the group's whole width: a site's name is longer than a city's.
    grid->addWidget(m_binSiteLabel, row++, 0);
    grid->addWidget(cmbBinSite, row++, 0, 1, 2);
    const std::array<std::pair<QLabel*, QLineEdit*>, 4> results{
        {{m_precoolLabel, txtannualprecoolcost},
         {m_reheatLabel, txtannualreheatcost},
         {m_energySavingLabel, txtannualenergycost},
         {caption(QStringLiteral("Payback Period (Months) :")), txtpaybackcost}}};
    for (const auto& [label, box] : results) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    // The group stays hidden until showPriceAndPayback shows it.
    m_payback->hide();
    return m_payback;
}

QWidget* frmCosting::buildPrices()
{
    m_prices = new QWidget;
    m_prices->setObjectName(QStringLiteral("fraPrices"));
    auto* grid = new QGridLayout(m_prices);
    txtPriceCostSterling = newBox("txtPriceCostSterling");
    m_foreignPrice = new QGroupBox;
    m_foreignPrice->setObjectName(QStringLiteral("fraForeignPrice"));
    txtPriceCostForeign = newBox("txtPriceCostForeign");
    (new QVBoxLayout(m_foreignPrice))->addWidget(txtPriceCostForeign);
    txtAdditionalCost = newBox("txtAdditionalCost", QStringLiteral("0"), false);
    chkExPack = new QCheckBox(QStringLiteral("Export Packing Required"));
    chkExPack->setObjectName(QStringLiteral("chkExPack"));
    chkExPack->setEnabled(false);
    txtExPackPrice = newBox("txtExPackPrice");
    txtPrice = newBox("txtPrice");
    grid->addWidget(caption(QStringLiteral("Ex-Works Price (\u00a3) :")), 0, 0);
    grid->addWidget(txtPriceCostSterling, 0, 1);
    grid->addWidget(m_foreignPrice, 1, 0, 1, 2);
    grid->addWidget(caption(QStringLiteral("Additional Cost (\u00a3) :")), 2, 0);
    grid->addWidget(txtAdditionalCost, 2, 1);
    grid->addWidget(chkExPack, 3, 0);
    grid->addWidget(txtExPackPrice, 3, 1);
    QLabel* priceCaption = caption(QStringLiteral("Price (\u00a3)"));
    grid->addWidget(priceCaption, 4, 0);
    grid->addWidget(txtPrice, 4, 1);
    // The export packing row and the final price row are built and laid out but kept hidden, and
    // the array keeps all four together.
    m_unusedPriceFields = {chkExPack, txtExPackPrice, priceCaption, txtPrice};
    for (QWidget* unused : m_unusedPriceFields) {
        unused->hide();
    }
    m_prices->hide();
    return m_prices;
}

QWidget* frmCosting::buildButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button is added to the row in creation order, with its object name set and autoDefault
    // turned off.
    const auto button = [layout](const char* name, const QString& text) {
        auto* b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        layout->addWidget(b);
        return b;
    };
    CmdAddItem = button("CmdAddItem", QStringLiteral("Save "));
    CmdGArrangement = button("CmdGArrangement", QStringLiteral("GA"));
    cmdSummary = button("cmdSummary", QStringLiteral("Print"));
    cmdcost = button("cmdcost", QStringLiteral("Cal"));
    cmdclosecost = button("cmdclosecost", QStringLiteral("Close"));
    // Save starts hidden and disabled; GA and Print start disabled.
    CmdAddItem->hide();
    CmdAddItem->setEnabled(false);
    CmdGArrangement->setEnabled(false);
    cmdSummary->setEnabled(false);
    connect(CmdAddItem, &QPushButton::clicked, this, [this] {
        // Both callbacks are optional; while one is empty its button's click does nothing.
        if (m_saveItem) {
            m_saveItem();
        }
    });
    connect(cmdcost, &QPushButton::clicked, this, [this] { calculate(); });
    connect(CmdGArrangement, &QPushButton::clicked, this, &frmCosting::openDimensionDialog);
    connect(cmdSummary, &QPushButton::clicked, this, [this] {
        if (m_openSummary) {
            m_openSummary();
        }
    });
    connect(cmdclosecost, &QPushButton::clicked, this, [this] { closeCostingWindow(true); });
    return row;
}

void frmCosting::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar returns to the main window as "Close" does:
    // the window is only hidden, and the main window must come back. During an
    // item cycle it may end the cycle instead.
    event->ignore();
    // A set cycle closer is asked first, and when it returns true it has dealt with the close.
    // Otherwise, or when none is set, the window closes the same way as the Close button.
    if (m_cycleCloser && m_cycleCloser()) {
        return;
    }
    closeCostingWindow(true);
}

// For every object this window filters, Return and Enter key presses stop here, because returning
// true swallows the event. All other events go on to QMainWindow's filter.
bool frmCosting::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true; // the Enter key enters nothing in these boxes
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vexa::app
