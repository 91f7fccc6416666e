// vexa ga end to end: the drawing of a calculated and costed unit, its document
// read back, and the messages and exit statuses of what goes wrong.

#include "engine/ga/WordDocument.h"
#include "tests/support/WorkedExamples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Outcome of one command run: the exit status, or -1 when the shell did not exit normally (for
// instance when killed by a signal), so such a run fails every status expectation; out and err
// hold the whole of standard output and standard error.
struct GaRun {
    int status;
    std::string out;
    std::string err;
};

// A temporary folder with an output folder inside, removed with everything in it.
class GaFolders {
public:
    // mkdtemp replaces the trailing XXXXXX of the pattern in place, which is why the writable
    // data() of a local string is passed and the changed string becomes the root; when it fails,
    // nothing is made and the test stops with an exception.
    GaFolders()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-ga-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        m_root = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor; a folder
    // that cannot be removed is left behind without a word.
    ~GaFolders()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // Copies are refused because each copy's destructor would remove the same folder, leaving the
    // other pointing at nothing.
    GaFolders(const GaFolders&) = delete;
    GaFolders& operator=(const GaFolders&) = delete;

    std::filesystem::path root() const { return m_root; }
    // The out folder is never made here but by the program, so tests can check that a refused job
    // leaves it absent or empty.
    std::filesystem::path output() const { return m_root / "out"; }

    // Runs vexa ga with the job on standard input, documents going to output() unless
    // the environment given says otherwise.
    GaRun run(const std::string& job, const std::string& environment = "") const
    {
        {
            // The stream is a temporary, so the job is written and closed before the shell reads
            // it; each run overwrites the job before it.
            std::ofstream(m_root / "job.json") << job;
        }
        // Assignments before a command are applied left to right, so a variable set again in
        // environment overrides the defaults set first, as the problem cases do with
        // ARDELVEXA_OUTPUT_DIR; every path is single-quoted for the shell.
        const std::string command = "ARDELVEXA_NO_OPEN=1 ARDELVEXA_OUTPUT_DIR='" + output().string() + "' " +
                                    environment + " " + VEXA_CLI_PATH + " ga < '" +
                                    (m_root / "job.json").string() + "' > '" + (m_root / "out.txt").string() +
                                    "' 2> '" + (m_root / "err.txt").string() + "'";
        // std::system waits for the shell to finish and returns a wait status, which is decoded
        // below with WIFEXITED and WEXITSTATUS.
        const int raw = std::system(command.c_str());
        // Reads a whole file into one string; both streams are redirected to files so that
        // standard output and standard error are captured apart and in full.
        auto slurp = [](const std::filesystem::path& path) {
            std::ifstream in(path);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        // The redirections rewrite out.txt and err.txt on every run, so a run never reads the text
        // left by the one before.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(m_root / "out.txt"), slurp(m_root / "err.txt")};
    }

private:
    std::filesystem::path m_root;
};

// Opens the saved document afresh for each lookup and returns the text of the named bookmark,
// which the tests compare with the value the drawing should carry.
std::string bookmark(const std::filesystem::path& document, const char* name)
{
    return vexa::ga::WordDocument::fromTemplate(document).bookmarkText(name);
}

// A rated unit 31 tubes high (1200 mm), 1800 mm wide, 2 rows at 8 fins per inch.
const std::string kMain = R"("Main": {)" + vexa::test::worked::kRatingJson + "}";

// The complete straight job shared by several tests, with every straight dimension inside the
// limits the refusal test probes: Overall_Height 1361 lies in 1291 - 1461 and Overall_Width 2001
// in 1930 - 2100 for the 50 mm centre flange.
const std::string kStraight = "{" + kMain + R"(,
    "Cost": {"HeatpipeStyle": 1, "Margin": 35, "Orienitation": 0, "DrainpanType": 1},
    "Straight": {"SupplyAir": 900, "ExtractAir": 900, "Centre_Flange_Width": 50, "FinnedLength": 1900,
                 "Overall_Width": 2001, "Orientation": 0, "Overall_Height": 1361}})";

