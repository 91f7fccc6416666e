/*
 * Builds the main design window and routes its commands. The constructor lays out the input groups
 * on the left and the schematic, results and command buttons on the right. It then wires keys,
 * input changes and the site altitude, and pins the window to its laid-out size. Most commands
 * that lead to other windows go through optional callbacks or the costing link, each doing nothing
 * while unset. The shared design session supplies loaded inputs, the calculated flag and the
 * engine's Main object. Closing saves the costing settings unless an item cycle takes the close.
 */
#include "app/mainwindow/frmMain.h"

#include "app/common/BoxLook.h"
#include "app/common/CostingSettings.h"
#include "app/common/EnumText.h"
#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/common/NumberInput.h"
#include "app/common/Pictures.h"
#include "app/common/WindowPlacement.h"
#include "app/common/WindowPrinter.h"
#include "app/database/frmDatabase.h"
#include "app/designconditions/frmDesign.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/CostingLink.h"
#include "app/reports/frmAbout.h"
#include "app/reports/frmAdditionalInformation.h"
#include "app/reports/frmpassword.h"
#include "engine/common/NumberText.h"
#include "engine/engineering/StandardAtmosphere.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace vexa::app {

namespace {

// Shown by the event filter when the user moves into the state 3 relative humidity box, which
// wireKeyboard marks for it.
const QString kMoistureTitle = QStringLiteral("Moisture Condition Fixed");
const QString kMoistureText = QStringLiteral(
    "Please Note: Ardel Vexa is intended to be used as an aid to system design. The relative humidity of the "
    "air "
    "leaving the cooling coil is fixed at 95% which gives a good approximation of the actual air off "
    "condition. "
    "However, it should be borne in mind that there are occasions when the RH is a lot less than this, "
    "particularly when calculating performance for mid season operation.");

// Joins the two version macros with a dot, so major 2 and minor 5 give "2.5" in the window title.
QString versionText()
{
    return QStringLiteral("%1.%2").arg(VEXA_VERSION_MAJOR).arg(VEXA_VERSION_MINOR);
}

// A coloured column of the schematic. The caption keeps its own text ("P R E C O O L ")
// and is drawn with its letters one under another.
class SectionCaption : public QLabel {
public:
    // The colour goes into the palette's Window role with autofill on, so both Qt's background
    // fill and paintEvent use it.
    SectionCaption(const QString& caption, const QColor& colour) : QLabel(caption)
    {
        setMinimumWidth(22);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        QFont font = this->font();
        font.setBold(true);
        setFont(font);
    }

    // One font line per letter: "C O I L " splits into 4 letters, so the hint is 4 line heights
    // tall and 22 pixels wide.
    QSize minimumSizeHint() const override
    {
        return {22, fontMetrics().height() * static_cast<int>(letters().size())};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    // QLabel's own drawing is replaced entirely. The block of letters is centred vertically: with
    // a height of 100, lines of 15 and 4 letters, the first letter starts at (100 - 60) / 2 = 20.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QStringList lines = letters();
        const int lineHeight = fontMetrics().height();
        int y = (height() - lineHeight * static_cast<int>(lines.size())) / 2;
        for (const QString& letter : lines) {
            painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignCenter, letter);
            y += lineHeight;
        }
    }

private:
    // Empty parts are skipped, so "R E  H E A T" gives the six letters R, E, H, E, A, T and the
    // double space leaves no gap.
    QStringList letters() const { return text().split(QLatin1Char(' '), Qt::SkipEmptyParts); }
};

// The caption is created without a parent; the layout it is added to gives it one.
QLabel* sectionLabel(const QString& caption, const QColor& colour)
{
    return new SectionCaption(caption, colour);
}

// Hidden boxes keep their place, so the window keeps its size and its layout.
void keepPlaceWhenHidden(QWidget* widget)
{
    // sizePolicy returns a copy, so the changed policy has to be written back.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// By default ending the program leaves the event loop with code 0; m_endProgram is the single
// place saveSettingsAndEnd and endAtOnce go through.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    // The session comes first so that its inputsLoaded signal is connected before any box exists
    // to be filled.
    setDesignSession(std::make_shared<DesignSession>());
    setWindowTitle(QStringLiteral(" Ardel Vexa Version ") + versionText());
    setWindowIcon(icon(Picture::HeatPipe));

    // Menus and toolbar must exist before setResultCommandsEnabled runs below, as it looks their
    // actions up by name.
    buildMenus();
    buildToolbar();
    buildStatusBar();

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    auto* left = new QVBoxLayout;
    left->addWidget(buildSelectOrRate());
    left->addWidget(buildGeneral());
    left->addWidget(buildHeatPipe());
    left->addWidget(buildCoolingCoil());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildSchematic());
    right->addWidget(buildProperties());
    right->addStretch(1);
    right->addWidget(buildButtons());
    columns->addLayout(left);
    columns->addLayout(right, 1);
    setCentralWidget(central);

    // Made once with this window as parent and kept; the Info button only shows and raises it.
    m_additionalInformation = new frmAdditionalInformation(this);

    // Each wire step uses boxes made by the builders above. wireKeyboard filters only the line
    // edits that exist when it runs, so a box made later gets no filter.
    wireModes();
    wireKeyboard();
    wireInputChanges();
    wireSiteAltitude();
    // Starts the window in the heat pipe only option, matching the radio checked in
    // buildCoolingCoil.
    heatPipeOnlyChosen();
    // Costing, summary, chart and alternatives stay disabled until a calculation enables them.
    setResultCommandsEnabled(false);
    updateStatusBar();

    // The window is sized once to its layout and then fixed, so the user cannot resize it; boxes
    // that keep their place when hidden keep that size valid.
    adjustSize();
    setFixedSize(sizeHint());
    // Centres the window on the primary screen's available area; with no screen it stays where Qt
    // put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

