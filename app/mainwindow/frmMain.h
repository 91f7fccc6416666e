#pragma once

#include "app/common/CostingSettings.h"
#include "app/designconditions/frmDesign.h"
#include "app/mainwindow/CalculationChecks.h"
#include "engine/quotestore/EngineInputs.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace vexa {
class Main;
}

namespace vexa::app {

class CostingLink;
class DesignSession;
class frmAdditionalInformation;

// The main design window: the design inputs, the results of the last calculation,
// the mode options and the commands that reach every other window. The state of
// the design (calculated or not, the item cycle) is its design session's.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The design this window shows and edits (a design of the design tool until
    // the quote manager gives an item cycle's). The costing window shares it.
    void setDesignSession(std::shared_ptr<DesignSession> session);
    DesignSession& designSession() const { return *m_session; }
    const std::shared_ptr<DesignSession>& sharedDesignSession() const { return m_session; }
    // A location's air-on condition chosen in the design conditions window.
    void showDesignConditions(const frmDesign::Location& location);
    // Shows a design's inputs in the boxes and options (the session's, when it
    // loads a stored item), choosing each option so that its handler runs.
    void showInputs(const store::EngineInputs& inputs);

    // Connections to windows that come and go.
    void setCostingLink(CostingLink* link) { m_costing = link; }
    // "Print" and "Psych" open the summary and the chart once those windows exist.
    void setSummaryOpener(std::function<void()> open) { m_openSummary = std::move(open); }
    void setChartOpener(std::function<void()> open) { m_openChart = std::move(open); }
    // "Alternatives" and "Chart" of the Results menu and the toolbar open the
    // alternatives table and the chart window through these.
    void setAlternativesOpener(std::function<void()> open) { m_openAlternatives = std::move(open); }
    void setChartWindowOpener(std::function<void()> open) { m_openChartWindow = std::move(open); }
    // "File" > "Quotations..." opens the quotation register through this.
    void setRegisterOpener(std::function<void()> open) { m_openRegister = std::move(open); }
    // What ends the program (the application's exit, unless a test watches it).
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // The settings read at start; kept when there is no costing window to ask.
    void setCostingSettings(const CostingSettings& settings) { m_costingSettings = settings; }

    // The start-up action: wet-bulb input with its usual air on and off conditions,
    // then the window is shown.
    void startUpAction();

    // Rates the design in rating mode at the off-coil dry bulb offCoil with the
    // given heat pipe construction ("Use This One" of the alternatives).
    void rateWith(const QString& offCoil, int rows, int finsPerInch, const QString& finType);
    // The "Site altitude (m)" input as typed (empty: sea level), and setting it (a
    // weather site chosen in the costing window brings its elevation).
    QString siteAltitude() const;
    void setSiteAltitude(const QString& altitude);
    // During an item cycle of the quote manager: asked when this window is closed;
    // true when the close was dealt with there (the program goes on).
    void setCycleCloser(std::function<bool()> closer) { m_cycleCloser = std::move(closer); }

    // The calculate command ("Cal"); true when the design was calculated and passed
    // its judgement.
    bool calculate();

    // Makes "Info" visible (the access code, or a start without an order).
    void revealAdditionalInformation();
    frmAdditionalInformation* additionalInformation() const { return m_additionalInformation; }

    // Toolbar buttons by position, 1 to 14 (3, 7, 10 and 12 are separators).
    QAction* toolbarButton(int position) const;

    // "GA", "Print", "Psych" and toolbar buttons 9 and 11, which need a calculated design.
    void setResultCommandsEnabled(bool enabled);

    // "Exit Program" and closing the window: save the costing settings, then end.
    void exitProgram();
    // "File" > "Exit": end at once, without saving.
    void endAtOnce();

    // The mode handlers, as the options and the toolbar run them.
    void selectModeChosen();
    void rateModeChosen();
    void wetBulbInputChosen();
    void humidityInputChosen();
    void heatPipeOnlyChosen();
    void chilledWaterChosen();
    void refrigerantChosen();

    // True while the option "Heat Pipe Only" is chosen.
    bool heatPipeOnlyOption() const;

    // Empties the result boxes of the mode in force.
    void clearResults();
    // An input changed after a calculation: the results no longer match the inputs,
    // so they are emptied and nothing may print, cost or chart them until "Cal" runs again.
    void markResultsOutOfDate();
    // True from a calculation that passed its judgement until an input changes.
    bool resultsCurrent() const;

