/*
 * Shows the deleted-item numbers with Add and Close buttons and keeps the window wide enough for
 * its title. Add reads the current entry's text, closes the dialog and then passes that text to
 * restore. changeEvent repeats the width check whenever the title is set after construction.
 */
#include "app/quotemanager/DeletedItem.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vexa::app {

DeletedItem::DeletedItem(const std::vector<int32_t>& numbers, std::function<void(const QString&)> restore,
                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DeletedItem"));
    setWindowTitle(QStringLiteral("Deleted Items"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    DeletedItems = new QListWidget;
    DeletedItems->setObjectName(QStringLiteral("DeletedItems"));
    for (const int32_t number : numbers) {
        DeletedItems->addItem(QString::number(number));
    }
    // The first entry starts selected, so Add works without a click; with no numbers there is no
    // current item and restore receives an empty string.
    DeletedItems->setCurrentRow(0);
    layout->addWidget(DeletedItems);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("cmdAdd"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(add);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this, restore = std::move(restore)] {
        const QListWidgetItem* selected = DeletedItems->currentItem();
        const QString text = selected != nullptr ? selected->text() : QString();
        // The dialog closes before restore runs; with WA_DeleteOnClose the deletion is deferred,
        // so the captured callback can still be called.
        QDialog::close();
        restore(text);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    fitTitle();
}

void DeletedItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        fitTitle();
    }
    QDialog::changeEvent(event);
}

void DeletedItem::fitTitle()
{
    // Title bars draw the title about as large as the window's font, often bold,
    // beside the window's icon and its buttons.
    constexpr int kTitleBarFurniture = 150;
    QFont bold = font();
    bold.setBold(true);
    const int room = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarFurniture;
    // The width never goes below the layout's own hint; for example, a title 200 px wide in bold
    // asks for at least 350 px.
    setMinimumWidth(std::max(minimumSizeHint().width(), room));
}

} // namespace vexa::app
