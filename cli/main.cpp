/*
 * Builds the vexa command line with CLI11 and binds each command's options to locals of main.
 * After parsing, it asks which subcommand was parsed and runs that command's runner, whose return
 * value becomes the exit status. Job input for calc, chart, ga, quote add and alternatives is read
 * up to a size bound and parsed as JSON. Only calc accepts an array, whose jobs are parsed and run
 * on worker threads. Store passwords from the environment and the keyring are set up before
 * parsing. A parse error, a missing command or unreadable input exits with 2.
 */
#include "cli/AlternativesCommand.h"
#include "cli/ChartCommand.h"
#include "cli/CoreApplication.h"
#include "cli/GaCommand.h"
#include "cli/JobRunner.h"
#include "cli/JobSites.h"
#include "cli/JsonLimits.h"
#include "cli/ParallelJobs.h"
#include "cli/QuoteCommands.h"
#include "cli/QuoteDocumentCommand.h"
#include "cli/QuoteHistoryCommand.h"
#include "cli/QuoteRecheckCommand.h"
#include "cli/RegisterCommands.h"
#include "cli/RevisionCommands.h"
#include "cli/SiteCommands.h"
#include "cli/StoreMaintenance.h"
#include "engine/passwords/PasswordStore.h"
#include "engine/quotestore/ConnectionSecrets.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

// Used twice, as the footer of calc's help and of the top-level help, so vexa --help already
// explains the job format.
constexpr const char* kCalcHelp = R"(Runs design calculations from JSON.

Reads FILE (or standard input when FILE is missing or "-"): one job object or an
array of them. A job sets the properties of the design engine's Main object in
the order written, runs the calculation and prints every result:

  echo '{"Main": {"OptMode": 0, "Finned_Height": 1200, "TubeDiameter": "12",
                  "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18,
                  "WetBulb_4": 14}}' | vexa calc

prints {"Main": {"DryBulb_2": 27.1, ...}}. Enumerations are their whole-number
values (OptMode 0 selection, 1 rating; HeatpipeType 0 chilled water, 1 heat pipe
only, 2 refrigerant), texts are strings, numbers are numbers. Each job starts from
a fresh engine, as a new run of the program would.

A job may also price the unit and work out its savings from weather bins:

  {"Main": {...},
   "Cost": {"HeatpipeStyle": 0, "Margin": 35, "ExchangeRate": 1.6},
   "Bin": {"City": 7}}

sets the Cost properties in the order written after the design calculation, runs
the costing and adds "Cost": {"Sizes": ..., "ExWorksPriceSterling": ..., ...};
"Bin" (which implies "Cost") chooses the city, works out the bin savings and adds
"Bin": {"BinAnnualPreCoolSaving": ..., ...}. HeatpipeStyle 0 horseshoe, 1 straight,
2 combination; a Margin must lie between 1 and 99. "Bin": {"Site": "NAME"} chooses a
site imported with vexa site import instead of a city and adds the same savings
summed hour by hour ("HourlyAnnualEnergySaving", "HourlyAnnualCostSaving",
"HourlyPaybackPeriod", "HourlyMinusBinCostSaving").

A unit above sea level: "Main": {"SiteAltitude": 1800, ...} (m, -690 to 4200)
uses the standard atmosphere's pressure there, or "BarometricPressure": 84.5
(kPa, 60 to 110) a measured one, never both (the job is refused); the result then
carries "BarometricPressure". A job on an imported site without either is designed
at the site's elevation, as the costing window does; otherwise every figure is at
101.325 kPa.

A refused value or a failed calculation gives that job
{"error": {"number": 13, "description": "...", "at": "Main.DryBulb_1"}} (or "Cost.X",
"Bin.X"); the other
jobs still run. Malformed JSON, an unknown property or a value of the wrong type
is reported on standard error and the exit status is 2.)";

constexpr const char* kChartHelp =
    R"(Runs one job's calculation (as vexa calc does), plots its four air states on
the psychrometric chart and prints the path of the chart workbook written in the
output folder (ARDELVEXA_OUTPUT_DIR, else ~/Documents/ArdelVexa). The workbook is
opened with the desktop's default application unless ARDELVEXA_NO_OPEN=1.
States warmer than 50 degC or wetter than 0.03 kg/kg do not fit the chart: exit
status 1 with "Conditions not suitable for psychrometric chart.".)";

constexpr const char* kGaHelp =
    R"(Runs one job's calculation and costing (as vexa calc does), then makes the
