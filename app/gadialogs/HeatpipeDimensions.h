#pragma once

#include "app/gadialogs/DimensionDialog.h"
#include "engine/ga/HorseshoeGaDimensions.h"

namespace vexa::app {

// The horseshoe heat pipe dimension dialog. The external baffle must stand at least
// 60 mm beyond the internal one; whichever baffle the user moves, the other follows
// when needed, with a note saying so.
class HeatpipeDimensions : public DimensionDialog {
    Q_OBJECT
public:
    explicit HeatpipeDimensions(const DimensionSources& sources, QWidget* parent = nullptr);

    double flangeWidth() const { return m_dims.flangeWidth(); }
    int32_t endPlateWidth() const { return m_dims.endPlateWidth(); }

protected:
    std::unique_ptr<PendingDrawing> startDrawing(const DrawingStep& step) override;
    QString heatpipeCode() const override;

private:
    void build();
    void loadDefaults();
    void showOverallWidth();

    bool checkExternalBaffle();
    bool checkInternalBaffle();
    bool checkInternalDepth();
    bool checkOverallHeight();

    // The dimensions and their rules.
    ga::HorseshoeGaDimensions m_dims;

    QLineEdit *txtInternalDepth = nullptr, *txtOverallDepth = nullptr, *txtInternalBaffle = nullptr,
              *txtExternalBaffle = nullptr, *txtFinnedLength = nullptr, *txtOverallWidth = nullptr,
              *txtOverallHeight = nullptr;
    QLabel* lblHeightLimits = nullptr;
};

} // namespace vexa::app
