#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

// vexa quote revise and revisions: issuing a revision of a quotation and listing
// them, on the store of the settings group "Database" and the ARDELVEXA_DB_* /
// ARDELVEXA_DATA_DIR environment. Exit status 0 on success, 1 when the store fails
// or refuses (the message on standard error).
namespace vexa::cli {

class RevisionCommands {
public:
    // Adds the two commands to "vexa quote".
    explicit RevisionCommands(CLI::App& quote);

    // True when one of the two was given.
    bool parsed() const;
    int run(std::ostream& out, std::ostream& err) const;

private:
    CLI::App* m_revise;
    CLI::App* m_revisions;
    int m_key = 0;
    bool m_json = false;
};

} // namespace vexa::cli
