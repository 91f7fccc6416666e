// Where the Dubai letter's pages break, as LibreOffice lays it out: the closing
// stays with the text before it, the price summary's totals stay with its last
// items, and a summary that runs on to the next page repeats its heading there.
// Skipped where LibreOffice or pdftotext is not installed.

#include "tests/engine/quotedocs/QuoteFixture.h"

#include "engine/quotedocs/QuoteDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace vexa;
using namespace vexa::quotedocs;
using namespace vexa::quotedocs::test;
using ga::test::TempFolder;

namespace {

bool installed(const char* program)
{
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

// The text of each page of a PDF, in page order.
std::vector<std::string> pdfPages(const std::filesystem::path& pdf)
{
    const std::filesystem::path text = pdf.string() + ".txt";
    if (std::system(("pdftotext -layout " + quoted(pdf) + " " + quoted(text)).c_str()) != 0) {
        return {};
    }
    std::ifstream in(text);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> pages;
    std::string page;
    for (std::istringstream split(all.str()); std::getline(split, page, '\f');) {
        pages.push_back(page);
    }
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
        pages.pop_back(); // what follows the last page's form feed
    }
    return pages;
}

bool holds(const std::string& page, const std::string& text)
{
    return page.find(text) != std::string::npos;
}

// A line of the price summary that begins with the mark (not "AHU-2" for AHU-27).
bool holdsRow(const std::string& page, const std::string& mark)
{
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        if (words >> first && first == mark) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(QuotePageBreaks, TheClosingAndTheTotalsStayWithWhatTheyFollow)
{
    if (!installed("soffice") || !installed("pdftotext")) {
        GTEST_SKIP() << "needs LibreOffice and pdftotext";
    }
    // From five to eight items (the count depends on the summary's lines) the
    // page broke inside the closing, leaving its last line alone on a page; 26
    // to 29 put the page break between the items and the totals.
    const int counts[] = {5, 6, 7, 8, 26, 27, 28, 29};
    TempFolder folder;
    std::string documents;
    for (const int count : counts) {
        QuoteDocumentInput input = sampleQuotation(QuoteType::Dubai, Heatpipe::Heat_Pipe_Only, count);
        input.header.quoteNumber = count;
        const auto docx =
            saveQuoteDocument(buildQuoteDocument(input, VEXA_TEMPLATES_DIR), folder.path(), count);
        documents += " " + quoted(docx);
    }
    // One LibreOffice run for all, in a profile of its own.
    const std::string convert =
        "soffice -env:UserInstallation=file://" + (folder.path() / "profile").string() +
        " --headless --convert-to pdf --outdir " + quoted(folder.path()) + documents + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(convert.c_str()), 0);

    bool anySummaryRanOn = false;
    for (const int count : counts) {
        SCOPED_TRACE(std::to_string(count) + " items");
        const std::string number = "000" + std::to_string(count);
        const std::vector<std::string> pages =
            pdfPages(folder.path() / ("Quotation " + number.substr(number.size() - 4) + ".pdf"));
        ASSERT_FALSE(pages.empty());
        int summaryPages = 0;
        for (size_t p = 0; p < pages.size() && !holds(pages[p], "TECHNICAL SCHEDULE"); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::string& page = pages[p];
            if (holds(page, "For and on behalf of")) {
                EXPECT_TRUE(holds(page, "Yours faithfully,")) << page;
                EXPECT_TRUE(holds(page, "Priya Menon")) << page;
            }
            if (holds(page, "Total Ex-works")) {
                EXPECT_TRUE(holdsRow(page, "AHU-" + std::to_string(count))) << "the last item" << page;
                EXPECT_TRUE(holds(page, "Total Price")) << page;
                EXPECT_TRUE(holds(page, "Total Supply Price for")) << page;
            }
            if (holdsRow(page, "AHU-1") || holdsRow(page, "AHU-" + std::to_string(count))) {
                ++summaryPages;
                EXPECT_TRUE(holds(page, "Unit Reference")) << "the heading over the rows" << page;
            }
        }
        anySummaryRanOn = anySummaryRanOn || summaryPages > 1;
    }
    EXPECT_TRUE(anySummaryRanOn) << "no summary ran on to a second page: the heading went unchecked";
}