    bool hasEngine() const;
    // The design's Main of the last calculation, or none.
    Main* engineMain() const;

signals:
    // setDesignSession gave the window another design.
    void designSessionChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QWidget* buildSelectOrRate();
    QWidget* buildGeneral();
    QWidget* buildSchematic();
    QWidget* buildHeatPipe();
    QWidget* buildCoolingCoil();
    QWidget* buildProperties();
    QWidget* buildButtons();
    QLineEdit* newBox(const char* name, const QString& text, bool input);
    QComboBox* newCombo(const char* name, const QStringList& items, const QString& text);
    QLabel* newLabel(const QString& caption, const char* name = nullptr);
    void wireModes();
    void wireKeyboard();
    void wireInputChanges();
    void wireSiteAltitude();

    // Mode helpers.
    bool selectMode() const;
    bool wetBulbInput() const;
    CoilOption coilOption() const;
    void updateStatusBar();
    void showCoolingCoil(bool water, bool refrigerant);
    void afterCoilOptionChosen();
    void runOption(QRadioButton* option, void (frmMain::*handler)());

    // The calculate command's steps.
    void prepareCostingWindow();
    DesignEntry entry() const;
    void refuse(const Refusal& refusal);
    void exchangeWithEngine();
    void showResults();
    bool judge();
    void failCalculation();

    void openCostingWindow();
    void openSummary();
    void openChart();
    void openAlternatives();
    void openChartWindow();
    void openHelp();
    void saveSettingsAndEnd();

    CostingLink* m_costing = nullptr;
    std::function<void()> m_openSummary;
    std::function<void()> m_openChart;
    std::function<void()> m_openAlternatives;
    std::function<void()> m_openChartWindow;
    std::function<void()> m_openRegister;
    std::shared_ptr<DesignSession> m_session;
    std::function<void()> m_endProgram;
    std::function<bool()> m_cycleCloser;
    CostingSettings m_costingSettings;
    bool m_ending = false;
    bool m_showingResults = false; // the calculation itself is writing the boxes

    frmAdditionalInformation* m_additionalInformation = nullptr;
    QToolBar* m_toolbar = nullptr;
    std::array<QAction*, 15> m_toolbarButtons{};
    QLabel* m_modePanel = nullptr;
    QLabel* m_modePicture = nullptr;
    QLabel* m_coilPanel = nullptr;
    QLabel* m_coilPicture = nullptr;

    QRadioButton *optSelect = nullptr, *optRate = nullptr, *optWB = nullptr, *OptRH = nullptr;
    QRadioButton *optHponly = nullptr, *optWater = nullptr, *optEvap = nullptr;
    QLineEdit *txtHeight = nullptr, *txtWidth = nullptr, *txtAirVol = nullptr, *txtPressure = nullptr;
    QLineEdit* txtSiteAltitude = nullptr;
    QComboBox* cmbFinMatCC = nullptr;
    std::array<QLineEdit*, 5> txtDB{}, txtWB{}, txtRH{}, txtW{}, txtE{};
    QLineEdit *txtPreCoolSave = nullptr, *txtQt = nullptr, *txtReHeatSave = nullptr;
    QComboBox *cmbFinType = nullptr, *cmbRows = nullptr, *cmbFPI = nullptr, *TubeDiameter = nullptr;
    QLineEdit *txtWinTemp = nullptr, *txtWoutTemp = nullptr, *txtEvapTemp = nullptr;
    QComboBox* cmbFinTypeCC = nullptr;
    QLineEdit *txtArea = nullptr, *txtAirVel = nullptr, *txtPDTotal = nullptr, *txtEff = nullptr,
              *txtPD = nullptr;
    QLineEdit *txtCCRows = nullptr, *txtCCFPI = nullptr, *txtPDCCAir = nullptr, *txtPDCCWater = nullptr,
              *txtCoilCode = nullptr;
    QPushButton *Command1 = nullptr, *cmdcosting = nullptr, *cmdSummary = nullptr, *cmdpsych = nullptr,
                *cmdAdditionalInformation = nullptr;
    QGroupBox* m_coolingCoilResults = nullptr;
};

} // namespace vexa::app
