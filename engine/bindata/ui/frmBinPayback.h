#pragma once

#include <QDialog>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace vexa::binwindows {

// "Estimated Payback Based on Bin Data": the energy and money saved in each bin,
// the totals, the unit's price and the simple payback; for an imported site also
// the same year summed hour by hour and its difference to the bins.
class frmBinPayback : public QDialog {
    Q_OBJECT
public:
    explicit frmBinPayback(QWidget* parent = nullptr);

    // Writes the bins, their savings, the totals, the price and the payback from
    // the bin record and the last costing.
    void fill();

private:
    void buildHourly(QGridLayout* grid);
    void showGraphically();
    void print();

    std::array<std::array<QLineEdit*, 6>, 11> m_bins{}; // [bin][DB, WB, RH, hours, kWh, money]
    QLineEdit* m_totalEnergy = nullptr;
    QLineEdit* m_totalMoney = nullptr;
    QLineEdit* m_heatpipeCost = nullptr;
    QLineEdit* m_payback = nullptr;
    std::array<QLineEdit*, 4> m_hourly{}; // energy, money, money minus the bins', payback
    std::array<QLabel*, 4> m_hourlyLabels{};
};

} // namespace vexa::binwindows
