#pragma once

#include <QString>

#include <vector>

namespace vexa {
class Item;
}

namespace vexa::app {

// One caption and value of the view window, with its section and tab.
struct ViewRow {
    QString tab;
    QString section;
    QString caption;
    QString value;
};

// Every row the view window shows for an item, in order.
std::vector<ViewRow> viewRows(const Item& item);

// "Item Number: 3 Reference: AHU 1"
QString viewCaption(const Item& item);

} // namespace vexa::app