// The same unit with its cooling coil (HeatpipeType 0 chilled water, 2 refrigerant):
// 6 rows of cooling coil, so the return baffle starts at 120 mm.
std::string coiledMain(int heatpipeType)
{
    // The fields are written out here so that HeatpipeType can be spliced in as a bare number; the
    // call appends it and closes the object, so coiledMain(2) ends with "HeatpipeType": 2}.
    return R"("Main": {"OptMode": 1, "Finned_Height": 1200, "Finned_Width": 1800, "AirFlowRate": 5,
    "TubeDiameter": "12", "VexaApplicationType": 0, "DryBulb_1": 33, "WetBulb_1": 27.5, "DryBulb_4": 18,
    "WetBulb_4": 14, "DryBulb_3": 14, "NoOfRowsHeatpipe": 2, "FPI_Heatpipe": 8, "HeatpipeType": )" +
           std::to_string(heatpipeType) + "}";
}

} // namespace

TEST(VexaGa, StraightDrawingEndToEnd)
{
    GaFolders folders;
    const GaRun run = folders.run(kStraight);
    // ASSERT rather than EXPECT, because a failed run leaves no document to read; standard error
    // is printed to show why.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path document = folders.output() / "HorizontalStraightHeatpipeDrainpan.docx";
    // Standard output carries only the path of the saved document and a newline, while the note
    // that it was saved goes to standard error.
    EXPECT_EQ(run.out, document.string() + "\n");
    EXPECT_EQ(run.err, "vexa: The document was saved as " + document.string() + ".\n");
    // clang-format off
    const std::pair<const char*, const char*> expected[] = {
        {"OverallHeight", "1361.0"},
        {"OverallWidth", "2001.0"},
        {"OverallDepth", "185.0"},
        {"FlangeWidth1", "50.0"},   // (1361 - floor(33 x 38.1 + 4)) / 2, horizontal: 31 + 2 rows
        {"FlangeDepth2", "50.0"},   // rnd(101 x 0.5)
        {"FinnedLength", "1900.0"},
        {"HeatpipeCode", "12HP 8. 2 - 31T x 1900"},
        {"Stacked", ""},
    };
    // clang-format on
    for (const auto& [name, text] : expected) {
        // Each bookmark reads as text with one decimal; for FlangeWidth1, 33 x 38.1 = 1257.3, plus
        // 4 floored gives 1261, and (1361 - 1261) / 2 = 50.0.
        EXPECT_EQ(bookmark(document, name), text) << name;
    }
    // A second run makes a second document.
    const GaRun again = folders.run(kStraight);
    // The output folder is kept between the two runs, so with the first name taken the program
    // saves under the same name with " (2)" added.
    EXPECT_EQ(again.out, (folders.output() / "HorizontalStraightHeatpipeDrainpan (2).docx").string() + "\n");
}

TEST(VexaGa, HorseshoeDrawingEndToEnd)
{
    GaFolders folders;
    // Customer_Ref is given with spaces around it and must come back trimmed in CustomerRef;
    // AirFlowDirection "R" selects the right-hand document named below.
    const GaRun run = folders.run("{" + kMain + R"(, "Cost": {"HeatpipeStyle": 0, "Margin": 35},
        "Horseshoe": {"TubeDiameter": "12", "NumberOfTubesHigh": 31, "NumberOfRows": 2, "Internal_Baffle": 60,
                      "External_Baffle": 120, "Internal_Depth": 360, "Overall_Height": 1236,
                      "AirFlowDirection": "R", "Customer_Ref": " C-10442 ", "Project_Ref": "RIVERSIDE"}})");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path document = folders.output() / "HorseshoeHeatpipeRight.docx";
    EXPECT_EQ(run.out, document.string() + "\n");
    // clang-format off
    const std::pair<const char*, const char*> expected[] = {
        {"OverallHeight", "1236.0"},
        {"OverallWidth", "1980.0"},
        {"FlangeWidth1", "25.5"},   // (1236 - floor(31 x 38.1f + 4)) / 2 = (1236 - 1185) / 2
        {"EndPlateWidth1", "75.0"},
        {"CustomerRef", "C-10442"},
        {"ProjectName", "RIVERSIDE"},
        {"HeatpipeCode", " 12HP 8. 2 - 31T x 1800"},
    };
    // clang-format on
    for (const auto& [name, text] : expected) {
        // FlangeWidth1 keeps its half millimetre: 31 x 38.1 = 1181.1, plus 4 floored gives 1185,
        // and (1236 - 1185) / 2 = 25.5; OverallWidth 1980 is the external baffle 120 plus the 1800
        // mm finned width plus 60; this heat pipe code is expected with a leading space.
        EXPECT_EQ(bookmark(document, name), text) << name;
    }
}

