/*
 * Registers the list, new, status and copy subcommands on the quote command and runs whichever was
 * parsed. The constructor binds each option to a member, so after CLI11 parses the arguments, run
 * reads those members. run first validates every input that needs no store (status names, order
 * keys, search length, blank project or company) and returns before touching the store. It then
 * creates the Qt application and the store connection and dispatches in the order list, new,
 * status, copy. Copy is the branch reached when none of the other three was parsed, so run is
 * meant to be called only when parsed() is true.
 */
#include "cli/RegisterCommands.h"

#include "cli/CoreApplication.h"
#include "cli/ExitStatus.h"
#include "cli/JsonValues.h"
#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/quotestore/ItemCopies.h"
#include "engine/quotestore/NewQuotation.h"
#include "engine/quotestore/Quotation.h"
#include "engine/quotestore/QuotationRegister.h"
#include "engine/quotestore/QuotationStatus.h"

#include <CLI/CLI.hpp>

#include <QCoreApplication>

#include <memory>
#include <ostream>

namespace vexa::cli {

namespace {

// This text is appended to the quote command's footer in the constructor, so it shows in that
// command's help after any footer text already there.
constexpr const char* kRegisterHelp =
    R"TEXT(vexa quote list prints every quotation of the store, newest first, one a line
(tab-separated: quote number, order key, project, company, engineer, the day the
quotation was first opened, status, valid until, live items, total) and a last
line with the count and the sum of the totals; --json prints them as a JSON
object instead (with the order's own date as OrderDate). The orders of the order
system never opened come first, as Draft "(not yet opened)"; opening one (vexa
quote show KEY, or the program) creates its quotation. --search finds
the text, in any case and literally, in the quote number, project, company or a
live item's mark; --status keeps one status (Draft, Issued, Won, Lost, Expired:
an open quotation past its "valid until" date).
vexa quote new raises a quotation on a store that owns its orders (the embedded
store, or a server with the setting Orders/Owned true): the next order key and
quote number, the project and the company (found in the directory by name or
added to it). vexa quote status KEY STATUS stores Draft, Issued (valid for
Quotation/ValidDays days, 30 by default), Won or Lost (needs --reason, at most
60 characters). vexa quote copy FROM_KEY ITEM TO_KEY copies a live item of one
quotation into another under its next number; with FROM_KEY = TO_KEY it
duplicates the item, its mark followed by " (copy)".)TEXT";

// An invalid date, such as a quotation without a valid-until date, becomes an empty string in both
// the JSON and the tab-separated line.
std::string dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string();
}

// The text listing reads its columns back out of these JSON rows, so a key renamed here must also
// be renamed in run's print loop.
Json rowJson(const store::RegisterRow& row)
{
    return Json{{"QuoteNumber", row.quoteNumber},
                {"UniqueKey", row.uniqueKey},
                {"Project", row.project.toStdString()},
                {"Company", row.company.toStdString()},
                {"Engineer", row.engineer.toStdString()},
                {"OrderDate", row.orderDate.toStdString()},
                {"Opened", row.opened},
                {"DateRaised", dateText(row.raised)},
                {"Status", store::statusName(row.status).toStdString()},
                {"ValidUntil", dateText(row.validUntil)},
                {"LiveItems", row.liveItems},
                {"Total", row.total}};
}

// The order's quotation (its header created on first use, as opening it does).
Quotation openQuotation(int key)
{
    // Setting the key is the only step taken; callers then read the quote number from
    // QuoteNumber() to address the store calls.
    Quotation quotation;
    quotation.setUniqueKey(key);
    return quotation;
}

} // namespace

