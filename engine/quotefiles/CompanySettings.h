#pragma once

#include "engine/quotedocs/CompanyIdentity.h"

// The company of the settings: the letters, the about box and the printed
// summary all name it.
namespace vexa::quotefiles {

// The settings group "Company" with the keys Name, Address (one line per line),
// Telephone, Fax, Email and Web. An office that sets Name sets the whole identity
// (keys left out are empty); without a Name it is the letter's own company.
quotedocs::CompanyIdentity companyIdentity();

} // namespace vexa::quotefiles
