#pragma once

#include "app/designsession/DesignSession.h"
#include "app/mainwindow/CostingLink.h"
#include "engine/quotestore/EngineInputs.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexa {
class Main;
}

namespace vexa::app {

class frmMain;

// The costing window: the build options of a calculated unit, its price, size,
// weight and payback through the engine's Cost, and the way on to the drawing
// dialogs and the summary. Other windows read its controls by their object
// names (txtSizes, lstdpcost, optHorseshoe, cmbVerHor, chkElims...).
class frmCosting : public QMainWindow, public CostingLink {
    Q_OBJECT
public:
    // Reads the stored country, energy cost and exchange rate at once.
    explicit frmCosting(frmMain* mainWindow);
    ~frmCosting() override;

    // "Print" opens the summary through this.
    void setSummaryOpener(std::function<void()> open) { m_openSummary = std::move(open); }
    // "GA" costs the unit, hides this window and calls this with the design, which
    // opens the dimension dialog for the unit. Without one "GA" stays disabled.
    void setDimensionDialogOpener(std::function<void(QWidget* costingWindow, DesignSession& design)> open)
    {
        m_openDimensionDialog = std::move(open);
    }
    // "Save " (shown instead of "Print" while a quotation item is made) calls this.
    void setItemSaver(std::function<void()> save) { m_saveItem = std::move(save); }
    // During an item cycle of the quote manager: asked when the window is closed
    // from its title bar; true when the close was dealt with there.
    void setCycleCloser(std::function<bool()> closer) { m_cycleCloser = std::move(closer); }
    // True when the payback is worked out from weather bins ("Using Bin Data ").
    bool usesBinPayback() const { return usingBinData(); }

    // "File" > "Import Weather File...": reads the weather file at path, stores its
    // site (named name, or "Country - City") and chooses it in the weather list;
    // a refused file or name is shown in an information box. True when imported.
    bool importWeatherFile(const QString& path, const QString& name = {});

    // "Cal": true when the unit was costed and the results are shown.
    bool calculate();
    // "GA": costs the unit, then hands over to the dimension dialog.
    void openDimensionDialog();
    // "Close" (button true) and "File" > "Close Costing Window" (false).
    void closeCostingWindow(bool closeButton);
    // Empties the savings, prices, size and weight; disables "Print", "GA", "Save ".
    void clearCostingResults();
    // "Show Price and Payback": shows or hides the payback group and the prices
    // (hidden by default); the choice is kept in the settings.
    void showPriceAndPayback(bool shown);

    // Shows a design's inputs (the session's, when it loads a stored item),
    // choosing each option so that its handler runs.
    void showInputs(const store::EngineInputs& inputs);

    // What the main window asks.
    void selectionModeChosen() override;
    void ratingModeChosen() override;
    void prepareForCalculation(bool heatPipeOnly) override;
    bool usingBinData() const override;
    void showConfiguration(const CostingConfiguration& configuration) override;
    void showJudgedDesign(const QString& tubesHigh, const QString& finnedLength,
                          const QString& finMaterial) override;
    void open(bool heatPipeOnly) override;
    void designChanged() override;
    CostingSettings settings() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void buildMenus();
    QWidget* buildConfiguration();
    QWidget* buildSizeWeight();
    QWidget* buildOptions();
    QWidget* buildPayback();
    QWidget* buildPrices();
    QWidget* buildButtons();
    QLineEdit* newBox(const char* name, const QString& text = QString(), bool result = true);
    QComboBox* newList(const char* name, const QStringList& entries);
    void wireOptions();

    // Loading.
    void fillCountries();
    // The weather list (cmbBinSite): the 16 cities, then the sites of the store,
    // which are read when the list is opened or a site imported, so that a
    // window that is not asked for them does not touch the store.
    QComboBox* newWeatherList();
    void fillWeatherList(bool withSites);
    void showWeatherList(bool shown);
    // Chooses the city of the country entry in the weather list.
    void followCountry(int countryIndex);
    // The weather of the bin payback chosen in the weather list (a site is read
    // from the store).
    BinWeather chosenWeather() const;
    // A site the user chose in the weather list puts the unit at the site's
    // elevation in the main window (which then asks for a new calculation).
    void siteChosen(int entry);
    void askForWeatherFile();
    void readStoredSettings();