TEST(VexaGa, ProblemsGiveTheirMessageAndStatus)
{
    GaFolders folders;
    // An empty templates folder, a plain file standing where the output folder should be and,
    // below, a templates folder that does not exist give the document layer three different ways
    // to fail.
    std::filesystem::create_directories(folders.root() / "no-templates");
    std::ofstream(folders.root() / "a-file") << "x";
    const std::string noTemplates =
        "ARDELVEXA_TEMPLATES_DIR='" + (folders.root() / "no-templates").string() + "'";
    // Because each case's environment comes after the default in the command, this setting
    // replaces the output folder for the case that uses it.
    const std::string outputIsAFile = "ARDELVEXA_OUTPUT_DIR='" + (folders.root() / "a-file").string() + "'";
    const std::string noTemplatesFolder =
        "ARDELVEXA_TEMPLATES_DIR='" + (folders.root() / "nowhere").string() + "'";
    // Status 2 marks a job that cannot be read as given (a missing or doubled part, an unknown
    // property, a value of the wrong kind, an array); status 1 marks one that was read but
    // refused, like Margin 100 at costing, or could not be drawn.
    struct Case {
        std::string job;
        std::string environment;
        int status;
        std::string message; // the start of standard error
    };
    // clang-format off
    const Case cases[] = {
        {"{" + kMain + R"(, "Cost": {"Margin": 35}})", "", 2,
         "vexa: job: the job has no \"Straight\", \"Horseshoe\" or \"Combination\" object"},
        {"{" + kMain + R"(, "Cost": {"Margin": 35}, "Straight": {}, "Horseshoe": {}})", "", 2,
         "vexa: job: give one of \"Straight\", \"Horseshoe\" or \"Combination\", not several"},
        {"{" + kMain + R"(, "Cost": {"Margin": 35}, "Straight": {"Overall_Depth": 365}})", "", 2,
         "vexa: Straight.Overall_Depth: no such property"},
        {"{" + kMain + R"(, "Cost": {"Margin": 35}, "Straight": {"SupplyAir": 40000}})", "", 2,
         "vexa: Straight.SupplyAir: "},
        {"{" + kMain + R"(, "Cost": {"Margin": 35}, "Horseshoe": {"Customer_Ref": 12}})", "", 2,
         "vexa: Horseshoe.Customer_Ref: "},
        {"[" + kStraight + "]", "", 2, "vexa: ga takes one job, not an array"},
        {"{" + kMain + R"(, "Cost": {"Margin": 100}, "Straight": {}})", "", 1, "vexa: Cost.InitiateCostingCalculations: "},
        {kStraight, outputIsAFile, 1,
         "vexa: Straight.CreateGA: The output folder " + (folders.root() / "a-file").string() +
         " cannot be created: Not a directory.\n"},
        {kStraight, noTemplatesFolder, 1,
         "vexa: Straight.CreateGA: You need to have Microsoft Word Installed to run general arrangement\n"
         "The templates folder "},
        {kStraight, noTemplates, 1,
         "vexa: No document was made: "},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Only the start of standard error is compared, since the rest of some messages (a value's
        // own complaint, the templates folder's path) varies; standard output must stay empty
        // because no document path is printed on failure.
        SCOPED_TRACE(c.message);
        const GaRun run = folders.run(c.job, c.environment);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // The check of the document layer may make the output folder, but nothing is in it.
    EXPECT_TRUE(!std::filesystem::exists(folders.output()) || std::filesystem::is_empty(folders.output()))
        << "no document left behind";
}

// A dimension the dialogs refuse is refused with the dialog's message, whatever the
// part, before any document is made: negative values, values beyond any limit (some
// beyond a 32-bit number, some whose derived dimensions would overflow one) and
// values just outside their limits. The unit is 31 tubes high; the straight one is
// horizontal (33 tube rows), the combination one has a flat drainpan.
TEST(VexaGa, DimensionsTheDialogsRefuseAreRefused)
{
    GaFolders folders;
    // straight, horseshoe and combination are open prefixes: each case appends its own fields and
    // closes the part and the job with "}}".
    const std::string straight =
        "{" + kMain + R"(, "Cost": {"HeatpipeStyle": 1, "Margin": 35, "Orienitation": 0},
        "Straight": {"SupplyAir": 900, "ExtractAir": 900, )";
    const std::string horseshoe = "{" + kMain + R"(, "Cost": {"HeatpipeStyle": 0, "Margin": 35},
        "Horseshoe": {"TubeDiameter": "12", "NumberOfTubesHigh": 31, )";
    const std::string combination = "{" + coiledMain(0) + R"(, "Cost": {"Margin": 35, "DrainpanType": 1},
        "Combination": {)";
    // Standard error is compared character for character, so this text, double space included,
    // must match the program's exactly.
    const std::string range = ": Invaild Input,  Please enter value between ";
    struct Case {
        std::string job;
        std::string message; // the whole of standard error
    };
    // clang-format off
    const Case cases[] = {
        {straight + R"("Centre_Flange_Width": -5}})",            "Straight.Centre_Flange_Width" + range + "15 - 100"},
        {straight + R"("Centre_Flange_Width": 101}})",           "Straight.Centre_Flange_Width" + range + "15 - 100"},
        {straight + R"("Centre_Flange_Width": 14.5}})",          "Straight.Centre_Flange_Width" + range + "15 - 100"},
        {straight + R"("Overall_Height": -1361}})",              "Straight.Overall_Height" + range + "1291 - 1461"},
        {straight + R"("Overall_Height": 1290}})",               "Straight.Overall_Height" + range + "1291 - 1461"},
        {straight + R"("Overall_Height": 1462}})",               "Straight.Overall_Height" + range + "1291 - 1461"},
        {straight + R"("Overall_Height": 2147483647}})",         "Straight.Overall_Height" + range + "1291 - 1461"},
        {straight + R"("Centre_Flange_Width": 50, "Overall_Width": 1929}})", "Straight.Overall_Width" + range + "1930 - 2100"},
        {straight + R"("Centre_Flange_Width": 60, "Overall_Width": 2121}})", "Straight.Overall_Width" + range + "1950 - 2120"},
        {straight + R"("Overall_Width": -2000}})",               "Straight.Overall_Width" + range + "1930 - 2100"},
        {horseshoe + R"("Internal_Depth": 2147483647}})",        "Horseshoe.Internal_Depth" + range + "100 - 2000"},
        {horseshoe + R"("Internal_Depth": -360}})",              "Horseshoe.Internal_Depth" + range + "100 - 2000"},
        {horseshoe + R"("Internal_Baffle": 151}})",              "Horseshoe.Internal_Baffle" + range + "60 - 150"},
        {horseshoe + R"("External_Baffle": 119}})",              "Horseshoe.External_Baffle" + range + "120 - 300"},
        {horseshoe + R"("Overall_Height": 1214}})",              "Horseshoe.Overall_Height" + range + "1215 - 1335"},
        {horseshoe + R"("Overall_Height": 1336}})",              "Horseshoe.Overall_Height" + range + "1215 - 1335"},
        {combination + R"("Overall_Height": 1e12}})",            "Combination.Overall_Height" + range + "1260 - 1320"},
        {combination + R"("Overall_Height": -1270}})",           "Combination.Overall_Height" + range + "1260 - 1320"},
        {combination + R"("Overall_Height": 1321}})",            "Combination.Overall_Height" + range + "1260 - 1320"},
        {combination + R"("Return_Baffle": 119}})",              "Combination.Return_Baffle" + range + "120 - 250"},
        {combination + R"("Return_Baffle": 251}})",              "Combination.Return_Baffle" + range + "120 - 250"},
        {combination + R"("Front_Baffle": 144}})",               "Combination.Front_Baffle" + range + "145 - 350"},
        {combination + R"("Front_Baffle": 351}})",               "Combination.Front_Baffle" + range + "145 - 350"},
        {combination + R"("Connection_Length": -150}})",         "Combination.Connection_Length" + range + "100 - 300"},
        {combination + R"("Connection_Length": 301}})",          "Combination.Connection_Length" + range + "100 - 300"},
        // The first refused value stops the job; those before it were accepted.
        {combination + R"("Return_Baffle": 250, "Front_Baffle": 99, "Overall_Height": 1}})",
                                                                 "Combination.Front_Baffle" + range + "145 - 350"},
        {"{" + kMain + R"(, "Cost": {"Margin": 35}, "Combination": {}})",
         "Combination: the unit has no cooling coil: design it with a chilled water or refrigerant coil"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case here must end with status 1 and exactly one line on standard error; the
        // straight width limits move with the centre flange, 1930 - 2100 at 50 mm and 1950 - 2120
        // at 60 mm, twice the 10 mm difference; in the multi-value case Overall_Height 1 is also
        // outside 1260 - 1320, yet only the Front_Baffle line is expected.
        const GaRun run = folders.run(c.job);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err, "vexa: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(!std::filesystem::exists(folders.output()) || std::filesystem::is_empty(folders.output()))
        << "no document made from a refused dimension";
}

// A combination part's own input problems are the input's: status 2.
TEST(VexaGa, CombinationInputProblems)
{
    GaFolders folders;
    // The job is left open after "Combination": so each case's part, object or not, goes there and
    // the job is closed with "}".
    const std::string job = "{" + coiledMain(0) + R"(, "Cost": {"Margin": 35}, "Combination": )";
    struct Case {
        std::string part;
        std::string message; // the start of standard error
    };
    // clang-format off
    const Case cases[] = {
        {R"({"Overall_Depth": 500})",     "vexa: Combination.Overall_Depth: no such property\n"},
        {R"({"Overall_Height": "tall"})", "vexa: Combination.Overall_Height: "},
        {R"({"Customer_Ref": 12})",       "vexa: Combination.Customer_Ref: "},
        {R"([1])",                        "vexa: Combination: expected an object of property values\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Messages ending in "\n" must be the whole first line; the others stop after the property
        // name, leaving room for the value's own complaint; an array in place of the part's object
        // is status 2 as well.
        SCOPED_TRACE(c.part);
        const GaRun run = folders.run(job + c.part + "}");
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << run.err;
    }
}

// A horseshoe baffle that comes within 60 mm of the other moves it, as in the
// dialog, with the dialog's note; the drawing carries the moved baffle.
TEST(VexaGa, HorseshoeBafflesStaySixtyApart)
{
    GaFolders folders;
    // External_Baffle is left out, so the moved value 160 is the internal baffle 100 plus 60;
    // AirFlowDirection "L" selects the left-hand document.
    const GaRun run = folders.run("{" + kMain + R"(, "Cost": {"HeatpipeStyle": 0, "Margin": 35},
        "Horseshoe": {"TubeDiameter": "12", "NumberOfTubesHigh": 31, "NumberOfRows": 2, "Internal_Baffle": 100,
                      "Internal_Depth": 360, "Overall_Height": 1236, "AirFlowDirection": "L"}})");
    // The run still succeeds: the note is a warning on standard error, not a refusal.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::filesystem::path document = folders.output() / "HorseshoeHeatpipeLeft.docx";
    // Only the first line is compared; if standard error held no newline, find gives npos, npos +
    // 1 wraps to 0, and the empty string fails the check.
    EXPECT_EQ(
        run.err.substr(0, run.err.find('\n') + 1),
        "vexa: Horseshoe.Internal_Baffle: Please Note, minimum differance of 60mm required between Internal "
        "& External Baffle, External Baffle has been updated to reflect this\n");
    EXPECT_EQ(bookmark(document, "InternalBaffle"), "100.0");
    EXPECT_EQ(bookmark(document, "ExternalBaffle"), "160.0");
    EXPECT_EQ(bookmark(document, "OverallWidth"), "2020.0"); // 160 + 1800 + 60
}

// "Combination": the combination dialog's defaults for the unit, then the values
// given; the template of the coil, drainpan and hand; the cooling coil's fins and
// rows in the heat pipe code.
TEST(VexaGa, CombinationDrawingsOfBothCoils)
{
    struct Case {
        const char* what;
        std::string job;
        const char* document;
        std::vector<std::pair<const char*, const char*>> bookmarks;
    };
    // clang-format off
    const Case cases[] = {
        {"chilled water, flat drainpan, right hand, defaults",
         "{" + coiledMain(0) + R"(, "Cost": {"Margin": 35, "DrainpanType": 1},
            "Combination": {"AirFlowDirection": "R", "Customer_Ref": " C-10442 "}})",
         "CombinationHeatpipeDrainpanRIGHT.docx",
         {{"OverallHeight", "1270.0"},    // floor(31 x 38.1 + 89)
          {"FlangeDepth1", "25.0"},       // 1270 - floor(31 x 38.1 + 64)
          {"DuctHeight", "1185.0"},       // 1270 - 25 - 60
          {"ReturnBaffle", "120.0"},      // 6 rows of cooling coil
          {"FrontBaffle", "145.0"},       // a "2 x 3 inch" connection
          {"ConnectionLength", "150.0"},
          {"OverallWidth", "2065.0"},     // 120 + 1800 + 145
          {"OverallDepth", "500.0"},
          {"ConnectionSize", "2 X 3 INCH"},
          {"CustomerRef", "C-10442"},
          {"HeatpipeCode", "12HP 8. 6 - 31T x 1800"},
          {"Stacked", ""}}},
        {"refrigerant, no drainpan, left hand, values given",
         "{" + coiledMain(2) + R"(, "Cost": {"Margin": 35, "DrainpanType": 0},
            "Combination": {"Overall_Height": 1245.4, "Return_Baffle": 200, "Front_Baffle": 350,
                            "Connection_Length": 300, "AirFlowDirection": "L"}})",
         "RefrigerantHeatpipeLEFT.docx",
         {{"OverallHeight", "1245.0"},    // limits floor(31 x 38.1 + 34) .. + 154 = 1215 .. 1335
          {"FlangeDepth1", "30.0"},       // (1245 - floor(31 x 38.1 + 4)) / 2
          {"FlangeDepth2", "30.0"},
          {"ReturnBaffle", "200.0"},
          {"FrontBaffle", "350.0"},
          {"ConnectionLength", "300.0"},
          {"OverallWidth", "2350.0"},     // 200 + 1800 + 350
          {"OverallDepth", "500.0"},
          {"INLET", ""},
          {"OUTLET", ""},
          {"HeatpipeCode", "12HP 10. 6 - 31T x 1800"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folders, so both documents are saved under their plain names with
        // no " (2)".
        GaFolders folders;
        const GaRun run = folders.run(c.job);
        ASSERT_EQ(run.status, 0) << run.err;
        // The document name follows the coil, drainpan and hand, as in
        // CombinationHeatpipeDrainpanRIGHT and RefrigerantHeatpipeLEFT.
        const std::filesystem::path document = folders.output() / c.document;
        EXPECT_EQ(run.out, document.string() + "\n");
        for (const auto& [name, text] : c.bookmarks) {
            // In the first case 31 x 38.1 = 1181.1, so 1181.1 + 89 floored is 1270 and 1270 -
            // floor(1245.1) = 25; in the second, 1245.4 given reads 1245.0, and (1245 - 1185) / 2
            // = 30; the heat pipe code shows 6 rows for both coils, with 8 fins for chilled water
            // and 10 for refrigerant.
            EXPECT_EQ(bookmark(document, name), text) << name;
        }
    }
}