general arrangement drawing of a straight or horseshoe heat pipe, or of a
combination unit (heat pipe with its chilled water or refrigerant coil), and
prints the path of the document written in the output folder
(ARDELVEXA_OUTPUT_DIR, else ~/Documents/ArdelVexa). Besides "Main" and "Cost" the
job holds one of

  "Straight": {"SupplyAir": 900, "ExtractAir": 900, "Centre_Flange_Width": 50,
               "FinnedLength": 1900, "Overall_Width": 2000, "Orientation": 0,
               "Overall_Height": 942}
  "Horseshoe": {"TubeDiameter": "12", "NumberOfTubesHigh": 20, "NumberOfRows": 3,
                "Internal_Baffle": 60, "External_Baffle": 120, "Internal_Depth": 360,
                "Overall_Height": 816, "AirFlowDirection": "L",
                "Customer_Ref": "C-10442", "Project_Ref": "RIVERSIDE OFFICES"}
  "Combination": {"Overall_Height": 851, "Return_Baffle": 120, "Front_Baffle": 145,
                  "Connection_Length": 150, "AirFlowDirection": "R",
                  "Customer_Ref": "C-10442", "Project_Ref": "RIVERSIDE OFFICES"}

whose properties are set in the order written after the costing: the straight
flange depth is worked out when Overall_Width is set and the flange width when
Overall_Height is set, so set the sections (and Cost's Orienitation) first.
Orientation 0 horizontal, 1 vertical; AirFlowDirection "L" left hand, any other
text right hand. A combination unit starts from the dimension dialog's defaults
for the unit; every property may be left out.

The dimensions keep the dimension dialogs' limits (the straight and horseshoe
overall height is the whole unit's): a value outside them is refused with the
dialog's message, e.g. "Straight.Centre_Flange_Width: Invaild Input,  Please
enter value between 15 - 100". A horseshoe baffle that comes within 60 mm of the
other moves it, with the dialog's note. The document is opened with the desktop's
default application unless ARDELVEXA_NO_OPEN=1. Exit status 2 for a problem with
the input, 1 when a value is refused or no document could be made (a missing
template).)";

constexpr const char* kDbHelp =
    R"(The quotation store is the one of the settings group "Database" (Driver QSQLITE,
the default, or QPSQL; Server, Port, Database, User ID, Password), each overridden
by ARDELVEXA_DB_DRIVER, _SERVER (a host or a socket folder), _PORT, _DATABASE,
_USER, _PASSWORD. SQLite keeps ArdelVexa.sqlite, ArdelQuoteProg.sqlite and
goldmine.sqlite in ARDELVEXA_DATA_DIR (else ~/.local/share/ArdelVexa/ArdelVexa).
TLS: SSLMode (disable ... verify-full; offices should use verify-full) and
SSLRootCert (the CA certificate file), or ARDELVEXA_DB_SSLMODE, _SSLROOTCERT. A
libpq service name (Service, ARDELVEXA_DB_SERVICE or PGSERVICE) may name the
server and the database. ReadOnly true (ARDELVEXA_DB_READONLY=1) opens the store
for reading only. The password may also come from ~/.pgpass (PGPASSFILE);
ARDELVEXA_DB_PASSWORD and PGPASSWORD are not handed to programs vexa starts.
"init" creates the tables (on PostgreSQL: the schemas ardelquoteprog and goldmine
and their tables in the existing database); "demo" also adds UK and Gulf demo
orders and customers. Both can run again without duplicating anything.
"check" verifies the store: SQLite's integrity check, item numbers 1..n without
duplicates, NoOfItems equal to the items added, the kept register totals equal to
a recount, the latest history value of each field equal to the stored value,
every issued revision unchanged since its issue (its content hash), every frozen
item under a revision header, each quotation's revision letters without gaps, and
each revision's document as the history recorded it and, where the file is at
hand, with its recorded SHA-256; it prints each check and exits 1 listing the
breaks. "backup FILE" copies an SQLite
store consistently while programs use it (FILE, and the order and customer
databases beside it as FILE.ArdelQuoteProg and FILE.goldmine); for PostgreSQL
it prints the pg_dump command to run.

"init --roles" (PostgreSQL, run as a superuser) also creates three roles named
after the database (for ArdelVexa: ardelvexa_owner, which holds the tables;
ardelvexa_engineer, which reads and writes rows and draws sequence numbers but
cannot set a sequence, write the schema version, change the schema, disable
triggers or truncate; ardelvexa_reader, which only reads), hands the
store to the owner and grants the others their rights. Each person then logs in
with a role of their own that is a member of the engineers' or the readers' role.)";

