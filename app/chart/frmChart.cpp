/*
 * Draws a psychrometric chart with Qt Charts for four air states and keeps it in step with the
 * main window. The constructor sets the fixed axes and calls draw, which adds ChartLines'
 * saturation curve, line families, process path and state points, then attaches every series to
 * both axes. Text labels are free graphics items kept in m_labels and placed again whenever the
 * plot area changes. On each activation, followTheMainWindow either clears the chart or redraws it
 * from the design's states, using m_statePoints being null as the sign that a redraw is due. The
 * drawn view can be saved as PNG, SVG or PDF.
 */
#include "app/chart/frmChart.h"

#include "app/common/HelpWindow.h"
#include "app/common/MessageBoxes.h"
#include "app/common/OutputFolder.h"
#include "app/designsession/DesignSession.h"
#include "app/mainwindow/frmMain.h"
#include "engine/common/NumberText.h"
#include "engine/design/ChartLines.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace vexa::app {

namespace {

// The smallest size of the chart view. adjustSize in open starts the window at this size.
constexpr int kChartWidth_px = 960;
constexpr int kChartHeight_px = 620;
const QString kUnsuitableTitle = QStringLiteral("Psychrometric Plot Not Possible");
const QString kUnsuitableText = QStringLiteral("Conditions not suitable for psychrometric chart.");

QString text(double value, const char* pattern)
{
    return QString::fromStdString(num::format(value, pattern));
}

QLineSeries* lineSeries(const ChartLines::ChartCurve& curve, const QPen& pen)
{
    auto* series = new QLineSeries;
    for (const ChartLines::ChartPoint& p : curve) {
        series->append(p.dryBulb, p.humidityRatio);
    }
    series->setPen(pen);
    return series;
}

// A cosmetic pen keeps its width in device pixels whatever the chart's scaling, so line widths
// stay the same when the window or export is resized.
QPen pen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(colour, width, style);
    p.setCosmetic(true);
    return p;
}

} // namespace

