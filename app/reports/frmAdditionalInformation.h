#pragma once

#include <QDialog>

class QLineEdit;

namespace vexa {
class Main;
}

namespace vexa::app {

// The gross margin used by the costing and the engineering detail of the last
// cooling coil selection. It lives for the whole run; "Close" only hides it.
class frmAdditionalInformation : public QDialog {
    Q_OBJECT
public:
    explicit frmAdditionalInformation(QWidget* parent = nullptr);

    // Which unit the last calculation worked out: a heat-pipe-only unit has no
    // cooling coil selection, a refrigerant coil has no fluid flow rate.
    enum class Unit { HeatPipeOnly, ChilledWaterCoil, RefrigerantCoil };

    // Fills the twelve boxes from the engine's last calculation; a value the
    // calculation did not work out for this unit is left empty.
    void showEngineeringValues(const Main& main, Unit unit);
    // Empties the twelve boxes (no calculation, or one that no longer matches the inputs).
    void clearEngineeringValues();
    // The gross margin box ("txtGrossMargin"), in percent, as typed.
    QString grossMargin() const;
    void setGrossMargin(const QString& percent);

signals:
    // The gross margin was typed or set: a new margin is a new price.
    void grossMarginChanged();

protected:
    void reject() override; // Escape hides, as "Close" does

private:
    QLineEdit* txtGrossMargin;
};

} // namespace vexa::app
