/*
 * Lists the selected city's ten bins, with dry bulb, wet bulb, humidity and hours per bin, written
 * by fill from binState. From here the user opens the weather chart, or chooses Use Selected Bin
 * Data, which shows the payback window and then ends this dialog as accepted. Print sends the
 * window's image to the printer and reports a failure in a message box.
 */
#include "engine/bindata/ui/frmSelectBinData.h"

#include "engine/bindata/ui/BinText.h"
#include "engine/bindata/ui/BinWindowParts.h"
#include "engine/bindata/ui/frmBinDataGraph.h"
#include "engine/bindata/ui/frmBinPayback.h"
#include "engine/state/BinState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexa::binwindows {

frmSelectBinData::frmSelectBinData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectBinData"));
    prepareWindow(this, QStringLiteral("Select Bin Data"), false);

    m_city = new QLabel;
    m_city->setObjectName(QStringLiteral("lblCity"));
    m_city->setFrameShape(QFrame::Box);
    m_city->setAlignment(Qt::AlignCenter);
    QFont bold = m_city->font();
    bold.setBold(true);
    m_city->setFont(bold);

    auto* grid = new QGridLayout;
    const QStringList heads{QStringLiteral("DB (\u00b0C)"), QStringLiteral("WB (\u00b0C)"),
                            QStringLiteral("RH (%)"), QStringLiteral("Hours")};
    const QStringList names{QStringLiteral("txtBinDB"), QStringLiteral("txtBinWB"),
                            QStringLiteral("txtBinRH"), QStringLiteral("txtBinHours")};
    for (int column = 0; column < 4; ++column) {
        // Headings sit in grid row 0 from column 1; column 0 holds the Bin labels.
        grid->addWidget(new QLabel(heads.at(column)), 0, column + 1, Qt::AlignCenter);
    }
    for (int bin = 1; bin <= 10; ++bin) {
        grid->addWidget(new QLabel(QStringLiteral("Bin %1").arg(bin)), bin, 0);
        for (int column = 0; column < 4; ++column) {
            QLineEdit* box = lockedBox(names.at(column) + QString::number(bin));
            // Row 0 of m_bins stays null; each row holds its boxes in the DB, WB, RH, hours order
            // that showBinWeather writes.
            m_bins.at(static_cast<size_t>(bin)).at(static_cast<size_t>(column)) = box;
            grid->addWidget(box, bin, column + 1);
        }
    }

    QPushButton* graphically = button(QStringLiteral("Graphically"), "cmdGraphically");
    // The title bar has no close box; this button is the one that ends the dialog as accepted.
    QPushButton* use = button(QStringLiteral("Use Selected Bin Data"), "cmdUseBinData");
    QPushButton* printButton = button(QStringLiteral("Print"), "cmdPrint");
    connect(graphically, &QPushButton::clicked, this, &frmSelectBinData::showGraphically);
    connect(use, &QPushButton::clicked, this, &frmSelectBinData::useSelectedBinData);
    connect(printButton, &QPushButton::clicked, this, &frmSelectBinData::print);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(graphically);
    buttons->addWidget(use);
    buttons->addWidget(printButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_city);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void frmSelectBinData::fill()
{
    const BinState& bins = binState();
    for (size_t bin = 1; bin <= 10; ++bin) {
        auto& row = m_bins.at(bin);
        showBinWeather(bin, row.data());
    }
    m_city->setText(QString::fromStdString(bins.cityName));
}

void frmSelectBinData::useSelectedBinData()
{
    {
        frmBinPayback payback(this);
        payback.fill();
        payback.exec();
    }
    accept();
}

void frmSelectBinData::showGraphically()
{
    // The weather chart opens modally over this table and is destroyed when the call returns.
    frmBinDataGraph graph(this);
    graph.fill();
    graph.exec();
}

// A print button that did nothing would leave the user believing the table had
// gone to the printer; it prints the window like the payback window does.
void frmSelectBinData::print()
{
    if (!printImage(this)) {
        reportPrintFailure(this, QString(), QStringLiteral("The window can't be printed."), false);
    }
}

} // namespace vexa::binwindows