frmMain::~frmMain() = default;

// Every line edit of the window is made here. Text is capped at 64 characters and width fits the
// longest expected number. Input boxes get the input look and the rest the result look. A null
// name is allowed: buildProperties names its boxes afterwards.
QLineEdit* frmMain::newBox(const char* name, const QString& text, bool input)
{
    auto* box = new QLineEdit(text);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(64);
    fitWidthToText(box, QString::fromLatin1(kLongestNumber));
    if (input) {
        makeInput(box);
    } else {
        giveResultLook(box);
    }
    return box;
}

// The combo is editable but NoInsert keeps typed text out of the list. Index -1 followed by
// setEditText lets the shown text be one that is not in the list, such as the empty rows and FPI
// boxes.
QComboBox* frmMain::newCombo(const char* name, const QStringList& items, const QString& text)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    combo->setFixedWidth(96);
    makeInput(combo);
    return combo;
}

// A label made without a name has no object name and cannot be found by findChild.
QLabel* frmMain::newLabel(const QString& caption, const char* name)
{
    auto* label = new QLabel(caption);
    if (name != nullptr) {
        label->setObjectName(QLatin1String(name));
    }
    return label;
}

// The dry bulb of state 1 is always set. Only the humidity box of the checked radio is filled, so
// with neither radio checked only the dry bulb changes.
void frmMain::showDesignConditions(const frmDesign::Location& location)
{
    // Belfast's conditions give one humidity only: the other box is emptied.
    const bool belfast = QString::fromUtf8(location.caption).startsWith(QLatin1String("Belfast"));
    txtDB[1]->setText(QLatin1String(location.dryBulb));
    if (OptRH->isChecked()) {
        txtRH[1]->setText(QLatin1String(location.humidity));
        if (belfast) {
            txtWB[1]->clear();
        }
    } else if (optWB->isChecked()) {
        txtWB[1]->setText(QLatin1String(location.wetBulb));
        if (belfast) {
            txtRH[1]->clear();
        }
    }
}

// Signals from a replaced session are cut off before the new one is connected, so only the current
// session can refill the boxes. At construction there is no old session to disconnect.
void frmMain::setDesignSession(std::shared_ptr<DesignSession> session)
{
    if (m_session != nullptr) {
        disconnect(m_session.get(), nullptr, this, nullptr);
    }
    m_session = std::move(session);
    connect(m_session.get(), &DesignSession::inputsLoaded, this,
            [this] { showInputs(m_session->loadedInputs()); });
    emit designSessionChanged();
}

// The window keeps no calculated flag of its own; the session's flag is the only one.
bool frmMain::resultsCurrent() const
{
    return m_session->calculated();
}

