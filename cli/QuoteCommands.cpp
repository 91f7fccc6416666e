/*
 * Runs the store commands: setting up or filling the quotation store, printing one order's
 * quotation as JSON, and adding a calculated item to it. Each command makes its core application
 * through coreApplication(), and an EngineError from the store becomes an exit status through
 * reportFailure. Adding an item follows a fixed order: the Item object is read and checked, then
 * the key and the mark, then the job is calculated with runJob. Only a successful calculation
 * opens the store to build and save the item, so a refused job never reaches it.
 */
#include "cli/QuoteCommands.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "cli/ItemJson.h"
#include "cli/JobRunner.h"
#include "cli/JobSites.h"
#include "engine/common/StoreError.h"
#include "engine/quotestore/Customer.h"
#include "engine/quotestore/DemoData.h"
#include "engine/quotestore/ItemFromEngine.h"
#include "engine/quotestore/ItemQuantity.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/StoreRoles.h"
#include "engine/quotestore/TextLimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>

namespace vexa::cli {

namespace {

// Copies the header fields under their accessor names, so the JSON keys match the quotation's own
// interface.
Json headerJson(const Quotation& quotation)
{
    return Json{
        {"UniqueKey", quotation.UniqueKey()},         {"QuoteNumber", quotation.QuoteNumber()},
        {"ProjectRef", quotation.ProjectRef()},       {"DateQuoteRaised", quotation.DateQuoteRaised()},
        {"NumberOfItems", quotation.NumberOfItems()}, {"Username", quotation.Username()},
        {"Discount", quotation.Discount()},           {"Freight", quotation.Freight()},
        {"Installation", quotation.Installation()},   {"QuotationNote", quotation.QuotationNote()},
        {"DeliveryWeek", quotation.DeliveryWeek()}};
}

// The order's companies with their contacts, and the details of the first one as
// the quote manager shows it when the quotation opens.
Json customerJson(const Quotation& quotation)
{
    // The customers are read with the quotation's connection definition and keyed by its quote
    // number and unique key.
    Customer customer(quotation.definition());
    customer.GetCustomer(quotation.QuoteNumber(), quotation.UniqueKey());
    Json companies = Json::array();
    // GetCustomers, GetAccount and GetContact are read as parallel lists, one entry per company,
    // up to GetCustomerCount.
    for (int32_t index = 0; index < customer.GetCustomerCount(); ++index) {
        companies.push_back(Json{{"Company", customer.GetCustomers()[index]},
                                 {"Account", customer.GetAccount()[index]},
                                 {"Contact", customer.GetContact()[index]}});
    }
    Json result{{"GetCustomerCount", customer.GetCustomerCount()}, {"Companies", companies}};
    // The shown details are filled only when there is at least one company, because the first
    // account and contact are indexed. GetNewCompany runs first, then the contact is set, then
    // GetMainContact; these fill the fields read below.
    if (customer.GetCustomerCount() > 0) {
        customer.GetNewCompany(customer.GetAccount()[0]);
        customer.setGetNewContact(customer.GetContact()[0]);
        customer.GetMainContact(customer.GetAccount()[0]);
        result["Shown"] = Json{{"Company", customer.company()},        {"Contact", customer.GetNewContact()},
                               {"Address_1", customer.GetAddress_1()}, {"Address_2", customer.GetAddress_2()},
                               {"Address_3", customer.GetAddress_3()}, {"City", customer.GetCity()},
                               {"County", customer.GetCounty()},       {"PostCode", customer.GetPostCode()},
                               {"Telephone", customer.GetTelephone()}, {"Fax", customer.GetFax()}};
    }
    return result;
}

} // namespace

int runDb(const std::string& action, bool roles, std::ostream& out, std::ostream& err)
{
    // The application is made first and held until the command returns.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    // --roles is checked before any store call, so "db demo --roles" changes nothing and exits
    // with status 2.
    if (roles && action != "init") {
        err << "vexa: --roles goes with db init\n";
        return 2;
    }
    try {
        if (roles) {
            const store::StoreRoleNames names = store::createStoreRoles(definition);
            out << "vexa: the quotation store is ready in " << definition.describe().toStdString()
                << "\n  owner: " << names.owner.toStdString()
                << "\n  engineers: " << names.engineer.toStdString()
                << "\n  read only: " << names.reader.toStdString()
                << "\ngive each person a login in one of them, for example:\n  CREATE ROLE alice LOGIN "
                   "PASSWORD "
                   "'...' IN ROLE "
                << names.engineer.toStdString() << ";\n";
        } else if (action == "init") {
            store::initialiseStore(definition);
            out << "vexa: the quotation store is ready in " << definition.describe().toStdString() << "\n";
        } else {
            store::loadDemoData(definition);
            out << "vexa: demo orders and customers are in " << definition.describe().toStdString()
                << "; try: vexa quote show " << store::kDemoOrderKey << "\n";
        }
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

int runQuoteShow(int32_t key, std::ostream& out, std::ostream& err)
{
    // The key is checked before the application is made, so a bad key never reaches the store.
    if (!isOrderKey(key, err)) {
        return kExitBadInput;
    }
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    try {
        Quotation quotation;
        quotation.setUniqueKey(key);
        quotation.loadLiveItems();
        Json items = Json::array();
        for (const auto& entry : quotation.Items()) {
            items.push_back(itemJson(*entry.item));
        }
        const Json result{
            {"Quotation", headerJson(quotation)}, {"Customer", customerJson(quotation)}, {"Items", items}};
        out << result.dump(2) << "\n";
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

int runQuoteAdd(int32_t key, const Json& job, std::ostream& out, std::ostream& err)
{
    // A job without an Item object is refused before anything else is read, and the message shows
    // the expected shape.
    if (!job.is_object() || !job.contains("Item") || !job.at("Item").is_object()) {
        err << "vexa: the job has no \"Item\" object (\"Item\": {\"Mark\": \"AHU-1\", \"Qty\": 1})\n";
        return 2;
    }
    std::string mark;
    // Qty defaults to 1, and Mark to empty text, when Item leaves them out.
    int32_t qty = 1;
    try {
        for (const auto& [name, value] : job.at("Item").items()) {
            if (name == "Mark") {
                if (!value.is_string()) {
                    err << "vexa: Item.Mark: " << value.dump()
                        << " is refused: a mark is a text (\"AHU-1\")\n";
                    return 2;
                }
                mark = value.get<std::string>();
            } else if (name == "Qty") {
                // A whole number of units, 1 to 32767: "--" or -2 would lower the
                // quotation's total.
                const std::optional<int32_t> units =
                    value.is_number_integer() ? store::quantityFromText(std::to_string(value.get<int64_t>()))
                    : value.is_string()       ? store::quantityFromText(value.get<std::string>())
                                              : std::nullopt;
                // A JSON integer is turned into text, so 3 and "3" pass the same quantityFromText
                // rule. A fraction, a boolean or null gives no quantity and is refused.
                if (!units) {
                    err << "vexa: Item.Qty: " << value.dump() << " is refused. " << store::kQuantityRule
                        << "\n";
                    return 2;
                }
                qty = *units;
            } else {
                // Any other key of Item is refused, so a misspelled key cannot pass unseen.
                err << "vexa: Item." << name << ": no such property (expected \"Mark\" or \"Qty\")\n";
                return 2;
            }
        }
    } catch (const std::exception& e) {
        // An exception thrown while reading Item is reported with its message and status 2.
        err << "vexa: Item: " << e.what() << "\n";
        return 2;
    }
    // The key is checked only after Item, so a bad Item is reported first.
    if (!isOrderKey(key, err)) {
        return kExitBadInput;
    }
    for (const unsigned char c : mark) {
        // Control characters other than tab, line feed and carriage return are refused, and so is
        // DEL; byte 0x07 is reported as U+0007. Bytes from 0x80 up pass.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
            err << "vexa: Item.Mark: the mark holds the control character U+" << code
                << ", which the store does not keep\n";
            return kExitBadInput;
        }
    }

    // Before the calculation: the store would refuse the item after it.
    const auto characters =
        std::count_if(mark.begin(), mark.end(), [](const unsigned char c) { return (c & 0xC0) != 0x80; });
    // Characters are counted as the bytes that are not UTF-8 continuation bytes (top bits 10):
    // "Café", five bytes, counts as four.
    if (characters > store::kMostMarkCharacters) {
        err << "vexa: Item.Mark: the mark has " << characters << " characters; at most "
            << store::kMostMarkCharacters << " are kept (what a quotation document prints)\n";
        return kExitBadInput;
    }

    // The calculation gets a copy of the job without Item, plus an empty Cost object when the job
    // has none.
    Json calculation = job;
    calculation.erase("Item");
    if (!calculation.contains("Cost")) {
        calculation["Cost"] = Json::object();
    }
    const JobSites sites(calculation);
    JobOutcome outcome = runJob(calculation);
    for (const std::string& problem : outcome.inputProblems) {
        err << "vexa: " << problem << "\n";
    }
    // Every input problem is printed before the status 2 return, so they are all reported at once.
    if (!outcome.inputProblems.empty()) {
        return 2;
    }
    if (outcome.result.contains("error")) {
        // What vexa calc prints as the job's result, in words: where and why.
        const Json& error = outcome.result["error"];
        const std::string at = error.value("at", std::string());
        const std::string description =
            error.value("description", std::string("the calculation was refused"));
        // The place is prefixed unless it is empty or the description already starts with it: at
        // "Fan" with "speed too high" prints "Fan: speed too high".
        err << "vexa: " << (at.empty() || description.starts_with(at) ? description : at + ": " + description)
            << "\n";
        // A refused calculation exits with status 1, and nothing is saved.
        return 1;
    }

    // The application is made only here, after the calculation succeeded and right before the
    // store is used.
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    try {
        // Whether the job has a Bin entry is passed on to itemFromEngine.
        auto item = std::make_shared<Item>(store::itemFromEngine(mark, qty, calculation.contains("Bin")));
        Quotation quotation;
        quotation.setUniqueKey(key);
        out << quotation.addItem(item) << "\n";
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

} // namespace vexa::cli
