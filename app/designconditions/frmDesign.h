#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QTabWidget;

namespace vexa::app {

// Typical summer design conditions by location. Clicking a location hands its
// air-on condition to the window that opened this one (which writes it into its
// own boxes) and closes; nothing is stored.
class frmDesign : public QDialog {
    Q_OBJECT
public:
    struct Location {
        const char* caption;
        const char* dryBulb;
        const char* humidity; // relative humidity written with RH input
        const char* wetBulb;  // wet bulb written with wet-bulb input
        bool ukTab;
    };

    frmDesign(QWidget* parent, std::function<void(const Location&)> chosen);
    static const std::vector<Location>& locations();

    // What a click on a location does.
    void chooseLocation(const Location& location);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(QLabel* hovered);

    std::function<void(const Location&)> m_chosen;
    QTabWidget* m_tabs;
    std::vector<QLabel*> m_labels;
};

} // namespace vexa::app