// Every action gets an object name, because setResultCommandsEnabled finds the result actions by
// name.
void frmMain::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Does nothing until a register opener has been set.
    QAction* quotations = file->addAction(QStringLiteral("Quotations..."), this, [this] {
        if (m_openRegister) {
            m_openRegister();
        }
    });
    quotations->setObjectName(QStringLiteral("mnuQuotations"));
    addDatabaseAction(file, this);
    // File Exit ends at once without saving the costing settings, unlike the toolbar's Exit
    // Program, which goes through exitProgram.
    QAction* exit = file->addAction(QStringLiteral("Exit"), this, &frmMain::endAtOnce);
    exit->setObjectName(QStringLiteral("mnuExit"));
    QAction* print = file->addAction(QStringLiteral("Print Current Window"), this, [this] {
        printWindowImage(this, QStringLiteral("The form can't be printed."));
    });
    print->setObjectName(QStringLiteral("mnuPrint"));

    QMenu* conditions = menuBar()->addMenu(QStringLiteral("Design Conditions"));
    conditions->setObjectName(QStringLiteral("mnuDesignConditions"));
    // A new conditions window is made on each click, parented to this one; choosing a location
    // calls showDesignConditions.
    QAction* ambient = conditions->addAction(QStringLiteral("Ambient by Location"), this, [this] {
        auto* window = new frmDesign(
            this, [this](const frmDesign::Location& location) { showDesignConditions(location); });
        centreOn(window, this);
        window->show();
    });
    ambient->setObjectName(QStringLiteral("mnuAmbient"));

    QMenu* results = menuBar()->addMenu(QStringLiteral("Results"));
    results->setObjectName(QStringLiteral("mnuResults"));
    results->addAction(QStringLiteral("Alternatives"), this, [this] { openAlternatives(); })
        ->setObjectName(QStringLiteral("mnuAlternatives"));
    results->addAction(QStringLiteral("Chart"), this, [this] { openChartWindow(); })
        ->setObjectName(QStringLiteral("mnuChart"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* contents = help->addAction(QStringLiteral("Ardel Vexa Help"), this, &frmMain::openHelp);
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    // About is modal and lives on the stack only while exec runs.
    QAction* about = help->addAction(QStringLiteral("About"), this, [this] {
        frmAbout box(this);
        box.exec();
    });
    about->setObjectName(QStringLiteral("mnuAbout"));
    // In a text box Ctrl+A selects the box's text, as everywhere on this desktop (the
    // box takes the key first); anywhere else in the window it opens "About".
    about->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    about->setShortcutContext(Qt::WindowShortcut);
    // A correct entry runs revealAdditionalInformation, which shows the Info button.
    QAction* information = help->addAction(QStringLiteral("Additional Information"), this, [this] {
        auto* dialog = new frmpassword(this, [this] { revealAdditionalInformation(); });
        dialog->show();
    });
    information->setObjectName(QStringLiteral("mnuAdditionalInformation"));
}

// The toolbar has fixed positions 1 to 14; positions with no button become separators, so every
// position has an action that toolbarButton can return.
void frmMain::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(32, 32));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    struct Button {
        int position;
        Picture picture;
        const char* text;
        std::function<void()> action;
    };
    // The buttons must stay in ascending position order: the loop below only advances when the
    // next button's position matches. "Calculate" clicks the Cal button, so both share its slot.
    const std::array<Button, 10> buttons{{
        {1, Picture::Selection, "Selection", [this] { runOption(optSelect, &frmMain::selectModeChosen); }},
        {2, Picture::Rating, "Rating", [this] { runOption(optRate, &frmMain::rateModeChosen); }},
        {4, Picture::HeatPipe, "Heat Pipe Only",
         [this] { runOption(optHponly, &frmMain::heatPipeOnlyChosen); }},
        {5, Picture::WaterCoil, "Heat Pipe and Water Coil",
         [this] { runOption(optWater, &frmMain::chilledWaterChosen); }},
        {6, Picture::RefrigerantCoil, "Heat Pipe and Refrigerant Coil",
         [this] { runOption(optEvap, &frmMain::refrigerantChosen); }},
        {8, Picture::Calculate, "Calculate", [this] { Command1->click(); }},
        {9, Picture::Costing, "Costing (click calculate first)", [this] { openCostingWindow(); }},
        {11, Picture::PrintSummary, "Print Summary", [this] { openSummary(); }},
        {13, Picture::ExitProgram, "Exit Program", [this] { exitProgram(); }},
        {14, Picture::Help, "Help", [this] { openHelp(); }},
    }};
    // Trace: position 1 takes Selection, 2 Rating, 3 has no button and gets a separator, then 4 to
    // 6 take the coil options, 7 a separator, and so on to Help at 14.
    size_t next = 0;
    for (int position = 1; position <= 14; ++position) {
        if (next < buttons.size() && buttons[next].position == position) {
            const Button& button = buttons[next++];
            QAction* action = m_toolbar->addAction(icon(button.picture), QString::fromUtf8(button.text));
            action->setObjectName(QStringLiteral("Toolbar1_%1").arg(position));
            connect(action, &QAction::triggered, this, button.action);
            // Stored by position, so slot 0 is never filled here.
            m_toolbarButtons.at(static_cast<size_t>(position)) = action;
        } else {
            m_toolbarButtons.at(static_cast<size_t>(position)) = m_toolbar->addSeparator();
        }
    }
    // After "Print Summary": the commands that show a calculated design further.
    QAction* alternatives = new QAction(alternativesIcon(), QStringLiteral("Alternatives"), m_toolbar);
    alternatives->setObjectName(QStringLiteral("tbrAlternatives"));
    connect(alternatives, &QAction::triggered, this, [this] { openAlternatives(); });
    QAction* chart = new QAction(chartIcon(), QStringLiteral("Chart"), m_toolbar);
    chart->setObjectName(QStringLiteral("tbrChart"));
    connect(chart, &QAction::triggered, this, [this] { openChartWindow(); });
    // Inserted before the separator at position 12, which puts them between Print Summary and the
    // separator.
    m_toolbar->insertActions(toolbarButton(12), {alternatives, chart});
}

