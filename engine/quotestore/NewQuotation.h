#pragma once

#include "engine/quotestore/ConnectionDefinition.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

// Raising a quotation without an outside order system: on a store that owns its
// order tables the store writes the order record itself.
namespace vexa::store {

// True when new quotations may be raised here: always on the embedded SQLite
// store; on a server only when the setting Orders/Owned is true (otherwise the
// order system owns the orders and raises them).
bool ordersOwned(const ConnectionDefinition& definition);

// One company of the new order, in contact slot order. A known company is named
// by its account number; a company typed new (no account) is found in the
// directory by its name, in any letter case, or added to it. A contact the
// company does not know yet is added to its contacts.
struct OrderParty {
    QString account;
    QString company;
    QString contact;
};

struct NewQuotationRequest {
    QString project;
    std::vector<OrderParty> parties; // at most 14
    QString username;                // empty: the default user name
};

struct NewQuotation {
    int32_t uniqueKey = 0;
    int32_t quoteNumber = 0;
    QStringList addedAccounts; // companies added to the directory
};

// The directory's companies (account, company, main contact), by company name.
std::vector<OrderParty> directoryCompanies(const ConnectionDefinition& definition);

// Writes the order record (next order key and next quote number, project, date
// raised, contacts) and the quotation's header, in one transaction. StoreError
// when the store does not own its orders, the project is empty, a party names an
// unknown account or has neither account nor company, or there are more than 14.
NewQuotation createQuotation(const ConnectionDefinition& definition, const NewQuotationRequest& request,
                             const QDate& today = QDate::currentDate());

} // namespace vexa::store
