#pragma once

#include "app/gadialogs/DimensionDialog.h"
#include "engine/ga/StraightGaDimensions.h"

namespace vexa::app {

// The straight heat pipe dimension dialog. The finned length spans the supply air
// and extract air sections with a centre flange each side of the divide; the
// captions follow the unit's orientation, since a vertical unit stands on its side.
class Form1 : public DimensionDialog {
    Q_OBJECT
public:
    explicit Form1(const DimensionSources& sources, QWidget* parent = nullptr);

    // The values kept besides those shown.
    int32_t flangeWidth() const { return m_dims.flangeWidth(); }
    int32_t flangeDepth() const { return m_dims.flangeDepth(); }

protected:
    std::unique_ptr<PendingDrawing> startDrawing(const DrawingStep& step) override;
    QString heatpipeCode() const override;

private:
    void build();
    void loadDefaults();
    void showWidthLimits();
    void showLengths();

    bool checkCentreFlange();
    bool checkOverallHeight();
    bool checkOverallWidth();

    // The dimensions and their rules.
    ga::StraightGaDimensions m_dims;

    QGroupBox *fraLengths = nullptr, *fraOverallHeight = nullptr, *fraSummary = nullptr;
    QLineEdit *txtOverallDepth = nullptr, *txtExtractAir = nullptr, *txtSupplyAir = nullptr,
              *txtFinnedLength = nullptr, *txtOverallHeight = nullptr, *txtOverallWidth = nullptr,
              *txtCentreFlange = nullptr;
    QLabel *lblOverallWidth = nullptr, *lblOverallHeight = nullptr, *lblHeightLimits = nullptr,
           *lblWidthLimits = nullptr, *lblCentreFlangeLimits = nullptr;
};

} // namespace vexa::app
