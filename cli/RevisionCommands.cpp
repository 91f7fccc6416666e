/*
 * Adds the revise and revisions subcommands to quote and runs the one given. Both bind the same
 * KEY member. run validates the key, then opens the quotation for that key to get its store
 * connection and quote number. It then either issues the next revision and prints its letter, or
 * lists the issued revisions as indented JSON or as text lines. Store errors go through
 * reportFailure.
 */
#include "cli/RevisionCommands.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValues.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/Revisions.h"

#include <CLI/CLI.hpp>
#include <QCoreApplication>

#include <memory>
#include <ostream>

namespace vexa::cli {

namespace {

// This text is appended to the quote footer in the same way as the register help, so both texts
// appear in quote's help.
constexpr const char* kRevisionHelp =
    R"(vexa quote revise KEY freezes the quotation of the order KEY as its next
revision (A, B, ..., Z, AA, ...) and prints the letter: its header and live items
as they are now, kept unchanged whatever is edited later. A Draft quotation
becomes Issued. vexa quote revisions KEY [--json] lists the revisions: letter,
issued at (UTC), by, items, total and the latest document made for it.
vexa quote document KEY --type uk|dubai --revision B makes the document of
revision B from its frozen values, "Quote No. 4017 Rev B".)";

// The fields pass through as they are. An empty document path stays an empty string here, while
// the text listing prints (no document) instead.
Json summaryJson(const store::RevisionSummary& summary)
{
    return Json{{"Revision", summary.letter.toStdString()},
                {"IssuedAt", summary.issuedAt.toStdString()},
                {"IssuedBy", summary.issuedBy.toStdString()},
                {"Items", summary.itemCount},
                {"Total", summary.total},
                {"DocumentPath", summary.documentPath.toStdString()},
                {"DocumentHash", summary.documentHash.toStdString()}};
}

} // namespace

RevisionCommands::RevisionCommands(CLI::App& quote)
{
    quote.footer(quote.get_footer() + "\n\n" + kRevisionHelp);
    m_revise = quote.add_subcommand("revise", "Issues the next revision of a quotation");
    m_revise->add_option("KEY", m_key, "the order's unique key")->required();
    m_revisions = quote.add_subcommand("revisions", "Lists the issued revisions of a quotation");
    // KEY binds to the same m_key as revise's, so run reads one member whichever of the two was
    // given.
    m_revisions->add_option("KEY", m_key, "the order's unique key")->required();
    m_revisions->add_flag("--json", m_json, "print a JSON array instead of lines");
}

bool RevisionCommands::parsed() const
{
    return m_revise->parsed() || m_revisions->parsed();
}

int RevisionCommands::run(std::ostream& out, std::ostream& err) const
{
    // The key is checked before the Qt application and store are set up, so a bad key opens no
    // connection.
    if (!isOrderKey(m_key, err)) {
        return kExitBadInput;
    }
    const std::unique_ptr<QCoreApplication> application = coreApplication();
    try {
        // Here the connection comes from the opened quotation's definition(), not from
        // connectionFromSettings as in the other command groups.
        Quotation quotation;
        quotation.setUniqueKey(m_key);
        // Anything other than revise is treated as revisions, so run is meaningful only after
        // parsed() is true.
        if (m_revise->parsed()) {
            out << store::issueRevision(quotation.definition(), m_key, quotation.QuoteNumber()).toStdString()
                << "\n";
            return 0;
        }
        const std::vector<store::RevisionSummary> revisions =
            store::listRevisions(quotation.definition(), m_key, quotation.QuoteNumber());
        if (m_json) {
            // An empty list dumps as [], not null.
            Json rows = Json::array();
            for (const store::RevisionSummary& summary : revisions) {
                rows.push_back(summaryJson(summary));
            }
            out << rows.dump(2) << "\n";
            return 0;
        }
        for (const store::RevisionSummary& summary : revisions) {
            // Totals use the pattern 0.00, and a missing document prints (no document), so every
            // line keeps all its columns.
            out << "Rev " << summary.letter.toStdString() << "  " << summary.issuedAt.toStdString() << "  "
                << summary.issuedBy.toStdString() << "  " << summary.itemCount << " items  "
                << num::format(summary.total, "0.00") << "  "
                << (summary.documentPath.isEmpty() ? std::string("(no document)")
                                                   : summary.documentPath.toStdString())
                << "\n";
        }
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

} // namespace vexa::cli