constexpr const char* kQuoteHelp =
    R"(vexa quote show KEY prints the quotation of the order KEY (its header, its
customers and its live items) as JSON. vexa quote add KEY [FILE] reads a job as
vexa calc does plus "Item": {"Mark": "AHU-1", "Qty": 2}, calculates and costs it,
saves the item under the quotation's next item number and prints that number.
vexa quote document KEY --type uk|dubai [--user NAME] [--revision B] [--company N]
[--contact N] makes the quotation document in the output folder and prints its
path, then its PDF's when LibreOffice is installed. NAME is one of the sales
contacts' user names (settings Quotation/SalesContacts); an unknown name is
refused with the list. --company and --contact choose the addressee by position
in the order's lists as vexa quote show prints them, from 0; without them the
letter goes to the first company and its main contact.

vexa quote history KEY [--json] lists every recorded change of the quotation of
the order KEY, oldest first: when, who, program version, header or item, field,
old and new value, and the database login that made it.
A mark is at most 100 characters, a quotation note or delivery address at most
2000 (what a quotation document prints).
Exit status (every store command): 1 when the store or the engine refuses the
operation (a login or store that may only read: "this login may only read
quotations"), 2 for bad input (JSON, arguments, an order, item or revision that
is not there, a store setting that cannot be used), 3 when the store fails
(unreachable, damaged, or busy for 5 s: "the quotation is being changed by
another program, try again"; on SQLite "another program is writing to the store,
try again").

vexa quote recheck KEY [--json] re-prices every live item of the quotation of
the order KEY with this program's engine and price tables, from the inputs kept
with each item (items saved before inputs were kept: from their stored design
values), and lists per item the stored values that change (old -> new) and the
total ex-works prices (price x quantity) old and new. Nothing is saved. Exit
status 0 when nothing differs, 1 when anything differs, 2 for bad input (no such
order), 3 when the store fails or an item cannot be recalculated.)";

constexpr const char* kAlternativesHelp =
    R"(Runs one job's calculation and, when the job has "Cost", its costing (as vexa
calc does), then rates and prices every heat pipe the engine can build for the
same inputs: 1 to 3 rows x 6, 8, 10, 12 fins per inch x Louvre (0) and Ripple (1)
fins, each in rating mode at the design's off-coil dry bulb DB3 (in selection, the
DB3 the selection arrived at) and with the job's costing options. Prints a JSON
array of 24 rows keyed by the engine's property names (NoOfRowsHeatpipe,
FPI_Heatpipe, FinType_Heatpipe, Effectivness, DryBulb_2, DryBulb_4, PressureDrop,
TotalPressureDrop, PreCoolSaving, ..., ExWorksPriceSterling, PaybackPeriod) with
Current (the design's own construction), MeetsTarget (DB4 at least the one asked
for in selection, at least the design's own in rating) and Reason; --csv prints
the same columns as CSV. A figure the engine could not work out is null. Without
"Cost" the candidates are not priced and each Reason says why.)";

