/*
 * Writes the chart workbook in three sheets: a printable page holding the chart and a states
 * table, Sheet1 holding the chart's data, and Conditions holding each state's rounded values as
 * text. writeChartWorkbook builds the chart's lines from ChartLines at the content's pressure.
 * writeLines then puts each line's points into a column pair on Sheet1 and records the column.
 * makeChart adds one scatter series per recorded column, plus a markers series that reads the four
 * states writeStates put in A91:B94. Label texts and the title live in thread_local storage so
 * they outlast the calls that set them until workbook_close writes the file.
 */
#include "engine/design/ChartWorkbook.h"

#include "engine/common/EngineError.h"
#include "engine/common/NumberText.h"
#include "engine/design/ChartLines.h"

#include <xlsxwriter.h>

#include <array>
#include <string>
#include <vector>

namespace vexa {

namespace {

using ChartLines::ChartCurve;
using ChartLines::ChartLine;
using ChartLines::ChartPoint;

// Row 0 holds each line's two headers, and addLineSeries takes each series name from that row.
constexpr int kCurveFirstRow = 1; // zero-based row of the first curve point (row 2)
// The lines take column pairs (dry bulb, humidity ratio) from column N, clear of
// the states in A91:B94.
constexpr int kCurveFirstColumn = 13;
// addStatesSeries refers to the fixed range Sheet1!$A$91:$B$94, so this row, kDataSheet and that
// string must change together; the headers sit one row above, in row 90.
constexpr int kStatesFirstRow = 90; // zero-based: the states sit in rows 91 to 94
// The name given to the second worksheet, and the sheet every line series reads its ranges from.
constexpr const char* kDataSheet = "Sheet1";
// The chart on the printed page: 29 rows of 20 px above the states table.
constexpr int kChartWidth_px = 912; // the width of the states table below it
// At 20 px a row, 580 px spans 29 rows.
constexpr int kChartHeight_px = 580;
constexpr int kPageTableFirstRow = 30;
constexpr int kA4Paper = 9;

// A value as a person reads it: a single-precision figure by its shortest text
// (27.1, not 27.1000003814697), so the cell holds what the boxes showed.
double displayed(double value)
{
    // Rounds through float and back: 27.1 becomes the float 27.1000003814697, whose shortest text
    // "27.1" parses back to the double 27.1.
    return num::leadingNumber(num::shortestText(static_cast<float>(value)));
}

// Curve points to a precision far below what the chart can show.
double curveDryBulb(double t)
{
    // Three places for dry bulb, e.g. 12.34567 is written as 12.346.
    return num::roundHalfAway(t, 3);
}
double curveHumidityRatio(double w)
{
    // Six places for humidity ratio, e.g. 0.0123456789 is written as 0.012346.
    return num::roundHalfAway(w, 6);
}

// Ties a line to the column its points went to, so addLineSeries can build the ranges for that
// line's series.
struct Series {
    ChartLine line;
    lxw_col_t column = 0; // dry bulbs; the humidity ratios are in the next column
};

// The k-th line (from zero) takes columns 13+2k and 14+2k, with unit-tagged headers in row 0 and
// points from row 1 down; lines differ in length, so their columns end at different rows. Series
// come back in the order the lines were given.
std::vector<Series> writeLines(lxw_worksheet* sheet, const std::vector<ChartLine>& lines, lxw_format* bold)
{
    std::vector<Series> written;
    auto column = static_cast<lxw_col_t>(kCurveFirstColumn);
    for (const ChartLine& line : lines) {
        worksheet_write_string(sheet, 0, column, (line.label + " (°C)").c_str(), bold);
        worksheet_write_string(sheet, 0, column + 1, (line.label + " (kg/kg)").c_str(), bold);
        for (size_t i = 0; i < line.points.size(); ++i) {
            const auto row = static_cast<lxw_row_t>(kCurveFirstRow + i);
            worksheet_write_number(sheet, row, column, curveDryBulb(line.points[i].dryBulb), nullptr);
            worksheet_write_number(sheet, row, column + 1, curveHumidityRatio(line.points[i].humidityRatio),
                                   nullptr);
        }
        written.push_back({line, column});
        column += 2;
    }
    return written;
}

void writeStates(lxw_worksheet* sheet, const ChartContent& content, lxw_format* bold)
{
    // Each state's dry bulb is always written; its humidity ratio only when it was plotted, so an
    // unplotted state leaves an empty B cell and gets no marker.
    worksheet_write_string(sheet, kStatesFirstRow - 1, 0, "State dry bulb (°C)", bold);
    worksheet_write_string(sheet, kStatesFirstRow - 1, 1, "Plotted humidity ratio (kg/kg)", bold);
    for (int i = 0; i < 4; ++i) {
        const ChartContent::State& state = content.states.at(static_cast<size_t>(i));
        const auto row = static_cast<lxw_row_t>(kStatesFirstRow + i);
        worksheet_write_number(sheet, row, 0, displayed(state.dryBulb), nullptr);
        if (state.plottedHumidityRatio) {
            worksheet_write_number(sheet, row, 1, displayed(*state.plottedHumidityRatio), nullptr);
        }
    }
}

// The lines of the chart and, when every state has been plotted, the process
// joining them (the coil's part never above saturation).
std::vector<ChartLine> chartLines(const ChartContent& content)
{
    const double p = content.pressure_kPa;
    // Saturation comes first, then the relative humidity, wet bulb and enthalpy lines; this order
    // fixes both the column order and the series order.
    std::vector<ChartLine> lines{{"Saturation", ChartLines::saturationCurve(p)}};
    for (const ChartLine& line : ChartLines::relativeHumidityLines(p)) {
        lines.push_back(line);
    }
    for (const ChartLine& line : ChartLines::wetBulbLines(p)) {
        lines.push_back(line);
    }
    for (const ChartLine& line : ChartLines::enthalpyLines(p)) {
        lines.push_back(line);
    }
    std::array<ChartPoint, 4> states{};
    for (size_t i = 0; i < 4; ++i) {
        const ChartContent::State& state = content.states.at(i);
        // One unplotted state drops the whole Process line, while the other lines are still drawn.
        if (!state.plottedHumidityRatio) {
            return lines;
        }
        // Uses the same displayed values writeStates writes, so the process path passes exactly
        // through the markers.
        states[i] = {displayed(state.dryBulb), displayed(*state.plottedHumidityRatio)};
    }
    lines.push_back({"Process", ChartLines::processPath(states, p)});
    return lines;
}

// A relative humidity curve carries its value at its last point.
void labelLastPoint(lxw_chart_series* s, const Series& series)
{
    // One label per point, in point order, all hidden except the last; the pointer list is closed
    // by a trailing nullptr.
    std::vector<lxw_chart_data_label> labels(series.line.points.size());
    std::vector<lxw_chart_data_label*> pointers;
    std::string text = series.line.label;
    for (lxw_chart_data_label& label : labels) {
        label.hide = LXW_TRUE;
        pointers.push_back(&label);
    }
    labels.back().hide = LXW_FALSE;
    labels.back().value = text.data(); // the library copies the text
    pointers.push_back(nullptr);
    chart_series_set_labels(s);
    chart_series_set_labels_custom(s, pointers.data());
    chart_series_set_labels_position(s, LXW_CHART_LABEL_POSITION_RIGHT);
}

void addLineSeries(lxw_chart* chart, const Series& series)
{
    // For a line of 101 points, rows 1 to 101 are used.
    const auto last = static_cast<lxw_row_t>(kCurveFirstRow + series.line.points.size() - 1);
    lxw_chart_series* s = chart_add_series(chart, nullptr, nullptr);
    // x values come from the dry-bulb column and y values from the next column; the name comes
    // from the row 0 header of the humidity column, e.g. "60 % (kg/kg)".
    chart_series_set_categories(s, kDataSheet, kCurveFirstRow, series.column, last, series.column);
    chart_series_set_values(s, kDataSheet, kCurveFirstRow, series.column + 1, last, series.column + 1);
    chart_series_set_name_range(s, kDataSheet, 0, series.column + 1);
    chart_series_set_marker_type(s, LXW_CHART_MARKER_NONE);
    const std::string& label = series.line.label;
    lxw_chart_line line = {};
    // Saturation and Process are matched by their exact labels, wet bulb and enthalpy by label
    // prefix; everything else, the relative humidity lines, takes the light blue. Colours are
    // 0xRRGGBB.
    if (label == "Saturation") {
        line.color = 0x1F4E79;
        line.width = 2.25F;
    } else if (label == "Process") {
        line.color = 0xC00000;
        line.width = 2.0F;
    } else if (label.rfind("WB", 0) == 0) {
        line.color = 0x70AD47;
        line.width = 0.5F;
        line.dash_type = LXW_CHART_LINE_DASH_DASH;
    } else if (label.rfind("h ", 0) == 0) {
        line.color = 0xBF9000;
        line.width = 0.5F;
        line.dash_type = LXW_CHART_LINE_DASH_ROUND_DOT;
    } else {
        line.color = 0x9DC3E6;
        line.width = 0.75F;
    }
    chart_series_set_line(s, &line);
    // Only labels containing '%' qualify, which leaves out saturation, wet bulb and enthalpy
    // lines.
    if (label.find('%') != std::string::npos) {
        labelLastPoint(s, series);
    }
}

void addStatesSeries(lxw_chart* chart)
{
    // Reads the four rows writeStates fills; the labels "1" to "4" follow those rows in order.
    lxw_chart_series* states = chart_add_series(chart, "=Sheet1!$A$91:$A$94", "=Sheet1!$B$91:$B$94");
    chart_series_set_name(states, "Air states 1 to 4");
    chart_series_set_marker_type(states, LXW_CHART_MARKER_CIRCLE);
    chart_series_set_marker_size(states, 8);
    lxw_chart_line none = {};
    none.none = LXW_TRUE; // the process series joins them
    chart_series_set_line(states, &none);
    lxw_chart_fill markerFill = {};
    markerFill.color = 0xC00000;
    chart_series_set_marker_fill(states, &markerFill);
    // The library takes label texts as char*; it only reads them. Kept per thread,
    // so that workbooks written on two threads at once never share them.
    static thread_local std::array<std::array<char, 2>, 4> numbers = {
        {{'1', 0}, {'2', 0}, {'3', 0}, {'4', 0}}};
    static thread_local std::array<lxw_chart_data_label, 4> labelValues{};
    // Five entries: the fifth stays null and closes the list passed to
    // chart_series_set_labels_custom.
    static thread_local std::array<lxw_chart_data_label*, 5> labels{};
    // Rebuilt on each call, so the pointers always point into this thread's arrays.
    for (size_t i = 0; i < 4; ++i) {
        labelValues[i].value = numbers[i].data();
        labels[i] = &labelValues[i];
    }
    chart_series_set_labels_custom(states, labels.data());
    chart_series_set_labels_position(states, LXW_CHART_LABEL_POSITION_ABOVE);
}

lxw_chart* makeChart(lxw_workbook* book, const std::vector<Series>& lines, double pressure_kPa)
{
    // A scatter chart, so x values are real dry bulbs rather than evenly spaced categories.
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT);
    for (const Series& series : lines) {
        addLineSeries(chart, series);
    }
    addStatesSeries(chart);

