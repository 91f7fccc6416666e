/*
 * Builds the non-modal dialog that holds the user's gross margin and twelve read-only boxes
 * showing intermediate values from the last cooling coil calculation. One table, kBoxes, drives
 * both building and filling the boxes. Each entry gives the label, the box's object name, which
 * units have the value, and a reader that takes the value from the engine's Main as text.
 * showEngineeringValues and clearEngineeringValues find the boxes again by object name, so those
 * names must stay distinct within the dialog.
 */
#include "app/reports/frmAdditionalInformation.h"

#include "engine/common/NumberText.h"
#include "engine/design/Main.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace vexa::app {

namespace {

using Unit = frmAdditionalInformation::Unit;

// Which units' calculations work the value out.
enum class WorkedOutFor { EveryUnit, CoolingCoil, ChilledWaterCoil };

// One row of the cooling coil group: the label text (UTF-8), the object name of its box, the rule
// for which units have the value, and the reader that turns Main's value into text.
struct EngineeringBox {
    const char* label;
    const char* name;
    WorkedOutFor workedOut;
    std::string (*value)(const Main& main);
};

// Fits any const double getter of Main to the reader signature by passing its result through
// num::shortestText.
template <double (Main::*get)() const>
std::string shortest(const Main& main)
{
    return num::shortestText((main.*get)());
}

// clang-format off
const std::array<EngineeringBox, 12> kBoxes{{
    {"No Tubes high",                   "txtNoTubesH",   WorkedOutFor::EveryUnit,
     [](const Main& main) { return std::to_string(main.TubesHigh()); }},
    {"Rw (sm\u00b2/kg)",                "txtRw",         WorkedOutFor::CoolingCoil,      &shortest<&Main::Wet_Thermal_Resistance>},
    {"Uw (kg/sm\u00b2)",                "txtUw",         WorkedOutFor::CoolingCoil,      &shortest<&Main::Wet_Heat_Transfer_Coefficient>},
    {"hw, int HT coeff (W/m\u00b2K)",   "txthw",         WorkedOutFor::CoolingCoil,      &shortest<&Main::Internal_Tube_Heat_Transfer_Coefficient>},
    {"deltaEm (kJ/kg)",                 "txtdeltaEm",    WorkedOutFor::CoolingCoil,      &shortest<&Main::Log_Mean_Enthalpy_Diff>},
    {"Ra (m\u00b2K/W)",                 "txtRa",         WorkedOutFor::CoolingCoil,      &shortest<&Main::AirsideResistance>},
    {"Rf (m\u00b2K/W)",                 "txtRf",         WorkedOutFor::CoolingCoil,      &shortest<&Main::Effective_Fin_Resistance>},
    {"Mean Fluid Temp (\u00b0C)",       "txtTFluidMean", WorkedOutFor::CoolingCoil,      &shortest<&Main::Mean_Coil_Fluid_Temp>},
    {"L-Factor (J/kgK)",                "txtLfactor",    WorkedOutFor::CoolingCoil,      &shortest<&Main::L_At_Mean_Fluid_Temp>},
    {"Ao (m\u00b2)",                    "txtAo",         WorkedOutFor::CoolingCoil,      &shortest<&Main::RequiredSurfaceArea>},
    {"Fluid Flow Rate (litres/s)",      "txtFFR",        WorkedOutFor::ChilledWaterCoil, &shortest<&Main::FluidFlowRate>},
    {"Tube Velocity (m/s)",             "txtVt",         WorkedOutFor::CoolingCoil,      &shortest<&Main::TubeVelocity>},
}};
// clang-format on

bool workedOut(WorkedOutFor rule, Unit unit)
{
    // For example, Tube Velocity (CoolingCoil) shows for a chilled water or refrigerant coil but
    // not for a heat-pipe-only unit. Fluid Flow Rate shows only for a chilled water coil.
    switch (rule) {
    case WorkedOutFor::EveryUnit:
        return true;
    case WorkedOutFor::CoolingCoil:
        return unit != Unit::HeatPipeOnly;
    case WorkedOutFor::ChilledWaterCoil:
        return unit == Unit::ChilledWaterCoil;
    }
    // Reached only for a value outside the enum, which then counts as not worked out.
    return false;
}

} // namespace

// There is no title-bar close button. Close and Escape only hide the dialog, so the typed margin
// and the shown values survive until it is shown again.
frmAdditionalInformation::frmAdditionalInformation(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtGrossMargin(new QLineEdit)
{
    setObjectName(QStringLiteral("frmAdditionalInformation"));
    setWindowTitle(QStringLiteral(" Additional Information"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* user = new QGroupBox(QStringLiteral("User Defined Values"));
    auto* userGrid = new QGridLayout(user);
    txtGrossMargin->setObjectName(QStringLiteral("txtGrossMargin"));
    // Starts at 65 percent until the user types another value or setGrossMargin sets one.
    txtGrossMargin->setText(QStringLiteral("65"));
    // Connected to textChanged, so both typing and setGrossMargin's setText raise
    // grossMarginChanged.
    connect(txtGrossMargin, &QLineEdit::textChanged, this, &frmAdditionalInformation::grossMarginChanged);
    txtGrossMargin->setFixedWidth(90);
    userGrid->addWidget(new QLabel(QStringLiteral("Gross Margin (%)")), 0, 0);
    userGrid->addWidget(txtGrossMargin, 0, 1, Qt::AlignRight);
    layout->addWidget(user);

    auto* coil = new QGroupBox(QStringLiteral("Cooling Coil Selection"));
    auto* coilGrid = new QGridLayout(coil);
    int row = 0;
    for (const EngineeringBox& box : kBoxes) {
        auto* text = new QLineEdit;
        // showEngineeringValues and clearEngineeringValues find this box later by this object
        // name.
        text->setObjectName(QLatin1String(box.name));
        text->setFixedWidth(90);
        text->setReadOnly(true); // what the calculation worked out, not an input
        coilGrid->addWidget(new QLabel(QString::fromUtf8(box.label)), row, 0);
        // Rows follow the order of kBoxes, one label and one box per entry.
        coilGrid->addWidget(text, row++, 1, Qt::AlignRight);
    }
    layout->addWidget(coil);

    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdHideAdditionalInformation"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

// Any reject, such as Escape, hides the dialog instead of ending it with a result, so it keeps its
// contents.
void frmAdditionalInformation::reject()
{
    hide();
}

void frmAdditionalInformation::showEngineeringValues(const Main& main, Unit unit)
{
    // A value that does not apply to the unit is emptied, not left over from an earlier
    // calculation. This depends on the constructor having created a box for every name in kBoxes.
    for (const EngineeringBox& box : kBoxes) {
        findChild<QLineEdit*>(QLatin1String(box.name))
            ->setText(workedOut(box.workedOut, unit) ? QString::fromStdString(box.value(main)) : QString());
    }
}

void frmAdditionalInformation::clearEngineeringValues()
{
    for (const EngineeringBox& box : kBoxes) {
        findChild<QLineEdit*>(QLatin1String(box.name))->clear();
    }
}

QString frmAdditionalInformation::grossMargin() const
{
    return txtGrossMargin->text();
}

void frmAdditionalInformation::setGrossMargin(const QString& percent)
{
    txtGrossMargin->setText(percent);
}

} // namespace vexa::app
