#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QListWidget;

namespace vexa::app {

// "Deleted Items": the numbers of a quotation's deleted items; "Add" restores the
// selected one through restore (which gets the list text).
class DeletedItem : public QDialog {
    Q_OBJECT
public:
    DeletedItem(const std::vector<int32_t>& numbers, std::function<void(const QString&)> restore,
                QWidget* parent = nullptr);

protected:
    // The window is made wide enough for its title ("Deleted Items - Quotation
    // 24017"), which the window manager would otherwise cut.
    void changeEvent(QEvent* event) override;

private:
    void fitTitle();

    QListWidget* DeletedItems;
};

} // namespace vexa::app