RegisterCommands::RegisterCommands(CLI::App& quote)
{
    // The footer is appended to rather than replaced, so help added by other command groups, such
    // as the revision commands, is kept.
    quote.footer(quote.get_footer() + "\n\n" + kRegisterHelp);
    m_list = quote.add_subcommand("list", "Lists the quotations of the store");
    m_list->add_option("--status", m_statusFilter, "Draft, Issued, Won, Lost or Expired");
    m_list->add_option("--search", m_search, "text found in the number, project, company or a mark");
    m_list->add_flag("--json", m_json, "print JSON");

    m_new = quote.add_subcommand("new", "Raises a new quotation (a store that owns its orders)");
    m_new->add_option("--project", m_project, "the project details")->required();
    m_new->add_option("--company", m_company, "the company, from the directory or new")->required();
    m_new->add_option("--contact", m_contact, "the contact at the company");

    m_status = quote.add_subcommand("status", "Sets the status of a quotation");
    m_status->add_option("KEY", m_key, "the order's unique key")->required();
    m_status->add_option("STATUS", m_statusName, "Draft, Issued, Won or Lost")->required();
    m_status->add_option("--reason", m_reason, "why the quotation was lost");

    m_copy = quote.add_subcommand("copy", "Copies an item into a quotation");
    m_copy->add_option("FROM_KEY", m_fromKey, "the order key of the item's quotation")->required();
    m_copy->add_option("ITEM", m_item, "the item number")->required();
    m_copy->add_option("TO_KEY", m_toKey, "the order key of the quotation it goes to")->required();
}

bool RegisterCommands::parsed() const
{
    // Lets the caller decide whether to hand control to run.
    return m_list->parsed() || m_new->parsed() || m_status->parsed() || m_copy->parsed();
}

