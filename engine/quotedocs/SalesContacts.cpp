/*
 * Holds the built-in list of sales contacts and picks the contact for a user name, falling back to
 * the list's last entry. It also turns a contact into the bookmark texts of the Dubai letter.
 */
#include "engine/quotedocs/SalesContacts.h"

namespace vexa::quotedocs {

const std::vector<SalesContact>& defaultSalesContacts()
{
    // A function-local static, built on first call and shared by all later callers; the last entry
    // is the fallback of salesContactFor.
    static const std::vector<SalesContact> contacts = {
        {"Rashid Hamdan", "Rashid Hamdan", "Sales Manager, Middle East", "r.hamdan@ardelvexa.ae",
         "+971 50 412 7730"},
        {"Priya Menon", "Priya Menon", "Sales Engineer", "p.menon@ardelvexa.ae", "+971 55 208 1964"},
        // The user name a quotation gets when the settings list no users.
        {"Sales Office", "Sales Office", "", "sales@ardelvexa.ae", ""},
    };
    return contacts;
}

SalesContact salesContactFor(const std::vector<SalesContact>& contacts, std::string_view userName)
{
    // An empty list is replaced by the defaults, so list.back() below always has an element.
    const std::vector<SalesContact>& list = contacts.empty() ? defaultSalesContacts() : contacts;
    for (const SalesContact& contact : list) {
        if (contact.userName == userName) {
            return contact;
        }
    }
    // Unknown or empty user names get the last contact rather than an error.
    return list.back();
}

std::vector<Bookmark> contactBookmarks(const SalesContact& contact)
{
    // Title and Mobile may be empty and are then written as empty bookmark texts; only Email gets
    // a prefix.
    return {{"Name", contact.displayName},
            {"Title", contact.jobTitle},
            {"Email", "Email: " + contact.email},
            {"Mobile", contact.mobile}};
}

} // namespace vexa::quotedocs
