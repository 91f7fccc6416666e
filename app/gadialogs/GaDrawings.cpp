/*
 * Turns the dialogs' drawing values into engine GA documents. Each start function maps its values
 * onto the engine's dimension struct, picks the template and hands the bookmark texts to
 * startDrawing. That function opens the document, writes each bookmark and then the stacked note,
 * calling step ten times in all, and wraps the document in an EngineDrawing. The caller then
 * writes the references and calls finish for the document's name and the engine's message.
 */
#include "app/gadialogs/GaDrawings.h"

#include "engine/ga/CombinationDrawing.h"
#include "engine/ga/GaDocument.h"
#include "engine/ga/HorseshoeDrawing.h"
#include "engine/ga/StraightDrawing.h"

#include <string>
#include <vector>

namespace vexa::app {

namespace {

// A drawing made by the engine's document mechanism, waiting for its references.
class EngineDrawing final : public PendingDrawing {
public:
    // Holds the opened document until the references are written and finish is called.
    explicit EngineDrawing(ga::GaDocument document) : m_document(std::move(document)) {}

    void writeReferences(const QString& customerRef, const QString& projectName, const QString& heatpipeCode,
                         double weight_kg) override
    {
        m_document.writeReferences(customerRef.toStdString(), projectName.toStdString(),
                                   heatpipeCode.toStdString(), weight_kg);
    }

    FinishedDrawing finish() override
    {
        const ga::GaResult result = m_document.finish();
        return {QString::fromStdString(result.document.string()), QString::fromStdString(result.message)};
    }

private:
    ga::GaDocument m_document;
};

// The steps of the bar: the document from its template, then the dimensions in
// eight steps, then the two-section note.
constexpr int kDrawingSteps = 10;
constexpr int kDimensionSteps = 8;

std::unique_ptr<PendingDrawing> startDrawing(const std::string& templateFile,
                                             const std::vector<ga::BookmarkText>& dimensions,
                                             const QString& stacked, const DrawingStep& step)
{
    ga::GaDocument document(templateFile);
    int done = 1;
    // Opening the template counts as the first step.
    step();
    for (size_t written = 0; written < dimensions.size(); ++written) {
        document.write(dimensions[written].name, dimensions[written].text);
        // Spreads the eight dimension steps over the bookmarks. With three bookmarks, reached is
        // 1+8/3=3, then 1+16/3=6, then 1+24/3=9, so the steps come 2, 3 and 3 at a time. The last
        // bookmark always reaches 9.
        const int reached = 1 + int((written + 1) * kDimensionSteps / dimensions.size());
        for (; done < reached; ++done) {
            step();
        }
    }
    // Tops up to nine steps only when there were no bookmarks.
    for (; done < kDrawingSteps - 1; ++done) {
        step();
    }
    // A unit in one section has its Stacked note emptied.
    document.writeStacked(stacked.toStdString());
    // The tenth step, so the bar is full only once the note is written.
    step();
    return std::make_unique<EngineDrawing>(std::move(document));
}

ga::Hand hand(bool leftHand)
{
    return leftHand ? ga::Hand::Left : ga::Hand::Right;
}

} // namespace

std::unique_ptr<PendingDrawing> startStraight(const StraightDrawingValues& values, const DrawingStep& step)
{
    ga::StraightDimensions dimensions;
    dimensions.overallHeight = values.overallHeight;
    dimensions.overallWidth = values.overallWidth;
    dimensions.overallDepth = values.overallDepth;
    dimensions.supplyAir = values.supplyAir;
    dimensions.finnedLength = values.finnedLength;
    dimensions.flangeWidth = values.flangeWidth;
    dimensions.extractAir = values.extractAir;
    dimensions.centreFlangeWidth = values.centreFlange;
    dimensions.flangeDepth = values.flangeDepth;
    // The straight template depends on the orientation and on whether the drain pan text names a
    // drain pan.
    return startDrawing(ga::straightTemplate(values.horizontal, hasDrainpan(values.drainpanType)),
                        ga::straightBookmarks(dimensions), values.stacked, step);
}

std::unique_ptr<PendingDrawing> startHorseshoe(const HorseshoeDrawingValues& values, const DrawingStep& step)
{
    ga::HorseshoeDimensions dimensions;
    dimensions.overallHeight = values.overallHeight;
    dimensions.overallWidth = values.overallWidth;
    dimensions.externalBaffle = values.externalBaffle;
    dimensions.internalBaffle = values.internalBaffle;
    dimensions.finnedLength = values.finnedLength;
    dimensions.flangeWidth = values.flangeWidth;
    dimensions.internalDepth = values.internalDepth;
    dimensions.endPlateWidth = values.endPlateWidth;
    // The horseshoe template depends only on the hand.
    return startDrawing(ga::horseshoeTemplate(hand(values.leftHand)), ga::horseshoeBookmarks(dimensions),
                        values.stacked, step);
}

std::unique_ptr<PendingDrawing> startCombination(const CombinationDrawingValues& values,
                                                 const DrawingStep& step)
{
    ga::CombinationDrawing drawing;
    drawing.drainpan = values.drainpan;
    // A false refrigerant flag means a chilled water coil.
    drawing.coil = values.refrigerant ? ga::CoilKind::Refrigerant : ga::CoilKind::ChilledWater;
    drawing.hand = hand(values.leftHand);
    drawing.overallHeight = values.overallHeight;
    drawing.flangeDepth = values.flangeDepth;
    drawing.returnBaffle = values.returnBaffle;
    drawing.finnedLength = values.finnedLength;
    drawing.frontBaffle = values.frontBaffle;
    drawing.connectionLength = values.connectionLength;
    drawing.connectionSize = values.connectionSize.toStdString();
    return startDrawing(ga::combinationTemplate(drawing.drainpan, drawing.coil, drawing.hand),
                        ga::combinationBookmarks(drawing), values.stacked, step);
}

QString heatpipeCodeText(int32_t finsPerInch, int32_t rows, int32_t tubesHigh, int32_t finnedLength_mm)
{
    // Every code is built with the fixed 12HP prefix.
    return QString::fromStdString(ga::heatpipeCode("12HP", finsPerInch, rows, tubesHigh, finnedLength_mm));
}

QString twoSectionNoteText(bool horizontal, int32_t sectionOverallHeight_mm, int32_t heightDifference_mm)
{
    return QString::fromStdString(
        ga::twoSectionNote(horizontal, sectionOverallHeight_mm, heightDifference_mm));
}

bool hasDrainpan(const QString& drainpanType)
{
    // The drain pan text is passed whole; which texts count as having a drain pan is the engine's
    // rule.
    return ga::hasDrainpan(drainpanType.toStdString());
}

int32_t frontBaffleMinimum(const QString& connectionSize)
{
    // Passes the connection size to the engine's rule for the front baffle's minimum.
    return ga::frontBaffleMinimum(connectionSize.toStdString());
}

} // namespace vexa::app
