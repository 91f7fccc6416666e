/*
 * Builds sample items and quotations with fixed, item-numbered values for the quote document
 * tests, and reads saved .docx files back through their word/document.xml part. Schedule tables
 * are recognised by a first cell reading Item and kept as rows of cell texts. A cell is then
 * looked up by its row label and place, and top-level paragraph texts can be listed too. A test
 * makes a document from sampleQuotation, saves it, and hands the saved path to these readers.
 */
#include "tests/engine/quotedocs/QuoteFixture.h"

#include <stdexcept>

namespace vexa::quotedocs::test {

// Values that vary with n keep items apart: mark AHU-n, price 1000.5 + n, quantity 1 + n % 3 (so
// items 1, 2 and 3 order 2, 3 and 1) and air flow n + 0.25. The fin types carry spaces that the
// document trims.
Item sampleItem(Heatpipe kind, int n)
{
    Item item;
    item.setItemNo(n);
    item.setMark("AHU-" + std::to_string(n));
    item.setOptHeatpipeType(kind);
    item.setExWorksPrice_UK(1000.5 + n);
    item.setQty(1 + n % 3);
    item.setAirFlowRate(n + 0.25);
    item.setHeight(770);
    item.setWidth(1800);
    item.setAirVelocity(2.5);
    item.setFinMaterial("Aluminium");
    item.setPreCoolSaving(12.3);
    item.setDuty(kind == Heatpipe::Heat_Pipe_Only ? 0.0 : 45.6);
    item.setReHeatSaving(11.9);
    item.setDB1(27);
    item.setWB1(19.5);
    item.setDB2(21.35);
    item.setWB2(17.1);
    item.setDB3(9);
    item.setWB3(8.9);
    item.setDB4(15.4);
    item.setWB4(11.2);
    item.setFinType_HP("  Louvre ");
    item.setRows_HP(4);
    item.setFPI_HP(8);
    item.setPressureDrop(98);
    item.setFinType_CC(" Ripple");
    item.setFPI_CC(10);
    item.setRows_CC(6);
    item.setInletWaterTemp(6);
    item.setOutletWaterTemp(12);
    item.setAirPressureDrop(143);
    item.setFluidPressureDrop(35.5);
    item.setEvaporatingTemp(4.5);
    item.setConnectionSize("2\" BSP");
    item.setInletConnectionSize("7/8\"");
    item.setOutletConnectionSize("1 3/8\"");
    item.setCasingMaterial(CasingMat::Stainless);
    item.setHeatpipeStyle(kind == Heatpipe::Heat_Pipe_Only ? HeatpipeStyling::Straight_Heatpipe
                                                           : HeatpipeStyling::Combination_Heatpipe);
    item.setDrainpanType(Drainpan::Sloping);
    item.setStainlessSteelDrainpan(true);
    item.setOrientation(Orient::Ver);
    item.setEliminators(true);
    item.setSizes("1950 x 900 x 420");
    item.setWeight(212);
    return item;
}

// Items are numbered 1 to count; a count of 0 leaves the list empty.
QuoteDocumentInput sampleQuotation(QuoteType type, Heatpipe kind, int count)
{
    QuoteDocumentInput input;
    input.type = type;
    input.header.quoteNumber = 7;
    input.header.contactName = "Omar Khalil";
    input.header.companyName = "Gulf Air Systems LLC";
    input.header.addressLines[0] = "PO Box 1187";
    input.header.addressLines[1] = "Al Quoz Industrial Area 3";
    input.header.addressLines[2] = "Dubai";
    input.header.addressLines[3] = "United Arab Emirates";
    input.header.telephone = "+971 4 338 2200";
    input.header.fax = "+971 4 338 2201";
    input.header.projectRef = "Marina Tower 4";
    input.header.deliveryWeek = "6";
    for (int n = 1; n <= count; ++n) {
        input.items.push_back(sampleItem(kind, n));
    }
    // Ex-works is the unrounded sum of price times quantity: with two items, 1001.5 x 2 + 1002.5 x
    // 3 = 5010.5.
    double exWorks = 0;
    for (const Item& item : input.items) {
        exWorks += item.ExWorksPrice_UK() * item.Qty();
    }
    // The values are in QuotePrices order: a 5% discount, freight 400, duty 120, no installation,
    // and a total of net plus 520, which is the freight and duty together.
    input.prices = {exWorks, 5, exWorks * 0.95, 400, 120, 0, exWorks * 0.95 + 520};
    input.contact = {"pmenon", "Priya Menon", "Sales Engineer", "p.menon@ardelvexa.ae", "+971 55 208 1964"};
    return input;
}

namespace {

// Joins a cell's paragraphs with newlines, with none before the first.
std::string cellText(pugi::xml_node tc)
{
    std::string text;
    for (pugi::xml_node p : tc.children("w:p")) {
        if (!text.empty()) {
            text += '\n';
        }
        text += ga::test::paragraphText(p);
    }
    return text;
}

} // namespace

// Only direct children of the body are searched, so a table nested in another is never taken for a
// schedule.
std::vector<Schedule> schedules(const std::filesystem::path& docx)
{
    pugi::xml_document doc;
    ga::test::parsePart(doc, docx, "word/document.xml");
    std::vector<Schedule> result;
    for (pugi::xml_node tbl : doc.child("w:document").child("w:body").children("w:tbl")) {
        Schedule rows;
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            std::vector<std::string> cells;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                cells.push_back(cellText(tc));
            }
            rows.push_back(std::move(cells));
        }
        // An empty table or an empty first row is passed over.
        if (!rows.empty() && !rows.front().empty() && rows.front().front() == "Item") {
            result.push_back(std::move(rows));
        }
    }
    return result;
}

// The first row whose first cell is the label is used. Place 1 is cell 2, so two cells come before
// place A, and at() throws out_of_range for a place past the end of the row.
std::string scheduleCell(const Schedule& schedule, const std::string& label, int place)
{
    for (const auto& row : schedule) {
        if (!row.empty() && row.front() == label) {
            return row.at(static_cast<size_t>(place + 1));
        }
    }
    throw std::out_of_range("no schedule row " + label);
}

std::vector<std::string> bodyParagraphs(const std::filesystem::path& docx)
{
    pugi::xml_document doc;
    ga::test::parsePart(doc, docx, "word/document.xml");
    std::vector<std::string> texts;
    for (pugi::xml_node p : doc.child("w:document").child("w:body").children("w:p")) {
        texts.push_back(ga::test::paragraphText(p));
    }
    return texts;
}

} // namespace vexa::quotedocs::test
