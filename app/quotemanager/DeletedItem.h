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

private:
    QListWidget* DeletedItems;
};

} // namespace vexa::app