// Positions 3, 7, 10 and 12 return separators, not commands.
QAction* frmMain::toolbarButton(int position) const
{
    return m_toolbarButtons.at(static_cast<size_t>(position));
}

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // Each panel is a picture and a text label. The text label is named after the panel with
    // "Text" added, so "panelMode" holds "panelModeText".
    const auto panel = [bar](const char* name, QLabel*& picture, QLabel*& text, int stretch) {
        auto* holder = new QWidget;
        holder->setObjectName(QLatin1String(name));
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(2, 0, 2, 0);
        picture = new QLabel;
        text = new QLabel;
        text->setObjectName(QLatin1String(name) + QStringLiteral("Text"));
        row->addWidget(picture);
        row->addWidget(text, 1);
        bar->addWidget(holder, stretch);
    };
    // The coil panel gets stretch 2 against 1, so it takes twice the mode panel's share of spare
    // width.
    panel("panelMode", m_modePicture, m_modePanel, 1);
    panel("panelCoil", m_coilPicture, m_coilPanel, 2);

    // The clock panels show the time and date; a minute tick keeps them current.
    auto* time = new QLabel;
    time->setObjectName(QStringLiteral("panelTime"));
    time->setToolTip(QStringLiteral("Time"));
    auto* date = new QLabel;
    date->setObjectName(QStringLiteral("panelDate"));
    date->setToolTip(QStringLiteral("Date"));
    bar->addPermanentWidget(time);
    bar->addPermanentWidget(date);
    const auto tick = [time, date] {
        const QDateTime now = QDateTime::currentDateTime();
        // Time and date use the user's default locale in its short formats.
        time->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
        date->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    };
    // The first tick fills the labels at once rather than waiting for the timer.
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    // The timer fires every 15000 ms, so a new minute shows at most 15 seconds late. The timer is
    // a child of the window and stops with it.
    clock->start(15000);
}

QWidget* frmMain::buildSelectOrRate()
{
    auto* group = new QGroupBox(QStringLiteral("Select or Rate"));
    group->setObjectName(QStringLiteral("fraSelectOrRate"));
    auto* row = new QHBoxLayout(group);
    optSelect = new QRadioButton(QStringLiteral("Select"));
    optSelect->setObjectName(QStringLiteral("optSelect"));
    // Selection is the starting mode.
    optSelect->setChecked(true);
    optRate = new QRadioButton(QStringLiteral("Rate"));
    optRate->setObjectName(QStringLiteral("optRate"));
    row->addWidget(optSelect);
    row->addWidget(optRate);
    return group;
}

QWidget* frmMain::buildGeneral()
{
    auto* group = new QGroupBox(QStringLiteral("General"));
    group->setObjectName(QStringLiteral("fraGeneral"));
    auto* grid = new QGridLayout(group);
    // Starting design: 1200 mm high, 1800 mm wide and 5.0 m³/s of air.
    txtHeight = newBox("txtHeight", QStringLiteral("1200"), true);
    txtWidth = newBox("txtWidth", QStringLiteral("1800"), true);
    txtAirVol = newBox("txtAirVol", QStringLiteral("5.0"), true);
    // Pressure has the result look: it is derived from the site altitude, not typed.
    txtPressure = newBox("txtPressure", QStringLiteral("101.325"), false);
    // Empty: the unit stands at sea level, as every design did before sites had altitudes.
    txtSiteAltitude = newBox("txtSiteAltitude", QString(), true);
    txtSiteAltitude->setToolTip(QStringLiteral(
        "Leave empty for sea level; the pressure is the standard atmosphere's at the altitude"));
    cmbFinMatCC =
        newCombo("cmbFinMatCC", {qText(FinMat::Aluminium), qText(FinMat::Copper), qText(FinMat::Vinyl)},
                 qText(FinMat::Aluminium));
    const std::array<std::pair<const char*, QWidget*>, 6> rows{{
        {"Coil Height (mm) :", txtHeight},
        {"Coil Width (mm) :", txtWidth},
        {"Air Flow Rate (m\u00b3/s) :", txtAirVol},
        {"Baro Press (kPa) :", txtPressure},
        {"Site altitude (m) :", txtSiteAltitude},
        {"Fin Material :", cmbFinMatCC},
    }};
    // Grid rows follow the array's order, 0 to 5.
    int r = 0;
    for (const auto& [caption, box] : rows) {
        QLabel* label = newLabel(QString::fromUtf8(caption));
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r++, 1, Qt::AlignRight);
    }
    return group;
}

// Runs on every text change of the altitude box, so the pressure box follows each keystroke;
// before the first change it keeps the 101.325 set by buildGeneral.
void frmMain::wireSiteAltitude()
{
    // The pressure box shows the pressure the next calculation uses: the standard
    // atmosphere's at an altitude the calculation will take, sea level otherwise.
    connect(txtSiteAltitude, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::optional<double> altitude = readNumber(text);
        // Only a number from -690 to 4200 m is taken. Empty text, "abc" and "5000" all leave the
        // pressure at sea level.
        const bool taken = !text.trimmed().isEmpty() && altitude && *altitude >= -690 && *altitude <= 4200;
        const float pressure_kPa = taken ? StandardAtmosphere::pressureAtAltitude_kPa(*altitude)
                                         : StandardAtmosphere::kSeaLevelPressure_kPa;
        // Shortest text keeps the box free of trailing digits the float does not need.
        txtPressure->setText(QString::fromStdString(num::shortestText(pressure_kPa)));
    });
}

