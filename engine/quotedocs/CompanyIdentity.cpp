/*
 * Holds the built-in maker record and turns any CompanyIdentity into printed lines for two
 * layouts. defaultCompanyIdentity hands out a single function-local static. companyAddressBlock
 * and letterheadLines only read the record they are given, keep no state, and return a fresh list
 * on each call.
 */
#include "engine/quotedocs/CompanyIdentity.h"

#include <utility>

namespace vexa::quotedocs {

const CompanyIdentity& defaultCompanyIdentity()
{
    // Built once, on the first call; every caller gets a reference to this same object for the
    // rest of the run.
    static const CompanyIdentity company{
        "Ardel Vexa Ltd",
        {"Unit 4, Riverside Works", "Hebden Road", "Halifax HX1 4QT", "United Kingdom"},
        "+44 (0)1422 300 400",
        "+44 (0)1422 300 401",
        "sales@ardelvexa.co.uk",
        "www.ardelvexa.co.uk"};
    return company;
}

std::vector<std::string> companyAddressBlock(const CompanyIdentity& company)
{
    std::vector<std::string> lines{company.name};
    // At most four address lines: the summary's page holds no more.
    constexpr size_t kMostAddressLines = 4;
    // With six address lines, the fifth and sixth are each appended, after a space, to the fourth
    // line, so the block keeps four address lines.
    for (size_t i = 0; i < company.address.size(); ++i) {
        if (i < kMostAddressLines) {
            lines.push_back(company.address[i]);
        } else {
            lines.back() += " " + company.address[i];
        }
    }
    // The blank separator is added even when every contact detail is empty, so the block then ends
    // on a blank line.
    lines.emplace_back();
    const std::pair<const char*, const std::string*> details[] = {{"Tel: ", &company.telephone},
                                                                  {"Fax: ", &company.fax},
                                                                  {"E-mail: ", &company.email},
                                                                  {"Web: ", &company.web}};
    for (const auto& [label, value] : details) {
        if (!value->empty()) {
            lines.push_back(label + *value);
        }
    }
    return lines;
}

std::vector<std::string> letterheadLines(const CompanyIdentity& company)
{
    std::vector<std::string> lines{company.name};
    lines.insert(lines.end(), company.address.begin(), company.address.end());
    // Unlike companyAddressBlock, this leaves out fax and web and does not cap the address at four
    // lines.
    if (!company.telephone.empty()) {
        lines.push_back("Tel " + company.telephone);
    }
    if (!company.email.empty()) {
        lines.push_back(company.email);
    }
    return lines;
}

} // namespace vexa::quotedocs
