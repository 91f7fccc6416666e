/*
 * Shows, for bins 1 to 10, the weather, the hours and the energy and money saved, then the totals,
 * the unit's price and the simple payback, and for an imported site four hour-by-hour rows. The
 * constructor builds every box once and keeps pointers to them in arrays; fill writes into those
 * boxes from binState and costingState and can be called again to refresh them. Graphically opens
 * the savings chart modally on top, and Print sends the window's image to the printer.
 */
#include "engine/bindata/ui/frmBinPayback.h"

#include "engine/bindata/ui/BinText.h"
#include "engine/bindata/ui/BinWindowParts.h"
#include "engine/bindata/ui/frmBinResultsGraph.h"
#include "engine/common/NumberText.h"
#include "engine/state/BinState.h"
#include "engine/state/CostingState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace vexa::binwindows {

frmBinPayback::frmBinPayback(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBinPayback"));
    prepareWindow(this, QStringLiteral("Estimated Payback Based on Bin Data"), false);

    auto* grid = new QGridLayout;
    // heads and names run in parallel: column c has the heading heads[c] and boxes named names[c]
    // plus the bin number, so bin 3's hours box is txtBinHours3.
    const QStringList heads{QStringLiteral("DB (\u00b0C)"),
                            QStringLiteral("WB (\u00b0C)"),
                            QStringLiteral("RH (%)"),
                            QStringLiteral("Hours per Annum"),
                            QStringLiteral("Overall Saving (kWh)"),
                            QStringLiteral("Overall Saving (Cost)")};
    const QStringList names{QStringLiteral("txtBinDB"),     QStringLiteral("txtBinWB"),
                            QStringLiteral("txtBinRH"),     QStringLiteral("txtBinHours"),
                            QStringLiteral("txtBinEnergy"), QStringLiteral("txtBinMoney")};
    for (int column = 0; column < 6; ++column) {
        auto* head = new QLabel(heads.at(column));
        head->setAlignment(Qt::AlignCenter);
        // Grid row 0 and column 0 hold the headings and the Bin labels, so bin n sits in grid row
        // n and data column c in grid column c + 1.
        grid->addWidget(head, 0, column + 1);
    }
    for (int bin = 1; bin <= 10; ++bin) {
        grid->addWidget(new QLabel(QStringLiteral("Bin %1").arg(bin)), bin, 0);
        for (int column = 0; column < 6; ++column) {
            QLineEdit* box = lockedBox(names.at(column) + QString::number(bin));
            // Row 0 of m_bins stays null so fill can index by bin number; the first four columns
            // are in the order showBinWeather writes.
            m_bins.at(static_cast<size_t>(bin)).at(static_cast<size_t>(column)) = box;
            grid->addWidget(box, bin, column + 1);
        }
    }
    for (int column = 1; column <= 6; ++column) {
        // Only the data columns stretch; the Bin label column keeps its natural width.
        grid->setColumnStretch(column, 1);
    }
    m_totalEnergy = lockedBox(QStringLiteral("txtTotalEnergy"));
    m_totalMoney = lockedBox(QStringLiteral("txtTotalMoney"));
    // Totals sit under the kWh and cost columns in grid row 11; the price and the payback follow
    // in rows 12 and 13 of column 6.
    grid->addWidget(new QLabel(QStringLiteral("Totals")), 11, 4, Qt::AlignRight);
    grid->addWidget(m_totalEnergy, 11, 5);
    grid->addWidget(m_totalMoney, 11, 6);

    m_heatpipeCost = lockedBox(QStringLiteral("txtHeatpipeCost"));
    m_payback = lockedBox(QStringLiteral("txtPayback"));
    grid->addWidget(new QLabel(QStringLiteral("Heatpipe Cost")), 12, 5, Qt::AlignRight);
    grid->addWidget(m_heatpipeCost, 12, 6);
    grid->addWidget(new QLabel(QStringLiteral("Simple Payback (Months)")), 13, 5, Qt::AlignRight);
    grid->addWidget(m_payback, 13, 6);
    // The hour-by-hour rows take grid rows 11 to 14 in columns 0 to 2, beside the totals, price
    // and payback on the right, so both groups share rows without overlapping.
    buildHourly(grid);

    QPushButton* graphically = button(QStringLiteral("Graphically"), "cmdGraphically");
    QPushButton* printButton = button(QStringLiteral("Print"), "cmdPrint");
    QPushButton* close = button(QStringLiteral("Close"), "cmdClose");
    connect(graphically, &QPushButton::clicked, this, &frmBinPayback::showGraphically);
    connect(printButton, &QPushButton::clicked, this, &frmBinPayback::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(graphically);
    buttons->addWidget(printButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void frmBinPayback::buildHourly(QGridLayout* grid)
{
    // An imported site's year summed hour by hour, beside the bins' estimate; a
    // city has no hours and shows none of this.
    const std::array<std::pair<const char*, const char*>, 4> rows{{
        {"Hour by Hour (kWh)", "txtHourlyEnergy"},
        {"Hour by Hour (Cost)", "txtHourlyMoney"},
        {"Hour by Hour minus Bins (Cost)", "txtHourlyDifference"},
        {"Hour-by-Hour Payback (Months)", "txtHourlyPayback"},
    }};
    for (size_t row = 0; row < rows.size(); ++row) {
        auto* label = new QLabel(QString::fromUtf8(rows[row].first));
        QLineEdit* box = lockedBox(QLatin1String(rows[row].second));
        m_hourly.at(row) = box;
        m_hourlyLabels.at(row) = label;
        // Row i lands in grid row 11 + i with its label spanning columns 0 and 1; m_hourly and
        // m_hourlyLabels keep the order of rows, which fill relies on.
        const int gridRow = 11 + static_cast<int>(row);
        grid->addWidget(label, gridRow, 0, 1, 2, Qt::AlignRight);
        grid->addWidget(box, gridRow, 2);
    }
}

void frmBinPayback::fill()
{
    const BinState& bins = binState();
    for (size_t bin = 1; bin <= 10; ++bin) {
        auto& row = m_bins.at(bin);
        // showBinWeather fills columns 0 to 3 through the row's first four pointers; the two
        // savings columns are written here.
        showBinWeather(bin, row.data());
        row[4]->setText(shortest(bins.energySaving_kWh.at(bin)));
        row[5]->setText(shortest(bins.moneySaving.at(bin)));
    }
    m_totalEnergy->setText(shortest(bins.totalEnergySaving_kWh));
    m_totalMoney->setText(shortest(bins.totalMoneySaving));
    // The price the payback is on: the heat pipe's, in the currency of the savings.
    m_heatpipeCost->setText(shortest(num::roundHalfAway(costingState().paybackPriceBase, 0)));
    m_payback->setText(shortest(costingState().paybackPeriod_months));

    const std::optional<HourlySavingsRecord>& hourly = bins.hourly;
    // Boxes and their labels are shown or hidden together on every fill, from whether the record
    // has an hourly part.
    for (size_t row = 0; row < m_hourly.size(); ++row) {
        m_hourly.at(row)->setVisible(hourly.has_value());
        m_hourlyLabels.at(row)->setVisible(hourly.has_value());
    }
    if (hourly) {
        m_hourly[0]->setText(shortest(hourly->energySaving_kWh));
        m_hourly[1]->setText(shortest(hourly->moneySaving));
        // Example: 1200 saved hour by hour against 1150 from the bins shows 50; it is negative
        // when the bins' estimate is the larger.
        m_hourly[2]->setText(shortest(hourly->moneySaving - bins.totalMoneySaving));
        m_hourly[3]->setText(shortest(hourly->paybackPeriod_months));
    }
}

void frmBinPayback::showGraphically()
{
    // The chart opens modally over this window; exec returns when it is closed, and the chart
    // dialog is destroyed at the end of the call.
    frmBinResultsGraph graph(this);
    graph.fill();
    graph.exec();
}

void frmBinPayback::print()
{
    if (!printImage(this)) {
        reportPrintFailure(this, QString(), QStringLiteral("The window can't be printed."), false);
    }
}

} // namespace vexa::binwindows
