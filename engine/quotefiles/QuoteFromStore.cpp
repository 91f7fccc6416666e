/*
 * Turns a stored quotation into the plain input of the quotation document. It copies the items,
 * computes the price totals from them and resolves the addressee from the chosen company and
 * contact positions. It also picks the signing sales contact, and any addressee choice outside the
 * order's companies throws CustomerChoiceError with the list of valid positions.
 */
#include "engine/quotefiles/QuoteFromStore.h"

#include "engine/quotedocs/ItemBookmarks.h"
#include "engine/quotedocs/QuotationTotals.h"
#include "engine/quotedocs/SalesContacts.h"
#include "engine/quotefiles/CompanySettings.h"
#include "engine/quotestore/Customer.h"
#include "engine/quotestore/Item.h"
#include "engine/quotestore/Items.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/SalesContactSettings.h"

#include <algorithm>

namespace vexa::quotefiles {

std::vector<Item> quoteItems(const Items& items)
{
    std::vector<Item> result;
    result.reserve(static_cast<size_t>(items.Count()));
    // Items are addressed from position 1 up to Count, and each one is copied into the result.
    for (int32_t position = 1; position <= items.Count(); ++position) {
        result.push_back(*items.Item(position));
    }
    return result;
}

std::vector<std::string> addressLines(const std::string& address1, const std::string& address2,
                                      const std::string& address3, const std::string& city,
                                      const std::string& county, const std::string& postCode)
{
    std::vector<std::string> lines;
    // Each part is trimmed and blank parts are skipped, so missing address lines leave no gaps.
    for (const std::string* line : {&address1, &address2, &address3, &city, &county, &postCode}) {
        std::string text = quotedocs::trimmed(*line);
        if (!text.empty()) {
            lines.push_back(std::move(text));
        }
    }
    return lines;
}

std::array<std::string, 4> letterAddressLines(const std::vector<std::string>& lines)
{
    std::array<std::string, 4> letter;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines past the fourth all go onto the fourth, joined by spaces: six lines a to f give
        // {a, b, c, "d e f"}.
        std::string& line = letter[std::min(i, letter.size() - 1)];
        line += line.empty() ? lines[i] : " " + lines[i];
    }
    return letter;
}

namespace {

// "0 Qatar Cool Engineering (Hamad Al Thani)", one line per position.
std::string positionsText(const Customer& customer)
{
    // Positions in the listing count from 0, as CustomerChoice positions do.
    if (customer.GetCustomerCount() == 0) {
        return "The order names no company.";
    }
    std::string text = "The order's companies and their contacts by position:";
    for (int32_t i = 0; i < customer.GetCustomerCount(); ++i) {
        text += "\n" + std::to_string(i) + " " + customer.GetCustomers()[static_cast<size_t>(i)] + " (" +
                customer.GetContact()[static_cast<size_t>(i)] + ")";
    }
    return text;
}

void checkPosition(const Customer& customer, int position, const char* what)
{
    // Negative positions are refused here as well, before they are cast to size_t.
    if (position < 0 || position >= customer.GetCustomerCount()) {
        throw CustomerChoiceError("The order has no " + std::string(what) + " at position " +
                                  std::to_string(position) + ". " + positionsText(customer));
    }
}

} // namespace

quotedocs::QuoteHeader addressee(Quotation& quotation, const CustomerChoice& choice)
{
    using quotedocs::trimmed;
    quotedocs::QuoteHeader h;
    Customer customer(quotation.definition());
    customer.GetCustomer(quotation.QuoteNumber(), quotation.UniqueKey());
    // The default choice is company 0 with contact -1, meaning that company's own contact.
    const bool defaultChoice = choice.company == 0 && choice.contact == -1;
    if (defaultChoice && customer.GetCustomerCount() == 0) {
        // The default choice on an order without companies gives a blank addressee rather than an
        // error; any other choice still reaches checkPosition and throws.
        return h;
    }
    checkPosition(customer, choice.company, "company");
    if (choice.contact != -1) {
        checkPosition(customer, choice.contact, "contact");
    }
    const auto company = static_cast<size_t>(choice.company);
    const std::string account = customer.GetAccount()[company];
    customer.GetNewCompany(account);
    // Contact -1 takes the company's listed contact and its main-contact details; otherwise the
    // contact at that position is looked up under the company's account.
    if (choice.contact == -1) {
        customer.setGetNewContact(customer.GetContact()[company]);
        customer.GetMainContact(account);
    } else {
        const std::string& name = customer.GetContact()[static_cast<size_t>(choice.contact)];
        customer.setGetNewContact(name);
        customer.GetCurrentContacts(name, account);
    }
    h.companyName = trimmed(customer.GetCustomers()[company]);
    h.contactName = trimmed(customer.GetNewContact());
    h.telephone = trimmed(customer.GetTelephone());
    h.fax = trimmed(customer.GetFax());
    const std::array<std::string, 4> lines = letterAddressLines(
        addressLines(customer.GetAddress_1(), customer.GetAddress_2(), customer.GetAddress_3(),
                     customer.GetCity(), customer.GetCounty(), customer.GetPostCode()));
    std::copy(lines.begin(), lines.end(), std::begin(h.addressLines));
    return h;
}

quotedocs::QuoteDocumentInput quoteDocumentInput(Quotation& quotation, quotedocs::QuoteType type,
                                                 const std::string& userName, const CustomerChoice& choice)
{
    using quotedocs::trimmed;
    quotedocs::QuoteDocumentInput input;
    input.type = type;
    input.header = addressee(quotation, choice);
    input.items = quoteItems(quotation.Items());
    // Totals are computed after the items are copied, because they are derived from those items
    // and not read from stored totals.
    input.prices = quotedocs::quotationTotals(input.items, quotation.Discount(), quotation.Freight(),
                                              quotation.Installation());
    input.company = companyIdentity();
    // An empty userName falls back to the quotation's own user; an unmatched name gets the last
    // contact of the list.
    input.contact = quotedocs::salesContactFor(store::salesContacts(),
                                               trimmed(userName.empty() ? quotation.Username() : userName));

    quotedocs::QuoteHeader& h = input.header;
    // Set after addressee because its early return leaves these fields at their defaults; revision
    // stays empty, so this is the document of the live quotation.
    h.quoteNumber = quotation.QuoteNumber();
    h.projectRef = trimmed(quotation.ProjectRef());
    h.deliveryWeek = trimmed(quotation.DeliveryWeek());
    return input;
}

} // namespace vexa::quotefiles