    // Kept until the workbook is closed, in case the library holds the pointer (per
    // thread, like the labels).
    static thread_local std::string title;
    // Overwritten on the thread's next call; writeChartWorkbook closes its workbook before
    // returning, so the previous workbook has already been written by then.
    title = ChartLines::chartTitle(pressure_kPa);
    chart_title_set_name(chart, title.c_str());
    chart_axis_set_name(chart->x_axis, "Dry bulb temperature (°C)");
    // The axes cover exactly the area the ChartLines curves are cut to.
    chart_axis_set_min(chart->x_axis, ChartLines::kLowestDryBulb_C);
    chart_axis_set_max(chart->x_axis, ChartLines::kHighestDryBulb_C);
    chart_axis_set_major_unit(chart->x_axis, 5);
    chart_axis_set_name(chart->y_axis, "Humidity ratio (kg water / kg dry air)");
    chart_axis_set_min(chart->y_axis, 0);
    chart_axis_set_max(chart->y_axis, ChartLines::kHighestHumidityRatio);
    chart_axis_set_major_unit(chart->y_axis, 0.005);
    chart_axis_set_num_format(chart->y_axis, "0.000");
    lxw_chart_line grid = {};
    grid.color = 0xD9D9D9;
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_line(chart->x_axis, &grid);
    chart_axis_major_gridlines_set_line(chart->y_axis, &grid);
    // Every line is labelled on the chart; a legend of 30 entries would hide it.
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    return chart;
}

// B42:E46: each state's values as the rounded text the summary shows.
void writeConditions(lxw_worksheet* sheet, const ChartContent& content, lxw_format* bold)
{
    const char* rowNames[] = {"Dry bulb (°C)", "Wet bulb (°C)", "Relative humidity (%)",
                              "Humidity ratio (kg/kg)", "Enthalpy (kJ/kg)"};
    // Row 40 holds the title, row 41 the state headings and rows 42 to 46 the values, with row
    // names in column A.
    worksheet_write_string(sheet, 39, 0, "Air states of the plotted design", bold);
    for (int i = 0; i < 4; ++i) {
        const std::string heading = "State " + std::to_string(i + 1);
        worksheet_write_string(sheet, 40, static_cast<lxw_col_t>(1 + i), heading.c_str(), bold);
    }
    for (int r = 0; r < 5; ++r) {
        worksheet_write_string(sheet, static_cast<lxw_row_t>(41 + r), 0, rowNames[r], bold);
    }
    for (int i = 0; i < 4; ++i) {
        const ChartContent::State& state = content.states.at(static_cast<size_t>(i));
        const auto column = static_cast<lxw_col_t>(1 + i);
        const std::string texts[] = {num::format(state.dryBulb, "0.0"), num::format(state.wetBulb, "0.0"),
                                     num::format(state.relativeHumidity, "0"),
                                     num::format(state.humidityRatio, "0.0000"),
                                     num::format(state.enthalpy, "0.00")};
        for (int r = 0; r < 5; ++r) {
            // Written as strings, so each cell shows exactly the rounded text with no further
            // number formatting.
            worksheet_write_string(sheet, static_cast<lxw_row_t>(41 + r), column, texts[r].c_str(), nullptr);
        }
    }
    worksheet_set_column(sheet, 0, 0, 26, nullptr);
    worksheet_set_column(sheet, 1, 4, 11, nullptr);
}

// The printed page: the chart with the states table below it, on one A4 sheet
// in landscape.
void writeChartPage(lxw_worksheet* page, lxw_chart* chart, const ChartContent& content, lxw_format* bold)
{
    lxw_chart_options size = {};
    // For example, 912/480 = 1.9 across and 580/288 ≈ 2.01 down.
    size.x_scale = kChartWidth_px / 480.0; // 480 x 288 px is the library's chart size
    size.y_scale = kChartHeight_px / 288.0;
    worksheet_insert_chart_opt(page, 0, 0, chart, &size);
    const char* headings[] = {"State",
                              "Dry bulb (°C)",
                              "Wet bulb (°C)",
                              "Relative humidity (%)",
                              "Humidity ratio (kg/kg)",
                              "Enthalpy (kJ/kg)"};
    for (int c = 0; c < 6; ++c) {
        worksheet_write_string(page, kPageTableFirstRow, static_cast<lxw_col_t>(c), headings[c], bold);
    }
    // Row labels in process order, matching states 1 to 4 of content.states.
    const char* places[] = {"1 on the precool section", "2 off the precool section", "3 off the cooling coil",
                            "4 off the reheat section"};
    for (int i = 0; i < 4; ++i) {
        const ChartContent::State& state = content.states.at(static_cast<size_t>(i));
        const auto row = static_cast<lxw_row_t>(kPageTableFirstRow + 1 + i);
        const std::string texts[] = {num::format(state.dryBulb, "0.0"), num::format(state.wetBulb, "0.0"),
                                     num::format(state.relativeHumidity, "0"),
                                     num::format(state.humidityRatio, "0.0000"),
                                     num::format(state.enthalpy, "0.00")};
        worksheet_write_string(page, row, 0, places[i], nullptr);
        for (int c = 0; c < 5; ++c) {
            worksheet_write_string(page, row, static_cast<lxw_col_t>(1 + c), texts[c].c_str(), nullptr);
        }
    }
    worksheet_set_column(page, 0, 0, 26, nullptr);
    worksheet_set_column(page, 1, 5, 20, nullptr);
    worksheet_set_landscape(page);
    worksheet_set_paper(page, kA4Paper);
    worksheet_fit_to_pages(page, 1, 1);
    // Rows 0 to 34 cover the chart, the heading row and the four state rows; columns A to F cover
    // the table.
    worksheet_print_area(page, 0, 0, kPageTableFirstRow + 4, 5);
    worksheet_gridlines(page, LXW_HIDE_ALL_GRIDLINES);
}

} // namespace

