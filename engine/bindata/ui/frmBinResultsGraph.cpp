/*
 * Charts the savings per bin: energy as bars on the left axis and money as a line on the right
 * axis, with a Bin Summary box of ten labels below. fill offers the By Month box only when the bin
 * record has an hourly part, unchecks it and draws the bin chart. Toggling the box switches
 * between showBins and showMonths; each builds a fresh chart and hands it to the view through
 * replaceChart, which deletes the chart shown before.
 */
#include "engine/bindata/ui/frmBinResultsGraph.h"

#include "engine/bindata/ui/BinText.h"
#include "engine/bindata/ui/BinWindowParts.h"
#include "engine/state/BinState.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vexa::binwindows {

frmBinResultsGraph::frmBinResultsGraph(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBinResultsGraph"));
    prepareWindow(this, QStringLiteral(" Graphical Representation of Savings by Bin"), true);
    resize(860, 680);

    m_chart = new QChartView;
    m_chart->setObjectName(QStringLiteral("chartBinResults"));
    m_chart->setRenderHint(QPainter::Antialiasing);

    auto* summary = new QGroupBox(QStringLiteral("Bin Summary"));
    summary->setObjectName(QStringLiteral("fraBinSummary"));
    auto* columns = new QGridLayout(summary);
    for (int bin = 1; bin <= 10; ++bin) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("lblBin%1").arg(bin));
        QFont small = label->font();
        // Summary lines use 85% of the label's default point size.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        label->setFont(small);
        // Slot 0 of m_summary stays null so showBins can index by bin number.
        m_summary.at(static_cast<size_t>(bin)) = label;
        // Two columns of five: bin n goes to row (n - 1) % 5, column (n - 1) / 5, so bin 7 lands
        // in row 1 of the second column.
        columns->addWidget(label, (bin - 1) % 5, (bin - 1) / 5);
    }

    m_byMonth = new QCheckBox(QStringLiteral("By Month"));
    m_byMonth->setObjectName(QStringLiteral("chkByMonth"));
    // Hidden until fill finds an hourly part in the bin record.
    m_byMonth->hide();
    // toggled fires only when the state changes; the lambda then draws whichever chart the box now
    // asks for.
    connect(m_byMonth, &QCheckBox::toggled, this,
            [this](bool months) { months ? showMonths() : showBins(); });

    QPushButton* printButton = button(QStringLiteral("Print"), "cmdPrint");
    QPushButton* close = button(QStringLiteral("Close"), "cmdClose");
    connect(printButton, &QPushButton::clicked, this, &frmBinResultsGraph::print);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_byMonth);
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // The menu's Print Window and Close call the same print and accept as the buttons.
    layout->setMenuBar(fileMenu(
        this, [this] { print(); }, [this] { accept(); }));
    layout->addWidget(m_chart, 1);
    layout->addWidget(summary);
    layout->addLayout(buttons);
}

void frmBinResultsGraph::fill()
{
    m_byMonth->setVisible(binState().hourly.has_value());
    // Unchecking emits toggled only if the box was checked, which draws the bins once already;
    // showBins is called anyway so that a fill where nothing toggles still draws a chart.
    m_byMonth->setChecked(false);
    showBins();
}

namespace {

// Puts a new chart into the view; the view gives up its previous chart without
// deleting it.
void replaceChart(QChartView* view, QChart* chart)
{
    QChart* previous = view->chart();
    view->setChart(chart);
    delete previous;
}

} // namespace

void frmBinResultsGraph::showMonths()
{
    const BinState& bins = binState();
    // With no hourly part there is nothing to plot by month, so the chart shown stays as it is.
    if (!bins.hourly) {
        return;
    }
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Energy Savings by Month, Hour by Hour - ") +
                    QString::fromStdString(bins.cityName));
    auto* energy = new QBarSet(QStringLiteral("Energy Saving (kWh)"));
    const QStringList months{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                             QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                             QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                             QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // Months are read from slots 1 to 12, so slot 1 becomes Jan, the first category; slot 0 is not
    // drawn.
    for (size_t month = 1; month <= 12; ++month) {
        *energy << bins.hourly->monthEnergySaving_kWh.at(month);
    }
    auto* bars = new QBarSeries;
    bars->append(energy);
    chart->addSeries(bars);
    auto* monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    chart->addAxis(monthAxis, Qt::AlignBottom);
    auto* energyAxis = new QValueAxis;
    energyAxis->setTitleText(QStringLiteral("Energy saving (kWh per month)"));
    energyAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(energyAxis, Qt::AlignLeft);
    bars->attachAxis(monthAxis);
    bars->attachAxis(energyAxis);
    // Only the bottom is pinned at zero; applyNiceNumbers then rounds the range to tidy ticks.
    energyAxis->setMin(0);
    energyAxis->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    replaceChart(m_chart, chart);
}

void frmBinResultsGraph::showBins()
{
    const BinState& bins = binState();
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Energy and Cost Savings by Bin - ") +
                    QString::fromStdString(bins.cityName));

    auto* energy = new QBarSet(QStringLiteral("Energy Saving (kWh)"));
    auto* money = new QLineSeries;
    money->setName(QString::fromStdString(bins.savingCaption));
    money->setPointsVisible(true);
    QStringList binNames;
    for (size_t bin = 1; bin <= 10; ++bin) {
        *energy << shortest(bins.energySaving_kWh.at(bin)).toDouble();
        // Point n - 1 puts bin n's money at the middle of its bar, as the category axis counts
        // from 0.
        money->append(static_cast<double>(bin - 1), shortest(bins.moneySaving.at(bin)).toDouble());
        binNames << QStringLiteral("Bin %1").arg(bin);
        // The same loop refreshes each bin's Bin Summary label, so the summary follows every
        // redraw of the bin chart.
        m_summary.at(bin)->setText(binSummaryLine(static_cast<int>(bin)));
    }
    auto* bars = new QBarSeries;
    bars->append(energy);
    chart->addSeries(bars);
    chart->addSeries(money);

    auto* binAxis = new QBarCategoryAxis;
    binAxis->append(binNames);
    chart->addAxis(binAxis, Qt::AlignBottom);
    auto* energyAxis = new QValueAxis;
    energyAxis->setTitleText(QStringLiteral("Energy saving (kWh per year)"));
    energyAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(energyAxis, Qt::AlignLeft);
    auto* moneyAxis = new QValueAxis;
    // The money axis takes its title from the record's saving caption, the same text as the line's
    // legend entry.
    moneyAxis->setTitleText(QString::fromStdString(bins.savingCaption) + QStringLiteral(" per year"));
    moneyAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(moneyAxis, Qt::AlignRight);
    bars->attachAxis(binAxis);
    bars->attachAxis(energyAxis);
    money->attachAxis(binAxis);
    money->attachAxis(moneyAxis);
    // Both axes start at zero, so a bin that saves nothing sits on the base line.
    energyAxis->setMin(0);
    moneyAxis->setMin(0);
    energyAxis->applyNiceNumbers();
    moneyAxis->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The previous chart, bins or months, is deleted once the new one is in the view.
    replaceChart(m_chart, chart);
}

void frmBinResultsGraph::print()
{
    if (!printImage(this)) {
        reportPrintFailure(this, QString(), QStringLiteral("The form can't be printed."), false);
    }
}

} // namespace vexa::binwindows