// Grid layout: column 0 holds the captions, columns 1, 3, 5 and 7 the four states, and columns 2,
// 4 and 6 the coloured sections. Rows 1 to 5 hold the five properties and rows 6 and 7 the
// savings.
QWidget* frmMain::buildSchematic()
{
    auto* group = new QGroupBox(QStringLiteral("Schematic"));
    group->setObjectName(QStringLiteral("fraSchematic"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    // Extra width widens the three coloured sections evenly.
    for (const int section : {2, 4, 6}) {
        grid->setColumnStretch(section, 1);
    }
    // Indexed by state number, so entry 0 is unused and state 3 goes in column 5.
    const std::array<int, 5> boxColumn{0, 1, 3, 5, 7};
    for (int state = 1; state <= 4; ++state) {
        auto* heading = newLabel(QString::number(state));
        heading->setAlignment(Qt::AlignCenter);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        grid->addWidget(heading, 0, boxColumn.at(static_cast<size_t>(state)));
    }
    optWB = new QRadioButton(QStringLiteral("Wet Bulb (\u00b0C) :"));
    optWB->setObjectName(QStringLiteral("optWB"));
    OptRH = new QRadioButton(QStringLiteral("RH (%) :"));
    OptRH->setObjectName(QStringLiteral("OptRH"));
    // Relative humidity is the starting humidity input.
    OptRH->setChecked(true);
    grid->addWidget(newLabel(QStringLiteral("Dry Bulb (\u00b0C) :")), 1, 0);
    grid->addWidget(optWB, 2, 0);
    grid->addWidget(OptRH, 3, 0);
    grid->addWidget(newLabel(QStringLiteral("Humidity Ratio (kg/kg) :")), 4, 0);
    grid->addWidget(newLabel(QStringLiteral("Enthalpy (kJ/kg) :")), 5, 0);

    for (size_t state = 1; state <= 4; ++state) {
        const int column = boxColumn.at(state);
        // The name for prefix "txtDB" and state 2 is "txtDB2". The QByteArray temporary outlives
        // the newBox call, so constData stays valid for it.
        const auto name = [state](const char* prefix) {
            return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(state).toLatin1();
        };
        txtDB.at(state) = newBox(name("txtDB").constData(), QString(), false);
        txtWB.at(state) = newBox(name("txtWB").constData(), QString(), false);
        txtRH.at(state) = newBox(name("txtRH").constData(), QString(), false);
        txtW.at(state) = newBox(name("txtW").constData(), QString(), false);
        txtE.at(state) = newBox(name("txtE").constData(), QString(), false);
        grid->addWidget(txtDB.at(state), 1, column);
        grid->addWidget(txtWB.at(state), 2, column);
        grid->addWidget(txtRH.at(state), 3, column);
        grid->addWidget(txtW.at(state), 4, column);
        grid->addWidget(txtE.at(state), 5, column);
    }
    // The design values: selection with relative-humidity input.
    makeInput(txtDB[1], QStringLiteral("46"));
    makeInput(txtRH[1]);
    makeInput(txtDB[4]);
    makeInput(txtRH[4]);

    // Each section spans rows 0 to 5 of its column, next to all five property rows.
    grid->addWidget(sectionLabel(QStringLiteral("P R E C O O L "), QColor(250, 215, 170)), 0, 2, 6, 1);
    const QColor coilColour(180, 210, 245);
    // The cooling coil has two words, so they sit in one coloured holder between two stretches,
    // centred with half a line between them.
    auto* cooling = new QWidget;
    cooling->setAutoFillBackground(true);
    QPalette coolingPalette = cooling->palette();
    coolingPalette.setColor(QPalette::Window, coilColour);
    cooling->setPalette(coolingPalette);
    auto* coolingColumn = new QVBoxLayout(cooling);
    coolingColumn->setContentsMargins(0, 0, 0, 0);
    coolingColumn->setSpacing(fontMetrics().height() / 2);
    coolingColumn->addStretch(1);
    coolingColumn->addWidget(sectionLabel(QStringLiteral("C O O L I N G "), coilColour));
    coolingColumn->addWidget(sectionLabel(QStringLiteral("C O I L "), coilColour));
    coolingColumn->addStretch(1);
    grid->addWidget(cooling, 0, 4, 6, 1);
    grid->addWidget(sectionLabel(QStringLiteral("R E  H E A T"), QColor(245, 185, 175)), 0, 6, 6, 1);

    txtPreCoolSave = newBox("txtPreCoolSave", QString(), false);
    txtQt = newBox("txtQt", QString(), false);
    txtReHeatSave = newBox("txtReHeatSave", QString(), false);
    // Each label and box spans three columns from its start: duty starts at 3 and covers 3 to 5,
    // centred on the cooling coil column 4.
    const std::array<std::tuple<const char*, QLineEdit*, int>, 3> savings{{
        {"Pre Cool Saving (kW)", txtPreCoolSave, 1},
        {"Duty (kW)", txtQt, 3},
        {"Re Heat Saving (kW)", txtReHeatSave, 5},
    }};
    for (const auto& [caption, box, column] : savings) {
        QLabel* label = newLabel(QString::fromUtf8(caption));
        label->setBuddy(box);
        grid->addWidget(label, 6, column, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(box, 7, column, 1, 3, Qt::AlignHCenter);
    }
    return group;
}

QWidget* frmMain::buildHeatPipe()
{
    auto* group = new QGroupBox(QStringLiteral("Heat Pipe"));
    group->setObjectName(QStringLiteral("fraHeatPipe"));
    auto* grid = new QGridLayout(group);
    // Rows and FPI start empty: the Select mode finds them.
    cmbFinType = newCombo("cmbFinType", allTexts<FinType>(), qText(FinType::Louvre));
    cmbRows = newCombo("cmbRows", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QString());
    cmbFPI = newCombo("cmbFPI",
                      {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")},
                      QString());
    TubeDiameter = newCombo("TubeDiameter", {QStringLiteral("12")}, QStringLiteral("12"));
    const std::array<std::pair<const char*, QComboBox*>, 4> rows{{
        {"Fin Type :", cmbFinType},
        {"Rows :", cmbRows},
        {"FPI :", cmbFPI},
        {"Tube Diameter :", TubeDiameter},
    }};
    int r = 0;
    for (const auto& [caption, combo] : rows) {
        QLabel* label = newLabel(QString::fromUtf8(caption));
        label->setBuddy(combo);
        grid->addWidget(label, r, 0);
        grid->addWidget(combo, r++, 1, Qt::AlignRight);
    }
    // The tube diameter is fixed for the UK range; the box stays for the other ranges.
    TubeDiameter->hide();
    // Rows and fins per inch are what a selection finds: results until rating is chosen.
    makeResult(cmbRows);
    makeResult(cmbFPI);
    // Row 3 is the tube diameter's caption, because of the order of the rows array above;
    // reordering it would hide the wrong label.
    grid->itemAtPosition(3, 0)->widget()->hide();
    return group;
}

QWidget* frmMain::buildCoolingCoil()
{
    auto* group = new QGroupBox(QStringLiteral("Cooling Coil"));
    group->setObjectName(QStringLiteral("fraCoolingCoil"));
    auto* grid = new QGridLayout(group);
    optHponly = new QRadioButton(QStringLiteral("Heat Pipe Only"));
    optHponly->setObjectName(QStringLiteral("optHponly"));
    optHponly->setChecked(true);
    optWater = new QRadioButton(QStringLiteral("Chilled Water"));
    optWater->setObjectName(QStringLiteral("optWater"));
    optEvap = new QRadioButton(QStringLiteral("Referigerant"));
    optEvap->setObjectName(QStringLiteral("optEvap"));
    // The three coil radios take rows 0 to 2, which is why the boxes below start at row 3.
    grid->addWidget(optHponly, 0, 0, 1, 2);
    grid->addWidget(optWater, 1, 0, 1, 2);
    grid->addWidget(optEvap, 2, 0, 1, 2);
    txtWinTemp = newBox("txtWinTemp", QStringLiteral("6"), true);
    txtWoutTemp = newBox("txtWoutTemp", QStringLiteral("12"), true);
    txtEvapTemp = newBox("txtEvapTemp", QStringLiteral("7"), true);
    cmbFinTypeCC = newCombo("cmbFinTypeCC", allTexts<FinType>(), qText(FinType::Louvre));
    // The evaporating temperature shares the inlet water's row: they are never shown together.
    const std::array<std::tuple<const char*, QWidget*, int>, 4> rows{{
        {"Inlet Water Temp (\u00b0C)", txtWinTemp, 3},
        {"Evaporating Temp (\u00b0C) :", txtEvapTemp, 3},
        {"Outlet Water Temp (\u00b0C) :", txtWoutTemp, 4},
        {"Fin Type :", cmbFinTypeCC, 5},
    }};
    for (const auto& [caption, box, r] : rows) {
        QLabel* label = newLabel(QString::fromUtf8(caption));
        label->setBuddy(box);
        // Label and box keep their place when hidden, so switching between water and refrigerant
        // does not move the rows below.
        keepPlaceWhenHidden(label);
        keepPlaceWhenHidden(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1, Qt::AlignRight);
    }
    return group;
}

QWidget* frmMain::buildProperties()
{
    auto* group = new QGroupBox(QStringLiteral("Heat Pipe and Cooling Coil Properties"));
    group->setObjectName(QStringLiteral("fraProperties"));
    auto* row = new QHBoxLayout(group);
    // Writes each new box through the given pointer to the member, so the members exist once the
    // column is built.
    const auto column = [this, row](const char* title, const char* name,
                                    const std::vector<std::pair<const char*, QLineEdit**>>& boxes) {
        auto* sub = new QGroupBox(QString::fromUtf8(title));
        sub->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(sub);
        int r = 0;
        for (const auto& [caption, target] : boxes) {
            const QString text = QString::fromUtf8(caption);
            *target = newBox(nullptr, QString(), false);
            QLabel* label = newLabel(text);
            label->setBuddy(*target);
            keepPlaceWhenHidden(label);
            keepPlaceWhenHidden(*target);
            grid->addWidget(label, r, 0);
            grid->addWidget(*target, r++, 1, Qt::AlignRight);
        }
        // A stretch below the last row keeps shorter columns aligned to the top.
        grid->setRowStretch(r, 1);
        row->addWidget(sub);
        return sub;
    };
    column("General", "fraPropertiesGeneral",
           {{"Face Area (m\u00b2) :", &txtArea},
            {"Air Velocity (m/s) :", &txtAirVel},
            {"Total Press Drop (Pa) :", &txtPDTotal}});
    column("Heat Pipe", "fraPropertiesHeatPipe",
           {{"Effectiveness (%) :", &txtEff}, {"Pressure Drop (Pa) ;", &txtPD}});
    // The returned group is kept so the whole cooling coil column can be hidden at once; the boxes
    // are named by the loop below.
    m_coolingCoilResults = qobject_cast<QGroupBox*>(column("Cooling Coil", "fraPropertiesCoolingCoil",
                                                           {{"Cooling Coil Rows :", &txtCCRows},
                                                            {"Cooling Coil FPI :", &txtCCFPI},
                                                            {"Air Pressure Drop (Pa) :", &txtPDCCAir},
                                                            {"Fluid Pressure Drop (kPa) :", &txtPDCCWater},
                                                            {"Cooling Coil Code :", &txtCoilCode}}));
    const std::array<std::pair<QLineEdit*, const char*>, 10> names{{
        {txtArea, "txtArea"},
        {txtAirVel, "txtAirVel"},
        {txtPDTotal, "txtPDTotal"},
        {txtEff, "txtEff"},
        {txtPD, "txtPD"},
        {txtCCRows, "txtCCRows"},
        {txtCCFPI, "txtCCFPI"},
        {txtPDCCAir, "txtPDCCAir"},
        {txtPDCCWater, "txtPDCCWater"},
        {txtCoilCode, "txtCoilCode"},
    }};
    for (const auto& [box, name] : names) {
        box->setObjectName(QLatin1String(name));
    }
    // The coil code box is sized for the longest coil code instead of the number width newBox gave
    // it.
    fitWidthToText(txtCoilCode, QString::fromLatin1(kLongestCoilCode));
    // The hidden cooling coil column keeps its width, so heat pipe only does not shift the other
    // columns.
    keepPlaceWhenHidden(m_coolingCoilResults);
    return group;
}

QWidget* frmMain::buildButtons()
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(logoPicture(170, 44));
    row->addWidget(logo);
    row->addStretch(1);
    // Auto default is off, so Enter in the window never clicks one of these buttons.
    const auto button = [row](const char* caption, const char* name, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromUtf8(tip));
        b->setAutoDefault(false);
        b->setMinimumWidth(72);
        row->addWidget(b);
        return b;
    };
    cmdpsych = button("Psych", "cmdpsych", "Click here to view the psychrometric chart");
    cmdAdditionalInformation =
        button("Info", "cmdAdditionalInformation", "Click here to view the additional information");
    cmdSummary = button("Print", "cmdSummary", "Click here to see a printable summary");
    cmdcosting = button("GA", "cmdcosting", "Click here to view the costing screen");
    Command1 = button("Cal", "Command1", "Click here to calculate the current selection/rating");
    // Info stays hidden until revealAdditionalInformation shows it.
    cmdAdditionalInformation->hide();

    // The toolbar's Calculate clicks this button, so both reach calculate through this one
    // connection.
    connect(Command1, &QPushButton::clicked, this, [this] { calculate(); });
    connect(cmdcosting, &QPushButton::clicked, this, &frmMain::openCostingWindow);
    connect(cmdSummary, &QPushButton::clicked, this, &frmMain::openSummary);
    connect(cmdpsych, &QPushButton::clicked, this, &frmMain::openChart);
    connect(cmdAdditionalInformation, &QPushButton::clicked, this, [this] {
        m_additionalInformation->show();
        m_additionalInformation->raise();
    });
    return holder;
}

void frmMain::wireKeyboard()
{
    // These 13 boxes drop Enter; the event filter reads the property rather than a fixed list.
    const std::array<QLineEdit*, 13> enterSwallowers{txtHeight,  txtWidth,    txtAirVol,  txtDB[1], txtDB[3],
                                                     txtDB[4],   txtWB[1],    txtWB[4],   txtRH[1], txtRH[4],
                                                     txtWinTemp, txtWoutTemp, txtEvapTemp};
    for (QLineEdit* box : enterSwallowers) {
        box->setProperty("vexaSwallowEnter", true);
    }
    txtDB[3]->setProperty("vexaSelectOnFocus", true);
    txtDB[4]->setProperty("vexaSelectOnFocus", true);
    txtRH[3]->setProperty("vexaMoistureNote", true);
    // Filters only the line edits that exist now, which is why the constructor calls this after
    // all builders.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
    }
}

// Anything that is not a line edit goes straight to the base filter.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Enter is dropped both as a key press and as a shortcut override, so neither the box nor any
    // window shortcut acts on it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && box->property("vexaSwallowEnter").toBool()) {
            return true; // no line break, no default button: the key is simply dropped
        }
    }
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box->property("vexaSelectOnFocus").toBool()) {
            // Deferred until the focus event has finished, so the box's own handling of the focus
            // does not undo the selection.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        // Only when the user moves into the box: the focus coming back after the
        // note itself closes must not show it again.
        const bool userMoved = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                               reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (box->property("vexaMoistureNote").toBool() && userMoved) {
            // Deferred so the box finishes taking focus before the modal note opens.
            QTimer::singleShot(0, this, [this] { inform(this, kMoistureTitle, kMoistureText); });
        }
    }
    // Apart from the dropped Enter, every event carries on to its box.
    return QMainWindow::eventFilter(watched, event);
}

