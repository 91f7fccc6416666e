#pragma once

#include "engine/state/DesignState.h"

#include <QDialog>
#include <QIcon>

#include <array>

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QPushButton;
class QScatterSeries;
class QXYSeries;

namespace vexa::app {

class frmMain;

// The four air states of the last calculation on a psychrometric chart inside the
// program: saturation, labelled relative humidity lines, wet-bulb and enthalpy
// lines, the states joined in process order, a tooltip for each state; exports
// as PNG, SVG and PDF.
class frmChart : public QDialog {
    Q_OBJECT
public:
    // states[0] is state 1 (on the precool section) ... states[3] state 4.
    frmChart(const std::array<AirState, 4>& states, QWidget* parent = nullptr);

    // Opens the chart of the main window's last calculation, centred on it; refuses
    // states off the chart with the message the "Psych" command gives.
    static frmChart* open(frmMain* main);

    QChart* chart() const { return m_chart; }
    // The tooltip text of state 1 to 4.
    QString stateToolTip(int state) const;
    // Saves the chart as PNG, SVG or PDF by the file's suffix; says why in a
    // message box and returns false when it cannot.
    bool exportTo(const QString& path);

protected:
    // Back at the front: redrawn when the main window has calculated again, emptied
    // while its results are out of date.
    bool event(QEvent* event) override;

private:
    static std::array<AirState, 4> calculatedStates();
    void followTheMainWindow();
    void draw();
    void clear();
    // The lines and the states drawn at the design's pressure.
    void addLines(double pressure_kPa);
    void addStates(double pressure_kPa);
    void addLabel(QXYSeries* series, const QPointF& at, const QString& text, const QPointF& offset);
    void placeLabels();
    void chooseFileAndExport(const QString& suffix, const QString& filter);
    bool writeFile(const QString& path);

    struct Label {
        QGraphicsSimpleTextItem* item;
        QXYSeries* series;
        QPointF at;
        QPointF offset;
    };

    std::array<AirState, 4> m_states;
    frmMain* m_main = nullptr; // the window whose calculation is shown, if any
    QChart* m_chart;
    QChartView* m_view;
    QScatterSeries* m_statePoints = nullptr;
    std::vector<Label> m_labels;
};

} // namespace vexa::app