int RegisterCommands::run(std::ostream& out, std::ostream& err) const
{
    store::RegisterFilter filter;
    std::optional<store::QuoteStatus> status;
    // An empty --status means no status filter. An unknown name leaves filter.status empty and is
    // refused with status 2.
    if (m_list->parsed() && !m_statusFilter.empty()) {
        filter.status = store::statusFromName(QString::fromStdString(m_statusFilter));
        if (!filter.status) {
            err << "vexa: --status " << m_statusFilter << ": expected Draft, Issued, Won, Lost or Expired\n";
            return 2;
        }
    }
    if (m_status->parsed()) {
        status = store::statusFromName(QString::fromStdString(m_statusName));
        // statusFromName accepts Expired for filtering, but Expired cannot be stored, so it is
        // refused here with the same bad-input status.
        if (!status || *status == store::QuoteStatus::Expired) {
            err << "vexa: " << m_statusName << ": expected Draft, Issued, Won or Lost\n";
            return 2;
        }
    }
    // Keys are checked before connecting. For copy both keys are checked, and the check stops
    // after the first refusal, so err gets only one message.
    if ((m_status->parsed() && !isOrderKey(m_key, err)) ||
        (m_copy->parsed() && (!isOrderKey(m_fromKey, err) || !isOrderKey(m_toKey, err)))) {
        return kExitBadInput;
    }
    // Length is counted in QString units after decoding, not in bytes of the argument, so accented
    // text is measured by its characters.
    if (m_list->parsed() && QString::fromStdString(m_search).size() > store::kMostSearchCharacters) {
        err << "vexa: --search has " << QString::fromStdString(m_search).size() << " characters; at most "
            << store::kMostSearchCharacters << " are searched\n";
        return kExitBadInput;
    }
    // trimmed() makes a project or company of only spaces count as missing, even though CLI11
    // already requires both options.
    if (m_new->parsed() && (QString::fromStdString(m_project).trimmed().isEmpty() ||
                            QString::fromStdString(m_company).trimmed().isEmpty())) {
        err << "vexa: a new quotation needs --project and --company texts\n";
        return 2;
    }

    const std::unique_ptr<QCoreApplication> application = coreApplication();
    const store::ConnectionDefinition definition = store::connectionFromSettings();
    try {
        if (m_list->parsed()) {
            filter.search = QString::fromStdString(m_search);
            const std::vector<store::RegisterRow> rows = store::registerRows(definition, filter);
            // The sum runs over the filtered rows only, so Count and Total describe the list as
            // printed; rows of 100 and 250.5 give Count 2 and Total 350.5.
            double sum = 0.0;
            Json list = Json::array();
            for (const store::RegisterRow& row : rows) {
                sum += row.total;
                list.push_back(rowJson(row));
            }
            if (m_json) {
                out << Json{{"Quotations", list}, {"Count", rows.size()}, {"Total", sum}}.dump(2) << "\n";
                return 0;
            }
            for (const Json& row : list) {
                // Numeric fields are streamed as JSON and print bare. Strings go through
                // get<std::string> so they print without JSON quotes. The total uses the pattern
                // 0.00.
                out << row["QuoteNumber"] << '\t' << row["UniqueKey"] << '\t'
                    << row["Project"].get<std::string>() << '\t' << row["Company"].get<std::string>() << '\t'
                    << row["Engineer"].get<std::string>() << '\t' << row["DateRaised"].get<std::string>()
                    << '\t' << row["Status"].get<std::string>()
                    << (row["Opened"].get<bool>() ? "" : " (not yet opened)") << '\t'
                    << row["ValidUntil"].get<std::string>() << '\t' << row["LiveItems"] << '\t'
                    << num::format(row["Total"].get<double>(), "0.00") << "\n";
            }
            // The singular form is used only for exactly one row, so zero prints "0 quotations".
            out << rows.size() << (rows.size() == 1 ? " quotation" : " quotations") << ", total "
                << num::format(sum, "0.00") << "\n";
            return 0;
        }
        if (m_new->parsed()) {
            // The nested initializer builds the creation request: the project text, one company
            // entry holding the company and contact texts after an empty first field, and an empty
            // last part.
            const store::NewQuotation created = store::createQuotation(
                definition, {QString::fromStdString(m_project),
                             {{{}, QString::fromStdString(m_company), QString::fromStdString(m_contact)}},
                             {}});
            Json added = Json::array();
            // The accounts the store reports as added are echoed back, so a caller can see what
            // the call put into the directory.
            for (const QString& account : created.addedAccounts) {
                added.push_back(account.toStdString());
            }
            // The result is printed as compact one-line JSON, unlike list's indented output, so
            // the new key and quote number arrive on a single line.
            out << Json{{"UniqueKey", created.uniqueKey},
                        {"QuoteNumber", created.quoteNumber},
                        {"AddedAccounts", added}}
                       .dump()
                << "\n";
            return 0;
        }
        if (m_status->parsed()) {
            // Opening the quotation gives the quote number that addresses both the status write
            // and the read-back.
            const Quotation quotation = openQuotation(m_key);
            store::writeStatus(definition, m_key, quotation.QuoteNumber(), *status,
                               QString::fromStdString(m_reason));
            // The status is read back rather than echoed, so the line shows what the store kept,
            // including any valid-until date it set.
            const store::StatusRecord stored = store::readStatus(definition, m_key, quotation.QuoteNumber());
            out << store::statusName(stored.stored).toStdString();
            if (stored.validUntil.isValid()) {
                out << ", valid until " << dateText(stored.validUntil);
            }
            // A lost reason is shown only when the stored one is non-empty.
            if (!stored.lostReason.isEmpty()) {
                out << ": " << stored.lostReason.toStdString();
            }
            out << "\n";
            return 0;
        }
        const Quotation from = openQuotation(m_fromKey);
        // When the source and target keys are the same, the item is duplicated within one
        // quotation instead of copied, so only one quotation is opened.
        if (m_fromKey == m_toKey) {
            out << store::duplicateItem(definition, m_fromKey, from.QuoteNumber(), m_item) << "\n";
            return 0;
        }
        const Quotation to = openQuotation(m_toKey);
        // copyItems takes a list and returns a list; with the single item given, front() is its
        // result, printed on one line.
        out << store::copyItems(definition, m_fromKey, from.QuoteNumber(), {m_item}, m_toKey,
                                to.QuoteNumber())
                   .front()
            << "\n";
        return 0;
    } catch (const EngineError& e) {
        return reportFailure(e, err);
    }
}

} // namespace vexa::cli
