#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// vexa quote list, new, status and copy: the quotation register, new quotations,
// status and copies, on the store of the settings group "Database" and the
// ARDELVEXA_DB_* / ARDELVEXA_DATA_DIR environment. Exit status 0 on success, 1
// when the store fails or refuses (the message on standard error), 2 for bad input.
namespace vexa::cli {

class RegisterCommands {
public:
    // Adds the four commands to "vexa quote".
    explicit RegisterCommands(CLI::App& quote);

    // True when one of the four was given.
    bool parsed() const;
    int run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* m_list;
    CLI::App* m_new;
    CLI::App* m_status;
    CLI::App* m_copy;
    std::string m_statusFilter;
    std::string m_search;
    bool m_json = false;
    std::string m_project;
    std::string m_company;
    std::string m_contact;
    int m_key = 0;
    std::string m_statusName;
    std::string m_reason;
    int m_fromKey = 0;
    int m_item = 0;
    int m_toKey = 0;
};

} // namespace vexa::cli
