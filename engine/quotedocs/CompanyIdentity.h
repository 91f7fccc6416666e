#pragma once

#include <string>
#include <vector>

// The company that makes the units and signs the offers: one record for the
// letters, the about box and the printed summary, so that they never name two
// different makers. An office sets its own in the settings (group "Company");
// without them it is the letter's own.
namespace vexa::quotedocs {

struct CompanyIdentity {
    std::string name;
    std::vector<std::string> address; // street to country, one line each
    std::string telephone;            // may be empty
    std::string fax;                  // may be empty
    std::string email;                // may be empty
    std::string web;                  // may be empty
};

// The company the letter has always named: Ardel Vexa Ltd of Halifax.
const CompanyIdentity& defaultCompanyIdentity();

// The maker's block as the about box and the summary print it: the name, the
// address (lines past the fourth written after it), an empty line, then "Tel: ",
// "Fax: ", "E-mail: " and "Web: " lines for the details there are.
std::vector<std::string> companyAddressBlock(const CompanyIdentity& company);

// The letterhead's lines: the name, the address, "Tel " and the e-mail address
// (what there is of them).
std::vector<std::string> letterheadLines(const CompanyIdentity& company);

} // namespace vexa::quotedocs