// Relies on the four result actions having been built and named by buildMenus and buildToolbar.
// Toolbar positions 9 and 11 are Costing and Print Summary.
void frmMain::setResultCommandsEnabled(bool enabled)
{
    cmdcosting->setEnabled(enabled);
    cmdSummary->setEnabled(enabled);
    cmdpsych->setEnabled(enabled);
    for (const char* name : {"mnuAlternatives", "mnuChart", "tbrAlternatives", "tbrChart"}) {
        findChild<QAction*>(QLatin1String(name))->setEnabled(enabled);
    }
    toolbarButton(9)->setEnabled(enabled);
    toolbarButton(11)->setEnabled(enabled);
}

void frmMain::revealAdditionalInformation()
{
    cmdAdditionalInformation->setToolTip(QStringLiteral("Click here to view the additional information"));
    cmdAdditionalInformation->show();
}

// Run once the splash has finished. It switches to wet bulb input before filling the boxes, so the
// wet bulbs 27.5 and 14 land in boxes that take input. The window is shown last, already filled.
void frmMain::startUpAction()
{
    runOption(optWB, &frmMain::wetBulbInputChosen);
    txtDB[1]->setText(QStringLiteral("33"));
    txtWB[1]->setText(QStringLiteral("27.5"));
    txtDB[4]->setText(QStringLiteral("18"));
    txtWB[4]->setText(QStringLiteral("14"));
    // Costing and Print Summary are disabled again so the window never opens with them enabled.
    toolbarButton(9)->setEnabled(false);
    toolbarButton(11)->setEnabled(false);
    show();
}

