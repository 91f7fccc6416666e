/*
 * Reads the company identity from the application's settings group "Company". A missing or blank
 * Name gives the default identity and ignores every other key. Otherwise each text field is read
 * trimmed, with absent keys left empty.
 */
#include "engine/quotefiles/CompanySettings.h"

#include <QSettings>

namespace vexa::quotefiles {

quotedocs::CompanyIdentity companyIdentity()
{
    QSettings settings(QStringLiteral("ArdelVexa"), QStringLiteral("ArdelVexa"));
    settings.beginGroup(QStringLiteral("Company"));
    // Each value is trimmed, and an absent key reads as an empty string.
    auto text = [&settings](const char* key) {
        return settings.value(QLatin1String(key)).toString().trimmed().toStdString();
    };
    quotedocs::CompanyIdentity company;
    company.name = text("Name");
    if (company.name.empty()) {
        // Returns the default whole, so address and numbers set without a Name are not used.
        return quotedocs::defaultCompanyIdentity();
    }
    // A list (Address=a, b) or one text with a line per line.
    const QVariant address = settings.value(QStringLiteral("Address"));
    // An unquoted comma list in the settings file reads as a string list; any other value is split
    // on newlines.
    const QStringList lines = address.typeId() == QMetaType::QStringList
                                  ? address.toStringList()
                                  : address.toString().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Blank lines are dropped and kept lines are trimmed, so "a\n\n b " gives the two lines
        // "a" and "b".
        if (!line.trimmed().isEmpty()) {
            company.address.push_back(line.trimmed().toStdString());
        }
    }
    company.telephone = text("Telephone");
    company.fax = text("Fax");
    company.email = text("Email");
    company.web = text("Web");
    return company;
}

} // namespace vexa::quotefiles
