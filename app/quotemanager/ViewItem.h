#pragma once

#include <QDialog>

namespace vexa {
class Item;
}

namespace vexa::app {

// The view window: every stored value of one item, on three tabs.
class ViewItem : public QDialog {
    Q_OBJECT
public:
    explicit ViewItem(const Item& item, QWidget* parent = nullptr);
};

} // namespace vexa::app
