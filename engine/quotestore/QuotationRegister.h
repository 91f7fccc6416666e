#pragma once

#include "engine/quotestore/ConnectionDefinition.h"
#include "engine/quotestore/QuotationStatus.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa::store {

// The longest search text: longer than any quote number, project or mark, and
// short enough for every database's pattern matching.
inline constexpr int kMostSearchCharacters = 200;

// What the register lists: every filter left empty lists every quotation.
struct RegisterFilter {
    // Found in the quotation number, the project, the first company or the mark of
    // a live item, in any letter case. Taken literally: quotes, "%", "_" and SQL
    // text match themselves. A longer text than kMostSearchCharacters is refused.
    QString search;
    // The shown status (Expired included).
    std::optional<QuoteStatus> status;
    // The day the quotation was first opened, both ends included; a null date
    // leaves that end open. An order never opened has no such day and passes only
    // when both ends are open.
    QDate raisedFrom;
    QDate raisedTo;
    // The day against which "valid until" is judged.
    QDate today = QDate::currentDate();
};

// One line of the register: a quotation, or an order of the order system whose
// quotation was never opened (opened false: no header yet, so no user name, no
// "opened" day, no items; its status reads Draft). Opening it creates its header
// as the quote manager does.
struct RegisterRow {
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
    QString project;
    QString company;                         // of the order's first contact
    QString engineer;                        // the quotation's user name
    QString orderDate;                       // the order's date as the order system keeps it
    bool opened = true;                      // false for an order whose quotation was never opened
    QDate raised;                            // the day the quotation's header was created (first opened)
    QuoteStatus status = QuoteStatus::Draft; // as shown
    QDate validUntil;
    int32_t liveItems = 0;
    double total = 0.0; // the sum of the live items' total prices
};

// The quotations that pass the filter, newest first: the orders never opened (by
// quotation number, descending), then the quotations by the day first opened and
// quotation number, both descending.
std::vector<RegisterRow> registerRows(const ConnectionDefinition& definition, const RegisterFilter& filter);

// The search text as a LIKE pattern with "\" as its escape: lower case, its "\",
// "%" and "_" escaped, between "%" signs.
QString containsPattern(const QString& text);

} // namespace vexa::store