void writeChartWorkbook(const std::filesystem::path& path, const ChartContent& content)
{
    lxw_workbook* book = workbook_new(path.c_str());
    // Nothing has been written yet, so the failure is reported before any sheet is built.
    if (book == nullptr) {
        throw OutputError(path, "the workbook could not be started",
                          "The chart workbook " + path.string() + " cannot be created");
    }
    // The first page: the chart and the states, printable as one page.
    lxw_worksheet* page = workbook_add_worksheet(book, "Psychrometric Chart");
    lxw_worksheet* chartSheet = workbook_add_worksheet(book, kDataSheet);
    lxw_worksheet* conditions = workbook_add_worksheet(book, "Conditions");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    // Must run before makeChart, because each series range uses the column that writeLines
    // recorded.
    const std::vector<Series> lines = writeLines(chartSheet, chartLines(content), bold);
    writeStates(chartSheet, content, bold);
    worksheet_set_column(chartSheet, 0, 1, 28, nullptr);
    writeConditions(conditions, content, bold);
    // makeChart builds the chart, and writeChartPage then places it on the page over the table's
    // rows.
    writeChartPage(page, makeChart(book, lines, content.pressure_kPa), content, bold);
    worksheet_activate(page);

    // All three sheets are locked with the same password.
    worksheet_protect(chartSheet, kChartSheetPassword, nullptr);
    worksheet_protect(conditions, kChartSheetPassword, nullptr);
    worksheet_protect(page, kChartSheetPassword, nullptr);

    // The file is only written here, so write errors surface at this point and their library text
    // is passed on in the OutputError.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        const std::string reason = lxw_strerror(result);
        throw OutputError(path, reason,
                          "The chart workbook " + path.string() + " cannot be written: " + reason);
    }
}

} // namespace vexa
