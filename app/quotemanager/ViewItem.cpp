/*
 * Builds a read-only dialog of an item's values from the rows that viewRows gives, placing each
 * row on a tab page by its tab name. The grid of a tab is made when its first row arrives, so the
 * tabs appear in the order their first rows come. Each row adds a caption and a value label,
 * preceded by a bold heading whenever the section changes.
 */
#include "app/quotemanager/ViewItem.h"

#include "app/quotemanager/ViewItemRows.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vexa::app {

ViewItem::ViewItem(const Item& item, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ViewItem"));
    setWindowTitle(viewCaption(item));
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setUsesScrollButtons(false); // all three tabs always in sight
    layout->addWidget(tabs);

    QMap<QString, QGridLayout*> grids;
    QString lastSection;
    int valueNumber = 0;
    for (const ViewRow& row : viewRows(item)) {
        // A tab's page and grid are made the first time its name appears.
        QGridLayout* grid = grids.value(row.tab);
        if (grid == nullptr) {
            auto* page = new QWidget;
            grid = new QGridLayout(page);
            grid->setColumnStretch(1, 1);
            tabs->addTab(page, row.tab);
            grids.insert(row.tab, grid);
        }
        // A heading is added whenever the section differs from the previous row's, comparing
        // across tabs as well, and it spans both columns.
        if (row.section != lastSection) {
            auto* heading = new QLabel(row.section);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            grid->addWidget(heading, grid->rowCount(), 0, 1, 2);
            lastSection = row.section;
        }
        const int line = grid->rowCount();
        grid->addWidget(new QLabel(row.caption), line, 0);
        auto* value = new QLabel(row.value);
        // Value labels are numbered in row order across all tabs, e.g. lblValue1, lblValue2.
        value->setObjectName(QStringLiteral("lblValue%1").arg(++valueNumber));
        grid->addWidget(value, line, 1);
    }
    for (QGridLayout* grid : grids) {
        // An empty stretching row after the last row keeps the rows at the top of each page.
        grid->setRowStretch(grid->rowCount(), 1);
    }
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace vexa::app
