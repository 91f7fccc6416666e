#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

// A quotation's items in memory, in the order they were added, each under a text
// key; and the one writer of item rows. Add and Save are independent: Add only
// changes the collection, Save only the database.
class Items {
public:
    // The collection errors of the item list, as a scripting runtime numbers them.
    static constexpr int32_t kInvalidArgument = 5;
    static constexpr int32_t kDuplicateKey = 457;

    explicit Items(store::ConnectionDefinition definition);

    // Keys the item by its ID, first setting the ID to ItemNo written as a whole
    // number (which takes effect only when the ID was never set). Throws
    // EngineError kDuplicateKey when the key is taken; the collection is unchanged.
    void Add(const std::shared_ptr<vexa::Item>& item);

    // Writes the item's row of quotation (UK, QN). With add, allocates the next item
    // number and inserts the row in one transaction: NoOfItems of the header is
    // raised atomically and the item gets the new number as ItemNo, so two programs
    // adding to one quotation never share a number. Refuses the 32768th item.
    // Without add, updates the row (UK, QN, ItemNo), leaving the insert-only
    // columns as they are. Throws StoreError; nothing is written then.
    // Returns the item's number.
    int32_t Save(vexa::Item& item, int32_t UK, int32_t QN, bool add);

    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }

    // Removes / returns an entry by key or by 1-based position. Throws EngineError
    // kInvalidArgument when it is not there.
    void Delete(const std::string& key);
    void Delete(int32_t position);
    std::shared_ptr<vexa::Item> Item(const std::string& key) const;
    std::shared_ptr<vexa::Item> Item(int32_t position) const;

    // Iteration in insertion order.
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<vexa::Item> item;
    };
    size_t indexOf(const std::string& key) const;
    size_t indexOf(int32_t position) const;

    store::ConnectionDefinition m_definition;
    std::vector<Entry> m_entries;
};

} // namespace vexa