void frmMain::openCostingWindow()
{
    if (m_costing == nullptr) {
        return; // the costing window attaches itself through setCostingLink
    }
    // The costing window is told whether the design has a cooling coil, then the main window hides
    // itself.
    m_costing->open(coilOption() == CoilOption::HeatPipeOnly);
    hide();
}

void frmMain::openSummary()
{
    // Each opener is optional; an unset one makes its command do nothing.
    if (m_openSummary) {
        m_openSummary();
    }
}

void frmMain::openChart()
{
    if (m_openChart) {
        m_openChart();
    }
}

void frmMain::openAlternatives()
{
    if (m_openAlternatives) {
        m_openAlternatives();
    }
}

void frmMain::openChartWindow()
{
    if (m_openChartWindow) {
        m_openChartWindow();
    }
}

void frmMain::openHelp()
{
    HelpWindow::showTopics(this);
}

void frmMain::saveSettingsAndEnd()
{
    // The costing window's current settings win. Without a costing link, the settings given
    // through setCostingSettings are kept unchanged.
    saveCostingSettings(m_costing != nullptr ? m_costing->settings() : m_costingSettings);
    // Set before ending, so the close event the ending may bring neither saves again nor asks the
    // cycle closer.
    m_ending = true;
    m_endProgram();
}

void frmMain::exitProgram()
{
    // A cycle closer that returns true has taken the exit; nothing is saved and the program goes
    // on.
    if (m_cycleCloser && m_cycleCloser()) {
        return;
    }
    saveSettingsAndEnd();
}

void frmMain::endAtOnce()
{
    // Ends without saving the costing settings.
    m_ending = true;
    m_endProgram();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // During an item cycle the window closes into the quote manager, not the program.
    if (!m_ending && m_cycleCloser && m_cycleCloser()) {
        event->ignore();
        return;
    }
    // A close from the window frame saves and ends the program, while a close caused by an ending
    // already under way is just accepted.
    if (!m_ending) {
        saveSettingsAndEnd();
    }
    event->accept();
}

bool frmMain::hasEngine() const
{
    // Stays false until the session has made its engine.
    return m_session->engineMain() != nullptr;
}

Main* frmMain::engineMain() const
{
    return m_session->engineMain();
}

} // namespace vexa::app
