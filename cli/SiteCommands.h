#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

// vexa site import, list, show and remove: the sites imported from hourly weather
// files, on the store of the settings group "Database" and the ARDELVEXA_DB_* /
// ARDELVEXA_DATA_DIR environment. Exit status 0 on success, 1 when the store
// refuses, 2 for a bad weather file or argument or a site that is not there, 3
// when the store fails.
namespace vexa::cli {

class SiteCommands {
public:
    // Adds "vexa site" with its four commands.
    explicit SiteCommands(CLI::App& app);

    bool parsed() const;
    int run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* m_site;
    CLI::App* m_import;
    CLI::App* m_list;
    CLI::App* m_show;
    CLI::App* m_remove;
    std::string m_file;
    std::string m_name;
    bool m_json = false;
};

} // namespace vexa::cli