    // The option handlers.
    void countryChosen(int index);
    void horseshoeChosen();
    void straightChosen();
    void orientationChosen();
    void drainpanChosen();
    void casingChosen();
    void designConditionsChosen();
    void tickEliminatorsForVerticalWithDrainpan();

    // The "Cal" steps.
    bool validateCostingInputs();
    bool refuse(QWidget* focus, const QString& title, const QString& text);
    void exchangeWithEngine();
    void showResults();
    void costingSucceeded();

    bool heatPipeOnly() const;
    QString grossMarginText() const;
    Main* engineMain() const;
    void printWindow();

    // The design of the main window, which this window costs.
    DesignSession& session() const;
    // Shows the main window's design session, and its inputs when it loads some.
    void followDesignSession();

    QPointer<frmMain> m_mainWindow;
    std::shared_ptr<DesignSession> m_ownSession; // without a main window
    QMetaObject::Connection m_inputsLoaded;
    std::function<void()> m_openSummary;
    std::function<void()> m_saveItem;
    std::function<bool()> m_cycleCloser;
    std::function<void(QWidget*, DesignSession&)> m_openDimensionDialog;
    bool m_failed = false;

    std::array<QLineEdit*, 8> m_configuration{};
    QLineEdit *txtfpihpcost = nullptr, *txtnorowshpcost = nullptr, *txtfpicccost = nullptr,
              *txtnorowscccost = nullptr, *txtthcost = nullptr, *txtflcost = nullptr,
              *txtfinmatcost = nullptr, *txtcoilcodecost = nullptr;
    QLineEdit *txtSizes = nullptr, *txtWeight = nullptr;
    QComboBox *lstcasematcost = nullptr, *lstdpcost = nullptr, *cmbVerHor = nullptr, *cmbCountry = nullptr;
    QCheckBox *chkDPCaseMat = nullptr, *chkElims = nullptr, *chkExPack = nullptr;
    QRadioButton *optHorseshoe = nullptr, *optStraight = nullptr, *optPaybackDesign = nullptr,
                 *optBinPayback = nullptr;
    QGroupBox* m_payback = nullptr;
    QWidget* m_prices = nullptr;
    QAction* m_showPriceAndPayback = nullptr;
    std::array<QWidget*, 4> m_unusedPriceFields{}; // export packing and "Price (£)": never filled
    QLabel *m_exchangeRateLabel = nullptr, *m_energyCostLabel = nullptr, *m_runningHoursLabel = nullptr;
    QLabel *m_precoolLabel = nullptr, *m_reheatLabel = nullptr, *m_energySavingLabel = nullptr;
    QLineEdit *txtExchangeRate = nullptr, *txtenergycost = nullptr, *txtannualruncost = nullptr;
    QLineEdit *txtannualprecoolcost = nullptr, *txtannualreheatcost = nullptr, *txtannualenergycost = nullptr,
              *txtpaybackcost = nullptr;
    QPushButton* m_selectBinData = nullptr;
    QComboBox* cmbBinSite = nullptr;
    QLabel* m_binSiteLabel = nullptr;
    QLineEdit* m_binCity = nullptr;
    QGroupBox* m_foreignPrice = nullptr;
    QLineEdit *txtPriceCostSterling = nullptr, *txtPriceCostForeign = nullptr, *txtAdditionalCost = nullptr,
              *txtExPackPrice = nullptr, *txtPrice = nullptr;
    QPushButton *CmdAddItem = nullptr, *CmdGArrangement = nullptr, *cmdSummary = nullptr, *cmdcost = nullptr,
                *cmdclosecost = nullptr;
};

} // namespace vexa::app