// open sets m_main after construction. A chart built directly is one of the given states, and
// followTheMainWindow leaves it alone.
frmChart::frmChart(const std::array<AirState, 4>& states, QWidget* parent)
    : QDialog(parent), m_states(states), m_chart(new QChart), m_view(new QChartView(m_chart))
{
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(QStringLiteral("Chart"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(kChartWidth_px, kChartHeight_px);

    auto* x = new QValueAxis;
    x->setRange(ChartLines::kLowestDryBulb_C, ChartLines::kHighestDryBulb_C);
    // Eleven ticks give ten equal steps across the dry bulb range.
    x->setTickCount(11);
    x->setLabelFormat(QStringLiteral("%.0f"));
    x->setTitleText(QStringLiteral("Dry bulb temperature (°C)"));
    auto* y = new QValueAxis;
    y->setRange(0, ChartLines::kHighestHumidityRatio);
    y->setTickCount(7);
    y->setLabelFormat(QStringLiteral("%.3f"));
    y->setTitleText(QStringLiteral("Humidity ratio (kg water / kg dry air)"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    // Room right of the plot for the labels of the lines that end on its right edge.
    m_chart->setMargins(QMargins(8, 8, 40, 8));

    // draw places the labels once by itself. The plotAreaChanged connection then keeps them in
    // place on later resizes.
    draw();
    connect(m_chart, &QChart::plotAreaChanged, this, &frmChart::placeLabels);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Save as PNG..."), "cmdPng"), &QPushButton::clicked, this,
            [this] { chooseFileAndExport(QStringLiteral("png"), QStringLiteral("PNG pictures (*.png)")); });
    connect(button(QStringLiteral("Save as SVG..."), "cmdSvg"), &QPushButton::clicked, this,
            [this] { chooseFileAndExport(QStringLiteral("svg"), QStringLiteral("SVG drawings (*.svg)")); });
    connect(button(QStringLiteral("Save as PDF..."), "cmdPdf"), &QPushButton::clicked, this,
            [this] { chooseFileAndExport(QStringLiteral("pdf"), QStringLiteral("PDF documents (*.pdf)")); });
    buttons->addStretch(1);
    connect(button(QStringLiteral("Help"), "cmdHelp"), &QPushButton::clicked, this,
            [this] { HelpWindow::showTopics(this)->showPage(QStringLiteral("chart.html")); });
    connect(button(QStringLiteral("Close"), "cmdClose"), &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
}

void frmChart::draw()
{
    const double pressure_kPa = ChartLines::chartPressure_kPa(designState());
    m_chart->setTitle(QString::fromStdString(ChartLines::chartTitle(pressure_kPa)));
    addLines(pressure_kPa);
    addStates(pressure_kPa);
    // Each series must already be in the chart before it can be attached to an axis, so attaching
    // waits until every series has been added.
    for (QAbstractSeries* series : m_chart->series()) {
        for (QAbstractAxis* axis : m_chart->axes()) {
            series->attachAxis(axis);
        }
    }
    placeLabels();
}

// removeAllSeries deletes the series, including m_statePoints, so the pointer is cleared. The
// label items are deleted by hand, as they are not series.
void frmChart::clear()
{
    for (const Label& label : m_labels) {
        delete label.item;
    }
    m_labels.clear();
    m_chart->removeAllSeries();
    m_statePoints = nullptr;
}

void frmChart::followTheMainWindow()
{
    const QAction* command =
        m_main == nullptr ? nullptr : m_main->findChild<QAction*>(QStringLiteral("mnuChart"));
    if (command == nullptr) {
        return; // a chart of given states, not of a main window
    }
    // The export buttons are usable only while the drawing matches the main window's current
    // results.
    const bool current = command->isEnabled() && m_main->hasEngine();
    for (const char* name : {"cmdPng", "cmdSvg", "cmdPdf"}) {
        findChild<QPushButton*>(QLatin1String(name))->setEnabled(current);
    }
    if (!current) {
        // Results that no longer match the inputs are never drawn.
        clear();
        m_chart->setTitle(QStringLiteral("The main window's results are out of date: press \"Cal\""));
        return;
    }
    // The states and the pressure of the main window's own design.
    const ContextScope design(m_main->designSession().context());
    const std::array<AirState, 4> states = calculatedStates();
    // A null m_statePoints means the chart was cleared. It forces a redraw even when the states
    // have not changed since the last one drawn.
    if (states != m_states || m_statePoints == nullptr) {
        m_states = states;
        clear();
        draw();
    }
}

bool frmChart::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        followTheMainWindow();
    }
    return QDialog::event(event);
}

std::array<AirState, 4> frmChart::calculatedStates()
{
    const DesignState& ds = designState();
    // State 1 is at air[1]. The four chart states are air[1] to air[4], and air[0] is not drawn.
    return {ds.air[1], ds.air[2], ds.air[3], ds.air[4]};
}

void frmChart::addLines(double pressure_kPa)
{
    QLineSeries* saturation =
        lineSeries(ChartLines::saturationCurve(pressure_kPa), pen(QColor(0x1F, 0x4E, 0x79), 2.2));
    saturation->setName(QStringLiteral("Saturation"));
    m_chart->addSeries(saturation);

    const auto family = [this](const std::vector<ChartLines::ChartLine>& lines, const QPen& linePen,
                               const QString& name, bool labelled) {
        // Only the first series of each family keeps its legend marker, so the legend shows one
        // entry per family.
        bool first = true;
        for (const ChartLines::ChartLine& line : lines) {
            QLineSeries* series = lineSeries(line.points, linePen);
            series->setName(name);
            m_chart->addSeries(series);
            // One legend entry per family of lines.
            if (!first) {
                m_chart->legend()->markers(series).front()->setVisible(false);
            }
            first = false;
            // Only the relative humidity lines are labelled, at their last point, 4 pixels right
            // and 8 above.
            if (labelled && !line.points.empty()) {
                const ChartLines::ChartPoint& end = line.points.back();
                addLabel(series, {end.dryBulb, end.humidityRatio}, QString::fromStdString(line.label),
                         {4, -8});
            }
        }
    };
    family(ChartLines::relativeHumidityLines(pressure_kPa), pen(QColor(0x9D, 0xC3, 0xE6), 1),
           QStringLiteral("Relative humidity"), true);
    family(ChartLines::wetBulbLines(pressure_kPa), pen(QColor(0x70, 0xAD, 0x47), 1, Qt::DashLine),
           QStringLiteral("Wet bulb"), false);
    family(ChartLines::enthalpyLines(pressure_kPa), pen(QColor(0xBF, 0x90, 0x00), 1, Qt::DotLine),
           QStringLiteral("Enthalpy"), false);
}

void frmChart::addStates(double pressure_kPa)
{
    // The four points feed the process path, the scatter series and its labels, in the order of
    // m_states.
    std::array<ChartLines::ChartPoint, 4> points{};
    for (size_t i = 0; i < 4; ++i) {
        points[i] = {m_states[i].dryBulb, m_states[i].humidityRatio};
    }
    QLineSeries* process =
        lineSeries(ChartLines::processPath(points, pressure_kPa), pen(QColor(0xC0, 0, 0), 2.2));
    process->setName(QStringLiteral("Process"));
    process->setObjectName(QStringLiteral("processSeries"));
    m_chart->addSeries(process);

    m_statePoints = new QScatterSeries;
    m_statePoints->setObjectName(QStringLiteral("stateSeries"));
    m_statePoints->setName(QStringLiteral("Air states"));
    m_statePoints->setMarkerSize(10);
    m_statePoints->setColor(QColor(0xC0, 0, 0));
    m_statePoints->setBorderColor(Qt::white);
    for (size_t i = 0; i < 4; ++i) {
        m_statePoints->append(points[i].dryBulb, points[i].humidityRatio);
    }
    m_chart->addSeries(m_statePoints);
    for (size_t i = 0; i < 4; ++i) {
        // The labels read "1" to "4" and sit a little above and left of each marker.
        addLabel(m_statePoints, m_statePoints->at(static_cast<int>(i)), QString::number(i + 1), {-4, -22});
    }
    // The hovered point is compared exactly with the series' own points to find which state it is.
    // Moving off a point hides the tooltip.
    connect(m_statePoints, &QScatterSeries::hovered, this, [this](const QPointF& point, bool over) {
        if (!over) {
            QToolTip::hideText();
            return;
        }
        for (int i = 0; i < 4; ++i) {
            if (m_statePoints->at(i) == point) {
                QToolTip::showText(QCursor::pos(), stateToolTip(i + 1), m_view);
            }
        }
    });
}

// The item is a child of the chart, so it is drawn and exported with it. Keeping the series and
// the data point lets placeLabels map the label through that series' axes.
void frmChart::addLabel(QXYSeries* series, const QPointF& at, const QString& caption, const QPointF& offset)
{
    auto* item = new QGraphicsSimpleTextItem(caption, m_chart);
    QFont font = item->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    item->setFont(font);
    m_labels.push_back({item, series, at, offset});
}

void frmChart::placeLabels()
{
    for (const Label& label : m_labels) {
        // The data point is mapped to scene coordinates, then moved by a fixed pixel offset so the
        // text stays beside its point at any size.
        label.item->setPos(m_chart->mapToPosition(label.at, label.series) + label.offset);
    }
}

QString frmChart::stateToolTip(int state) const
{
    // state counts from 1. std::array::at throws on a number outside 1 to 4.
    const AirState& s = m_states.at(static_cast<size_t>(state - 1));
    return QStringLiteral("State %1\nDry bulb %2 °C\nWet bulb %3 °C\nRelative humidity %4 %\n"
                          "Humidity ratio %5 kg/kg\nEnthalpy %6 kJ/kg")
        .arg(state)
        .arg(text(s.dryBulb, "0.0"), text(s.wetBulb, "0.0"), text(s.relativeHumidity, "0"),
             text(s.humidityRatio, "0.0000"), text(s.enthalpy, "0.00"));
}

void frmChart::chooseFileAndExport(const QString& suffix, const QString& filter)
{
    // The suggested name is in the output folder, and the suffix picks the format that writeFile
    // will use.
    const QString suggested = outputFolder() + QStringLiteral("/Psychrometric chart.") + suffix;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save the chart"), suggested, filter);
    // A cancelled dialog returns an empty path, and nothing is written.
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

bool frmChart::exportTo(const QString& path)
{
    if (writeFile(path)) {
        return true;
    }
    inform(this, QStringLiteral("Chart Not Saved"),
           QStringLiteral("The chart cannot be saved as %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool frmChart::writeFile(const QString& path)
{
    // The format follows the suffix, compared in lower case, so a name typed as .PNG works too.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QSize size = m_view->size();
    if (suffix == QLatin1String("png")) {
        return m_view->grab().save(path, "PNG");
    }
    if (suffix == QLatin1String("svg")) {
        // Opening the file for writing first makes an unwritable path return false before any
        // drawing is done.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            return false;
        }
        probe.close();
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        // The view box matches the view's size in pixels, so the SVG keeps the on-screen
        // proportions.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(m_chart->title());
        QPainter painter(&svg);
        m_view->render(&painter);
        return painter.end();
    }
    if (suffix == QLatin1String("pdf")) {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            return false;
        }
        probe.close();
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(m_chart->title());
        QPainter painter(&pdf);
        if (!painter.isActive()) {
            return false;
        }
        // The view is scaled to fill the A4 landscape page without changing its aspect ratio.
        m_view->render(&painter, QRectF(painter.viewport()), m_view->rect(), Qt::KeepAspectRatio);
        return painter.end();
    }
    return false; // only the three formats offered
}

frmChart* frmChart::open(frmMain* main)
{
    // Without an engine there are no states, so no window is made.
    if (!main->hasEngine()) {
        return nullptr;
    }
    // The states and the pressure of the main window's own design.
    const ContextScope design(main->designSession().context());
    const std::array<AirState, 4> states = calculatedStates();
    for (const AirState& state : states) {
        // A single state outside the chart's axes stops the chart, and the user is told why.
        if (!ChartLines::fitsTheChart(state.dryBulb, state.humidityRatio)) {
            inform(main, kUnsuitableTitle, kUnsuitableText);
            return nullptr;
        }
    }
    auto* window = new frmChart(states, main);
    // Setting m_main is what ties this window to the main window, which followTheMainWindow then
    // checks on every activation.
    window->m_main = main;
    window->adjustSize();
    window->move(main->geometry().center() - window->rect().center());
    window->show();
    return window;
}

} // namespace vexa::app
