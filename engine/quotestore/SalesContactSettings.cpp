/*
 * Keeps the sales contacts in the user's Qt settings as an indexed array, one entry per contact
 * with five text keys. configuredSalesContacts reads and cleans the entries. salesContacts falls
 * back to the built-in list when nothing usable is left. setSalesContacts replaces the whole array
 * with the given list as it is; trimming, dropping and the user-name fallback happen only when it
 * is read back.
 */
#include "engine/quotestore/SalesContactSettings.h"

#include "engine/quotedocs/SalesContacts.h"

#include <QSettings>

namespace vexa::store {

namespace {

std::string text(const QSettings& settings, const char* key)
{
    // A missing key reads as an empty text; surrounding blanks are trimmed, so " Sam " and "Sam"
    // are the same name.
    return settings.value(QLatin1String(key)).toString().trimmed().toStdString();
}

} // namespace

std::vector<quotedocs::SalesContact> salesContacts()
{
    std::vector<quotedocs::SalesContact> contacts = configuredSalesContacts();
    // An array whose every entry lacks a display name counts as empty here too, so the defaults
    // apply then.
    return contacts.empty() ? quotedocs::defaultSalesContacts() : contacts;
}

std::vector<quotedocs::SalesContact> configuredSalesContacts()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    std::vector<quotedocs::SalesContact> contacts;
    // beginReadArray returns the stored size, 0 when the array is absent, and then the loop does
    // not run.
    const int count = settings.beginReadArray(QStringLiteral("Quotation/SalesContacts"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        quotedocs::SalesContact contact{text(settings, "UserName"), text(settings, "DisplayName"),
                                        text(settings, "JobTitle"), text(settings, "Email"),
                                        text(settings, "Mobile")};
        // An entry without a name would sign the letter with nobody; one without a
        // user name is chosen by its display name.
        if (contact.userName.empty()) {
            contact.userName = contact.displayName;
        }
        // Dropped entries leave no gap: the result is compacted, so its indices can differ from
        // the stored ones.
        if (!contact.displayName.empty()) {
            contacts.push_back(std::move(contact));
        }
    }
    settings.endArray();
    return contacts;
}

void setSalesContacts(const std::vector<quotedocs::SalesContact>& contacts)
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    // Clearing first removes stale entries. Writing 2 contacts over 5 stored ones would otherwise
    // leave entries 3 to 5 in the file behind the new size.
    settings.remove(QStringLiteral("Quotation/SalesContacts"));
    settings.beginWriteArray(QStringLiteral("Quotation/SalesContacts"), static_cast<int>(contacts.size()));
    for (int i = 0; i < static_cast<int>(contacts.size()); ++i) {
        const quotedocs::SalesContact& c = contacts[static_cast<size_t>(i)];
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("UserName"), QString::fromStdString(c.userName));
        settings.setValue(QStringLiteral("DisplayName"), QString::fromStdString(c.displayName));
        settings.setValue(QStringLiteral("JobTitle"), QString::fromStdString(c.jobTitle));
        settings.setValue(QStringLiteral("Email"), QString::fromStdString(c.email));
        settings.setValue(QStringLiteral("Mobile"), QString::fromStdString(c.mobile));
    }
    settings.endArray();
}

} // namespace vexa::store
