/*
 * Fills one general arrangement drawing: the constructor checks the folders and loads the template
 * into an optional WordDocument, write calls put text into bookmarks, and finish saves and shows
 * it once. Impl holds the document, the reason there is none, and a finished flag; each write
 * checks both, so writes without a template or after finish do nothing. Free helpers format the
 * weight, numbers, heat pipe code, date and two-section note written into the bookmarks.
 */
#include "engine/ga/GaDocument.h"

#include "engine/common/NumberText.h"
#include "engine/common/OutputFiles.h"
#include "engine/ga/DocumentError.h"
#include "engine/ga/DocumentLayer.h"
#include "engine/ga/WordDocument.h"
#include "engine/state/EnumerationText.h"

#include <ctime>

namespace vexa::ga {

namespace {

// 1910 mm: the tallest finned height made in one section.
constexpr int32_t kLargestOneSectionHeight_mm = 1910;

// 38 mm: how much taller the larger section is when the sections differ by a tube.
constexpr int32_t kOneTubeDifference_mm = 38;

// Only spaces are trimmed, not tabs: "  A1 " gives "A1", and all blanks give an empty text.
std::string_view trimBlanks(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

struct GaDocument::Impl {
    std::optional<WordDocument> document;
    std::string problem; // why there is no document
    bool finished = false;
};

GaDocument::GaDocument(std::string_view templateFile) : m_templateFile(templateFile), m(new Impl)
{
    // An output folder that cannot be written says so itself, first: it is no sign
    // of a missing word processor, and the user can put it right.
    const std::filesystem::path output = outputFolder();
    // requireWritable throws on its own, so an unwritable output folder fails before the templates
    // are looked at.
    output::requireWritable(output);
    const std::filesystem::path templates = templatesFolder();
    const LayerStatus status = checkTemplatesFolder(templates);
    if (!status.canStart) {
        throw GaDocumentError(std::string(kNoWordProcessorMessage) + "\n" + status.reason);
    }
    try {
        // Only a DocumentError is turned into a missing document; any other exception leaves the
        // constructor.
        m->document.emplace(WordDocument::fromTemplate(templates / m_templateFile));
    } catch (const DocumentError& e) {
        // A drawing without its template is skipped: the user gets no document.
        m->problem = e.what();
    }
}

GaDocument::~GaDocument() = default;
GaDocument::GaDocument(GaDocument&&) noexcept = default;
GaDocument& GaDocument::operator=(GaDocument&&) noexcept = default;

bool GaDocument::hasDocument() const
{
    return m->document.has_value();
}

void GaDocument::write(std::string_view bookmark, std::string_view text)
{
    if (!m->document || m->finished) {
        return;
    }
    try {
        // A failing bookmark is swallowed so the remaining writes still go ahead.
        m->document->setBookmarkTextIfPresent(bookmark, text);
    } catch (const DocumentError&) {
        // A bookmark that cannot take its text is skipped like a missing one.
    }
}

void GaDocument::write(const std::vector<BookmarkText>& bookmarks)
{
    for (const BookmarkText& bookmark : bookmarks) {
        write(bookmark.name, bookmark.text);
    }
}

void GaDocument::writeStacked(const std::optional<std::string>& note)
{
    if (note) {
        write("Stacked", *note);
    }
}

void GaDocument::writeReferences(std::string_view customerRef, std::string_view projectName,
                                 const std::optional<std::string>& heatpipeCode, double weight_kg)
{
    write("CustomerRef", trimBlanks(customerRef));
    write("ProjectName", trimBlanks(projectName));
    if (heatpipeCode) {
        write("HeatpipeCode", *heatpipeCode);
    }
    write("Date", todayText());
    write("Weight", weightText(weight_kg));
}

GaResult GaDocument::finish()
{
    if (m->finished) {
        // A second call gets a message, not an exception.
        return {{}, false, "The drawing was already finished."};
    }
    // The flag is set before saving, so a save that throws still leaves the drawing finished.
    m->finished = true;
    if (!m->document) {
        return {{}, false, "No document was made: " + m->problem};
    }
    std::filesystem::path saved;
    try {
        // The save name is the template's stem: "Horizontal.docx" gives "Horizontal".
        saved = m->document->saveAs(outputFolder(), std::filesystem::path(m_templateFile).stem().string());
    } catch (const DocumentError& e) {
        throw GaDocumentError(e.what());
    }
    m->document.reset();
    const ShowResult show = showDocument(saved);
    return {saved, show.opened, show.message};
}

std::string weightText(double weight_kg)
{
    // Zero or a negative weight gives an empty text; otherwise no decimals are shown, as "212 kg".
    return weight_kg > 0 ? num::format(weight_kg, "0") + " kg" : std::string();
}

std::string dimensionText(double value)
{
    return num::format(value, "0.0");
}

std::string heatpipeCode(std::string_view prefix, int64_t finsPerInch, int64_t rows, int64_t tubesHigh,
                         int64_t finnedLength_mm)
{
    return std::string(prefix) + num::S(finsPerInch) + "." + num::S(rows) + " -" + num::S(tubesHigh) + "T x" +
           num::S(finnedLength_mm);
}

bool isTwoSections(int32_t finnedHeight_mm)
{
    // Exactly 1910 mm is still one section.
    return finnedHeight_mm > kLargestOneSectionHeight_mm;
}

Sections largerSection(int32_t tubesHigh)
{
    // 20 tubes give 10 and 0; 21 tubes give 11 and 38.
    if (tubesHigh % 2 == 0) {
        return {tubesHigh / 2, 0};
    }
    return {(tubesHigh + 1) / 2, kOneTubeDifference_mm};
}

std::string twoSectionNote(bool horizontal, double sectionOverallHeight_mm, int32_t heightDifference_mm)
{
    // A 1000 mm section with a 38 mm difference gives 2 × 1000 - 38 = 1962.0 mm.
    const double wholeUnit_mm = 2 * sectionOverallHeight_mm - heightDifference_mm;
    const std::string text =
        horizontal ? "* HEAT PIPE SUPPLIED IN TWO SECTIONS STACKED ONE ON TOP OF THE OTHER. ONLY ONE OF THE "
                     "SECTIONS IS SHOWN, OVERALL HEIGHT = "
                   : "* HEAT PIPE SUPPLIED IN TWO SECTIONS FITTED SIDE BY SIDE. ONLY ONE OF THE SECTIONS IS "
                     "SHOWN, OVERALL WIDTH = ";
    return text + dimensionText(wholeUnit_mm) + " mm *";
}

bool hasDrainpan(std::string_view drainpanType)
{
    return drainpanType == toText(Drainpan::Flat) || drainpanType == toText(Drainpan::Sloping);
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // "dd/mm/yyyy" is ten characters plus the terminator, well within the buffer.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace vexa::ga