// Reads the text of a file or of standard input, at most one byte past the bound
// (an endless input is not read to its end); nullopt after saying why.
std::optional<std::string> readText(const std::string& file)
{
    // Left closed for an empty name or "-", and that closed state is what makes the next line fall
    // back to standard input.
    std::ifstream named;
    if (!(file.empty() || file == "-")) {
        named.open(file, std::ios::binary);
        if (!named) {
            std::cerr << "vexa: cannot read " << file << "\n";
            return std::nullopt;
        }
    }
    std::istream& in = named.is_open() ? named : std::cin;
    // Reads into a preallocated buffer in one call, so no more than the bound plus one byte is
    // ever taken, however long the input runs.
    std::string text(vexa::cli::kMostInputBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount is how many bytes the read actually took. A short or empty input is not an error here
    // and yields a shorter or empty string for the parser to judge.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

// Reads and parses the JSON of a file or of standard input; nullopt after saying why.
std::optional<vexa::cli::Json> readInput(const std::string& file)
{
    const std::optional<std::string> text = readText(file);
    if (!text) {
        return std::nullopt;
    }
    // The parse problem is printed here, and the empty json is passed on so the caller only needs
    // to check for a value.
    vexa::cli::ParsedInput parsed = vexa::cli::parseBounded(*text);
    if (!parsed.json) {
        std::cerr << "vexa: " << parsed.problem << "\n";
    }
    return std::move(parsed.json);
}

// An array of jobs is built on the worker threads too; anything else, and an
// array one of whose jobs cannot be built, is read as one document (which says
// what is wrong).
std::optional<vexa::cli::Json> readJobs(const std::string& file, size_t workers)
{
    const std::optional<std::string> text = readText(file);
    if (!text) {
        return std::nullopt;
    }
    // The parallel parse is tried only on text within the bounds. Oversized text, non-array input,
    // or an array with a job that cannot be built falls through to parseBounded, whose problem
    // text is what gets printed.
    if (vexa::cli::boundsProblem(*text).empty()) {
        if (std::optional<vexa::cli::Json> jobs = vexa::cli::parseArrayInParallel(*text, workers)) {
            return jobs;
        }
    }
    vexa::cli::ParsedInput parsed = vexa::cli::parseBounded(*text);
    if (!parsed.json) {
        std::cerr << "vexa: " << parsed.problem << "\n";
    }
    return std::move(parsed.json);
}

// Returns 2 when the input cannot be read or parsed. Otherwise every job's result is printed, and
// the status becomes 2 if any job reported input problems, while the other jobs' results still
// appear.
int runCalc(const std::string& file, bool compact, size_t workers)
{
    std::optional<vexa::cli::Json> parsed = readJobs(file, workers);
    if (!parsed) {
        return 2;
    }
    const vexa::cli::Json& input = *parsed;
    // Before any worker starts: the sites the jobs name, read once on this thread.
    const vexa::cli::JobSites sites(input);
    int status = 0;
    // Captures status by reference. Job numbers are counted from 1, so the third element of an
    // array is reported as "job 3".
    const auto report = [&status](size_t number, const std::vector<std::string>& problems) {
        for (const std::string& problem : problems) {
            std::cerr << "vexa: job " << number << ": " << problem << "\n";
            status = 2;
        }
    };
    // A single job object runs on this thread with no worker pool. Its result is indented two
    // spaces unless --compact was given.
    if (!input.is_array()) {
        const vexa::cli::JobOutcome outcome = vexa::cli::runJob(input);
        report(1, outcome.inputProblems);
        std::cout << (compact ? outcome.result.dump() : outcome.result.dump(2)) << "\n";
        return status;
    }
    // The parsed array is moved into the workers here. input refers to *parsed, so it must not be
    // read after this line.
    const std::vector<vexa::cli::JobText> results =
        vexa::cli::runJobsInParallel(std::move(*parsed), workers, compact);
    // results keep the order of the input array, so index + 1 names the same job the user wrote,
    // whatever the number of workers.
    for (size_t index = 0; index < results.size(); ++index) {
        report(index + 1, results[index].inputProblems);
    }
    vexa::cli::printArray(std::cout, results, compact);
    std::cout << "\n";
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any document is converted or opened: the password stays in this
    // process only.
    vexa::store::keepPasswordsFromEnvironment();
    vexa::cli::quietDatabaseDriver();
    // Each subcommand below registers itself on app, and parse fills the bound locals. That is why
    // every option variable must outlive the parse and the dispatch that follows.
    CLI::App app{"vexa: the Ardel Vexa heat pipe design and costing engine on the command line"};
    // At most one command; its absence is checked after the options, so that an
    // unknown option is named as such rather than taken for a missing command.
    app.require_subcommand(0, 1);
    // The password the program's Database dialog put in the desktop keyring.
    vexa::passwords::useKeyringPasswords();

    std::string file;
    bool compact = false;
    // The top-level footer repeats calc's help after a heading line naming calc's usage.
    app.footer(std::string("\nvexa calc [FILE]: ") + kCalcHelp);
    CLI::App* calc = app.add_subcommand("calc", "Runs design calculations from JSON jobs");
    calc->footer(std::string("\n") + kCalcHelp);
    calc->add_option("FILE", file, "JSON job file; standard input when missing or -");
    calc->add_flag("--compact", compact, "print the result on one line");
    // hardware_concurrency may report 0, so the default is at least one worker. The Range check
    // applies to a value given with --jobs.
    size_t calcWorkers = std::max(1U, std::thread::hardware_concurrency());
    calc->add_option("--jobs", calcWorkers,
                     "how many jobs of an array run at once, each on its own thread (default: the number of "
                     "cores); the output is the same for any number")
        ->check(CLI::Range(1, 256));

    std::string chartFile;
    CLI::App* chart = app.add_subcommand("chart", "Plots a job's air states on the psychrometric chart");
    chart->add_option("FILE", chartFile, "JSON job file; standard input when missing or -");
    chart->footer(std::string("\n") + kChartHelp);

    std::string gaFile;
    CLI::App* ga = app.add_subcommand("ga", "Makes the general arrangement drawing of a job's heat pipe");
    ga->add_option("FILE", gaFile, "JSON job file; standard input when missing or -");
    ga->footer(std::string("\n") + kGaHelp);

    // ACTION is limited to the four listed words. check and backup are dispatched to
    // StoreMaintenance, while init and demo go to runDb together with --roles.
    std::string dbAction;
    std::string dbFile;
    CLI::App* db = app.add_subcommand("db", "Creates, fills, checks or backs up the quotation store");
    db->add_option("ACTION", dbAction,
                   "init: create the tables; demo: also add demo orders and customers; check: verify the "
                   "store; backup FILE: copy it")
        ->required()
        ->check(CLI::IsMember({"init", "demo", "check", "backup"}));
    // Read only by backup; init, demo and check ignore it.
    db->add_option("FILE", dbFile, "backup: the file the copy goes to (it must not exist)");
    bool dbRoles = false;
    db->add_flag(
        "--roles", dbRoles,
        "init on PostgreSQL: also create the owner, engineers' and read-only roles and grant their rights");
    db->footer(std::string("\n") + kDbHelp);

    // One key serves every quote subcommand. quote requires exactly one subcommand, so only one of
    // them can have filled it.
    int32_t quoteKey = 0;
    std::string quoteFile;
    CLI::App* quote =
        app.add_subcommand("quote", "Shows a quotation, adds an item to it or makes its document");
    // With no subcommand, or more than one, after quote, parsing fails and the exit status is 2.
    quote->require_subcommand(1);
    quote->footer(std::string("\n") + kQuoteHelp);
    CLI::App* quoteShow = quote->add_subcommand("show", "Prints the quotation of an order as JSON");
    quoteShow->add_option("KEY", quoteKey, "the order's unique key")->required();
    CLI::App* quoteAdd = quote->add_subcommand("add", "Calculates, costs and saves a job as a new item");
    quoteAdd->add_option("KEY", quoteKey, "the order's unique key")->required();
    quoteAdd->add_option("FILE", quoteFile, "JSON job file; standard input when missing or -");
    // Adds its own subcommands to quote. It must exist before parse, and its parsed() is asked at
    // dispatch like the subcommands built here.
    const vexa::cli::RegisterCommands registerCommands(*quote);
    // Filled only by the document subcommand's options and handed whole to runQuoteDocument.
    vexa::cli::QuoteDocumentOptions document;
    CLI::App* quoteDocument = quote->add_subcommand("document", "Makes the quotation document of an order");
    quoteDocument->add_option("KEY", quoteKey, "the order's unique key")->required();
    quoteDocument->add_option("--type", document.type, "uk or dubai")->required();
    quoteDocument->add_option("--user", document.user, "the sales contact's user name (Dubai)");
    quoteDocument->add_option("--revision", document.revision, "the letter of an issued revision");
    quoteDocument
        ->add_option("--company", document.customer.company, "the addressee's company by position, from 0")
        ->check(CLI::NonNegativeNumber);
    quoteDocument
        ->add_option("--contact", document.customer.contact,
                     "the addressee's contact by position, from 0 (default: the company's main contact)")
        ->check(CLI::NonNegativeNumber);
    const vexa::cli::RevisionCommands revisionCommands(*quote);

    bool historyJson = false;
    CLI::App* quoteHistory = quote->add_subcommand("history", "Lists the recorded changes of a quotation");
    quoteHistory->add_option("KEY", quoteKey, "the order's unique key")->required();
    quoteHistory->add_flag("--json", historyJson, "print a JSON array instead of lines");
    bool recheckJson = false;
    CLI::App* quoteRecheck =
        quote->add_subcommand("recheck", "Re-prices a quotation's items and lists what would change");
    quoteRecheck->add_option("KEY", quoteKey, "the order's unique key")->required();
    quoteRecheck->add_flag("--json", recheckJson, "print one JSON object instead of lines");
    std::string alternativesFile;
    bool alternativesCsv = false;
    CLI::App* alternatives =
        app.add_subcommand("alternatives", "Rates and prices every heat pipe candidate of a job");
    alternatives->add_option("FILE", alternativesFile, "JSON job file; standard input when missing or -");
    alternatives->add_flag("--csv", alternativesCsv, "print comma-separated values instead of JSON");
    alternatives->footer(std::string("\n") + kAlternativesHelp);

    // Adds "vexa site" to app before parse, in the same way RegisterCommands does for quote.
    const vexa::cli::SiteCommands siteCommands(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the parse error. Help requests return 0 and are kept as 0,
        // while every other parse error, such as an unknown option, becomes 2 whatever code CLI11
        // would give.
        return app.exit(e) == 0 ? 0 : 2;
    }
    // require_subcommand(0, 1) lets parse succeed with no command, so the absence is reported here
    // with status 2.
    if (app.get_subcommands().empty()) {
        std::cerr
            << "vexa: a command is required (calc, chart, ga, db, quote, site or alternatives); see vexa "
               "--help\n";
        return 2;
    }
    // At most one top-level command can be parsed, so exactly one of the branches below runs and
    // returns its status.
    if (calc->parsed()) {
        return runCalc(file, compact, calcWorkers);
    }
    if (chart->parsed()) {
        const std::optional<vexa::cli::Json> job = readInput(chartFile);
        if (!job) {
            return 2;
        }
        // chart, ga and alternatives read with readInput rather than readJobs, with no parallel
        // parse, and refuse an array before anything runs.
        if (job->is_array()) {
            std::cerr << "vexa: chart takes one job, not an array\n";
            return 2;
        }
        // As in runCalc, the sites the job names are read before the job runs, and sites stays in
        // scope until runChart returns.
        const vexa::cli::JobSites sites(*job);
        return vexa::cli::runChart(*job, std::cout, std::cerr);
    }
    if (ga->parsed()) {
        const std::optional<vexa::cli::Json> job = readInput(gaFile);
        if (!job) {
            return 2;
        }
        if (job->is_array()) {
            std::cerr << "vexa: ga takes one job, not an array\n";
            return 2;
        }
        const vexa::cli::JobSites sites(*job);
        return vexa::cli::runGa(*job, std::cout, std::cerr);
    }
    if (db->parsed()) {
        if (dbAction == "check") {
            return vexa::cli::runDbCheck(std::cout, std::cerr);
        }
        if (dbAction == "backup") {
            return vexa::cli::runDbBackup(dbFile, std::cout, std::cerr);
        }
        // Only init and demo reach here, since ACTION was checked against the four words at parse
        // time.
        return vexa::cli::runDb(dbAction, dbRoles, std::cout, std::cerr);
    }
    if (siteCommands.parsed()) {
        return siteCommands.run(std::cout, std::cerr);
    }
    if (registerCommands.parsed()) {
        return registerCommands.run(std::cout, std::cerr);
    }
    if (revisionCommands.parsed()) {
        return revisionCommands.run(std::cout, std::cerr);
    }
    if (quoteShow->parsed()) {
        return vexa::cli::runQuoteShow(quoteKey, std::cout, std::cerr);
    }
    if (quoteDocument->parsed()) {
        return vexa::cli::runQuoteDocument(quoteKey, document, std::cout, std::cerr);
    }
    if (quoteAdd->parsed()) {
        const std::optional<vexa::cli::Json> job = readInput(quoteFile);
        // An unreadable or malformed job gives 2 without opening the store. Any JSON value that
        // parses is passed on to runQuoteAdd.
        return job ? vexa::cli::runQuoteAdd(quoteKey, *job, std::cout, std::cerr) : 2;
    }
    if (quoteHistory->parsed()) {
        return vexa::cli::runQuoteHistory(quoteKey, historyJson, std::cout, std::cerr);
    }
    if (quoteRecheck->parsed()) {
        return vexa::cli::runQuoteRecheck(quoteKey, recheckJson, std::cout, std::cerr);
    }
    if (alternatives->parsed()) {
        const std::optional<vexa::cli::Json> job = readInput(alternativesFile);
        if (!job) {
            return 2;
        }
        if (job->is_array()) {
            std::cerr << "vexa: alternatives takes one job, not an array\n";
            return 2;
        }
        const vexa::cli::JobSites sites(*job);
        // --csv only changes how the rows are printed. The candidates rated are the same either
        // way.
        return vexa::cli::runAlternatives(*job, alternativesCsv, std::cout, std::cerr);
    }
    return 0;
}
