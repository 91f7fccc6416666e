/*
 * Holds a quotation's items in memory as (key, item) entries in insertion order, and writes item
 * rows to the store. Add derives each key from the item number and refuses duplicates. Delete and
 * Item find entries by key or by 1-based position through the two indexOf overloads, which throw
 * kInvalidArgument when nothing matches. Save touches only the database, in one transaction per
 * call.
 */
#include "engine/quotestore/Items.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/ItemInsert.h"
#include "engine/quotestore/ItemRow.h"
#include "engine/quotestore/QuoteHistory.h"
#include "engine/quotestore/StoreConnection.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace vexa {

Items::Items(store::ConnectionDefinition definition) : m_definition(std::move(definition))
{
}

void Items::Add(const std::shared_ptr<vexa::Item>& item)
{
    // The key comes from the item number, so an item needs its number before Add;
    // Quotation::addItem calls Save, which assigns it, first.
    item->setID(num::format(item->ItemNo(), "0"));
    const std::string& key = item->ID();
    const bool taken = std::any_of(m_entries.begin(), m_entries.end(),
                                   [&key](const Entry& entry) { return entry.key == key; });
    // Checked before push_back, so a duplicate leaves the entries as they were, though the item's
    // ID has already been rewritten.
    if (taken) {
        throw EngineError("This key is already associated with an element of this collection", kDuplicateKey);
    }
    m_entries.push_back({key, item});
}

int32_t Items::Save(vexa::Item& item, int32_t UK, int32_t QN, bool add)
{
    // Read before anything is written: an item whose handing or refrigerant was
    // never set is refused here, not half way through the row.
    if (add) {
        store::insertOnlyColumns(item, UK, QN);
    }
    store::StoreConnection connection(m_definition, add ? QStringLiteral("Adding an item")
                                                        : QStringLiteral("Saving an item"));
    store::Transaction transaction(connection);
    if (add) {
        // Allocation and insert share this transaction, so the raised item count and the new row
        // are kept or lost together.
        const int32_t number = store::allocateItemNumber(connection, UK, QN);
        item.setItemNo(number);
        store::insertItemRow(connection, item, UK, QN);
        store::recordChange(connection, {UK, QN, number}, QStringLiteral("Added"), QVariant(),
                            QString::fromStdString(item.Mark()));
    } else {
        store::updateItemRow(connection, item, UK, QN);
    }
    transaction.commit();
    // Reached only after a successful commit, so a throw leaves RowVersion as it was; an inserted
    // row starts the object at 0 and an update raises it by one.
    item.setRowVersion(add ? 0 : item.RowVersion() + 1);
    return item.ItemNo();
}

size_t Items::indexOf(const std::string& key) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    if (found == m_entries.end()) {
        throw EngineError("Invalid procedure call or argument", kInvalidArgument);
    }
    return static_cast<size_t>(found - m_entries.begin());
}

size_t Items::indexOf(int32_t position) const
{
    // Positions run from 1 to Count(): with three entries, position 3 gives index 2, and 0 or 4
    // throws.
    if (position < 1 || position > Count()) {
        throw EngineError("Invalid procedure call or argument", kInvalidArgument);
    }
    return static_cast<size_t>(position - 1);
}

void Items::Delete(const std::string& key)
{
    // indexOf throws before erase runs, so an unknown key or position leaves the collection
    // unchanged.
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(indexOf(key)));
}

void Items::Delete(int32_t position)
{
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(indexOf(position)));
}

std::shared_ptr<vexa::Item> Items::Item(const std::string& key) const
{
    return m_entries[indexOf(key)].item;
}

std::shared_ptr<vexa::Item> Items::Item(int32_t position) const
{
    return m_entries[indexOf(position)].item;
}

} // namespace vexa
