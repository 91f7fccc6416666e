/*
 * Checks that plotting the psychrometric chart saves a new workbook: the four states set on the
 * chart object appear as formatted text on "Conditions" and as plotted points on "Sheet1", and the
 * two data sheets and the chart page are protected. The fixture points ARDELVEXA_OUTPUT_DIR at an
 * empty folder for each test and sets ARDELVEXA_NO_OPEN. Each test then sets states, calls
 * HumidityRatio(), and reads the saved file back through XlsxReader. Further tests cover a state
 * whose humidity ratio comes out negative, numbered names on repeated plots, and an output folder
 * that cannot be written.
 */
#include "tests/engine/design/DesignFixture.h"

#include "engine/design/PsychrometricChart.h"
#include "tests/engine/design/XlsxReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace vexa;

namespace {

// Workbooks go to a fresh folder of the test's own; nothing is opened.
class ChartTest : public DesignTest {
protected:
    // The folder name joins the process id and the test name, so separate processes and separate
    // tests never share a folder. Removing it first clears anything an earlier run left there.
    // Both variables are set before the test body runs, so its plot writes here and opens nothing.
    void SetUp() override
    {
        DesignTest::SetUp();
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("vexa_chart_" + std::to_string(getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        setenv("ARDELVEXA_OUTPUT_DIR", m_folder.c_str(), 1);
        setenv("ARDELVEXA_NO_OPEN", "1", 1);
    }
    void TearDown() override
    {
        // Write permission is given back first, because the unwritable-folder test leaves the
        // folder at 0555.
        chmod(m_folder.c_str(), 0755);
        std::filesystem::remove_all(m_folder);
        unsetenv("ARDELVEXA_OUTPUT_DIR");
    }

    // The selection example's states as the main window shows them.
    static void setExampleStates(Psychrometric& chart)
    {
        // One row per state, 1 to 4: dry bulb, wet bulb, relative humidity, humidity ratio and
        // enthalpy. Conditions is expected to show these across columns B to E and rows 42 to 46
        // in the same order.
        chart.setDB1(33), chart.setWB1(27.5), chart.setRH1(66), chart.setW1(0.0211), chart.setE1(87.35);
        chart.setDB2(27.1), chart.setWB2(26.2), chart.setRH2(92), chart.setW2(0.0211), chart.setE2(81.19);
        chart.setDB3(12.1), chart.setWB3(11.7), chart.setRH3(95), chart.setW3(0.0083), chart.setE3(33.22);
        chart.setDB4(18), chart.setWB4(14), chart.setRH4(65), chart.setW4(0.0084), chart.setE4(39.3);
    }

    // The per-test output folder, built in SetUp and removed in TearDown.
    std::filesystem::path m_folder;
};

// The chart page comes first, then "Sheet1" and "Conditions".
constexpr const char* kChartPage = "xl/worksheets/sheet1.xml";
constexpr const char* kSheet1 = "xl/worksheets/sheet2.xml";
constexpr const char* kConditions = "xl/worksheets/sheet3.xml";

// One plot of the example states checks both sheets' contents, the protection on both data sheets,
// and the presence of a scatter chart part.
TEST_F(ChartTest, WritesTheStatesOnBothProtectedSheets)
{
    Main main;
    Psychrometric& chart = main.Psychrometric();
    EXPECT_EQ(&chart, &main.Psychrometric()); // one chart object per Main
    setExampleStates(chart);
    // HumidityRatio() is the call that computes the plotted points and saves the workbook, so
    // WorkbookPath() is read only after it.
    chart.HumidityRatio();

    ASSERT_TRUE(std::filesystem::exists(chart.WorkbookPath()));
    // Nothing is opened, because SetUp set ARDELVEXA_NO_OPEN.
    EXPECT_FALSE(chart.WorkbookShown());
    const XlsxReader book(chart.WorkbookPath());
    const std::string workbook = book.part("xl/workbook.xml");
    EXPECT_NE(workbook.find("name=\"Sheet1\""), std::string::npos);
    EXPECT_NE(workbook.find("name=\"Conditions\""), std::string::npos);

    // clang-format off
    const struct { const char* cell; const char* text; } conditions[] = {
        {"B42", "33.0"},   {"C42", "27.1"},   {"D42", "12.1"},   {"E42", "18.0"},
        {"B43", "27.5"},   {"C43", "26.2"},   {"D43", "11.7"},   {"E43", "14.0"},
        {"B44", "66"},     {"C44", "92"},     {"D44", "95"},     {"E44", "65"},
        {"B45", "0.0211"}, {"C45", "0.0211"}, {"D45", "0.0083"}, {"E45", "0.0084"},
        {"B46", "87.35"},  {"C46", "81.19"},  {"D46", "33.22"},  {"E46", "39.30"},
    };
    // clang-format on
    for (const auto& c : conditions) {
        // Conditions keeps fixed text formats: temperatures with one decimal (33 becomes "33.0",
        // 14 becomes "14.0"), relative humidity as a whole number, W with four decimals, and
        // enthalpy with two (39.3 becomes "39.30").
        EXPECT_EQ(book.cell(kConditions, c.cell), c.text) << c.cell;
    }
    // Sheet1 holds one row per plotted state from row 91, with the dry bulb in A.
    EXPECT_EQ(std::stod(book.cell(kSheet1, "A91")), 33);
    EXPECT_EQ(std::stod(book.cell(kSheet1, "A94")), 18);
    for (int state = 1; state <= 4; ++state) {
        const std::string reference = "B" + std::to_string(90 + state);
        // Column B must hold the very float the chart kept for each state, so the sheet and
        // plottedHumidityRatio() always agree.
        EXPECT_FLOAT_EQ(std::stof(book.cell(kSheet1, reference)), *chart.plottedHumidityRatio(state))
            << state;
    }
    // State 1's point is the value computed from 33 and 27.5, not the 0.0211 typed in as W1.
    EXPECT_NEAR(*chart.plottedHumidityRatio(1), 0.021147, 1e-6);

    // Both data sheets carry a password-protected sheetProtection element.
    for (const char* sheet : {kSheet1, kConditions}) {
        const std::string xml = book.part(sheet);
        EXPECT_NE(xml.find("<sheetProtection password=\""), std::string::npos) << sheet;
    }
    EXPECT_NE(book.part("xl/charts/chart1.xml").find("<c:scatterChart>"), std::string::npos);
}

TEST_F(ChartTest, Sheet1HoldsTheValuesAsShownAndTheChartPagePrintsOnOneA4Landscape)
{
    Main main;
    Psychrometric& chart = main.Psychrometric();
    setExampleStates(chart);
    chart.setDB2(27.1F); // a single-precision figure, as the engine stores it
    chart.HumidityRatio();
    const XlsxReader book(chart.WorkbookPath());
    // A92 is state 2's dry bulb. Set from the float 27.1F, it is written as "27.1" rather than as
    // the float widened to double.
    EXPECT_EQ(book.cell(kSheet1, "A92"), "27.1");
    EXPECT_EQ(book.cell(kSheet1, "B91"), "0.021147469"); // the float, not 0.0211474690586328
    const std::string page = book.part(kChartPage);
    // The chart page checks: landscape orientation, the paper size code, fit to page, a drawing
    // that anchors the chart, and protection.
    EXPECT_NE(page.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(page.find("paperSize=\"9\""), std::string::npos);
    EXPECT_NE(page.find("fitToPage=\"1\""), std::string::npos);
    EXPECT_NE(page.find("<drawing"), std::string::npos); // the chart sits on the page
    EXPECT_NE(page.find("<sheetProtection password=\""), std::string::npos);
    const std::string lines = book.part("xl/charts/chart1.xml");
    // Labels of the drawn lines: a relative-humidity curve, a wet-bulb line, an enthalpy line and
    // the process path.
    for (const char* label : {"90 %", "WB 20", "h 60", "Process"}) {
        EXPECT_NE(lines.find(label), std::string::npos) << label;
    }
}

TEST_F(ChartTest, ANegativeHumidityRatioStopsThePlotButNotTheConditions)
{
    Main main;
    Psychrometric& chart = main.Psychrometric();
    setExampleStates(chart);
    chart.HumidityRatio();
    // State 4's point from a full first plot, kept so the second plot can be seen to leave it
    // unchanged.
    const float earlierState4 = *chart.plottedHumidityRatio(4);

    chart.setWB3(-5); // far below the dry-air limit at 12.1 degC
    chart.setDB4(20);
    // In this plot state 3 fails, so state 4's new dry bulb of 20 gets no new point. State 2 still
    // has one, and Conditions takes every new input, the failing one included.
    chart.HumidityRatio();
    EXPECT_NEAR(*chart.plottedHumidityRatio(2), 0.0213, 1e-4);
    EXPECT_EQ(*chart.plottedHumidityRatio(4), earlierState4); // kept from the earlier plot

    const XlsxReader book(chart.WorkbookPath());
    EXPECT_EQ(book.cell(kConditions, "D43"), "-5.0");
    EXPECT_EQ(book.cell(kConditions, "E42"), "20.0");

    // A fresh Main shows the case with no earlier plot. State 2 fails on the first plot, so it has
    // no point at all and B92 is left empty, while C42 still gets its text.
    Main fresh;
    Psychrometric& first = fresh.Psychrometric();
    setExampleStates(first);
    first.setWB2(-10);
    first.HumidityRatio();
    EXPECT_FALSE(first.plottedHumidityRatio(2).has_value()); // never plotted: no point
    const XlsxReader second(first.WorkbookPath());
    EXPECT_EQ(second.cell(kSheet1, "B92"), "");
    EXPECT_EQ(second.cell(kConditions, "C42"), "27.1");
}

TEST_F(ChartTest, EveryPlotIsANewWorkbook)
{
    Main main;
    setExampleStates(main.Psychrometric());
    main.Psychrometric().HumidityRatio();
    const std::filesystem::path first = main.Psychrometric().WorkbookPath();
    // A second plot with nothing changed still saves a new file. The first name is taken, so the
    // second gets " (2)".
    main.Psychrometric().HumidityRatio();
    const std::filesystem::path second = main.Psychrometric().WorkbookPath();
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
    EXPECT_EQ(second.filename(), "Psychrometric chart (2).xlsx");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 2);
}

TEST_F(ChartTest, AnOutputFolderThatCannotBeWrittenIsAClearError)
{
    // Root ignores permission bits, so for root the output folder is placed below a regular file,
    // where no folder can be created.
    if (geteuid() == 0) {
        // root writes anywhere: use a path below a plain file instead
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "file") << "x";
        setenv("ARDELVEXA_OUTPUT_DIR", (m_folder / "file" / "below").c_str(), 1);
    } else {
        std::filesystem::create_directories(m_folder);
        // Read and execute only: the folder can be listed, but no file can be made in it.
        chmod(m_folder.c_str(), 0555);
    }
    Main main;
    setExampleStates(main.Psychrometric());
    // The failure must arrive as a runtime_error whose message mentions the output folder. A
    // normal return fails the test.
    try {
        main.Psychrometric().HumidityRatio();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("output folder"), std::string::npos) << e.what();
    }
}

} // namespace
