/*
 * Shows a non-modal dialog that deletes itself on close and lists the fixed location table on two
 * tabs, split by each entry's ukTab flag. Each location label and both tab pages route their
 * events through this dialog's eventFilter. Moving the mouse bolds the hovered label. Releasing
 * the button on a label passes the matching table entry to the callback given at construction,
 * then closes the dialog. Labels are kept in m_labels in table order, so a label's position there
 * is its index into locations().
 */
#include "app/designconditions/frmDesign.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vexa::app {

// A function-local static, built once on first call and shared by every dialog. Entries are not
// grouped by tab, so m_labels follows this table's order, not the order on screen.
const std::vector<frmDesign::Location>& frmDesign::locations()
{
    // clang-format off
    static const std::vector<Location> table{
        {"Belfast     23\u00b0C / 53% RH",    "23", "53", "16.7", true},
        {"Birmingham 26\u00b0C / 50% RH",     "26", "50", "18.7", true},
        {"Cardiff    25\u00b0C / 50% RH",     "25", "50", "17.9", true},
        {"Edinburgh   23\u00b0C / 50% RH",    "23", "50", "16.3", true},
        {"Glasgow    24\u00b0C / 55% RH",     "24", "55", "17.9", true},
        {"London  29\u00b0C / 50% RH",        "29", "50", "21.2", true},
        {"Manchester 26\u00b0C / 45% RH",     "26", "45", "17.9", true},
        {"Plymouth 27\u00b0C / 45% RH",       "27", "45", "18.7", true},
        {"Dubai 46\u00b0C / 30% RH",          "46", "30", "30",   false},
        {"Kuwait 48\u00b0C / 30% RH",         "48", "30", "32",   false},
    };
    // clang-format on
    return table;
}

frmDesign::frmDesign(QWidget* parent, std::function<void(const Location&)> chosen)
    : QDialog(parent), m_chosen(std::move(chosen)), m_tabs(new QTabWidget)
{
    setObjectName(QStringLiteral("frmDesign"));
    setWindowTitle(QStringLiteral("Design Ambient Weather Conditions"));
    // Closing by Cancel or by a chosen location destroys the dialog, so the opener must not keep a
    // pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Highlight and click on a location to select a design condition "
                                           "for the location under consideration."));
    note->setWordWrap(true);
    layout->addWidget(note);

    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* uk = new QWidget;
    auto* international = new QWidget;
    auto* ukColumn = new QVBoxLayout(uk);
    auto* internationalColumn = new QVBoxLayout(international);
    int index = 0;
    for (const Location& location : locations()) {
        auto* label = new QLabel(QString::fromUtf8(location.caption));
        // The index runs across both tabs, so label names follow table order: the first
        // International label is lblLocation8.
        label->setObjectName(QStringLiteral("lblLocation%1").arg(index++));
        label->setCursor(Qt::PointingHandCursor);
        // Mouse tracking delivers MouseMove with no button held, so hovering alone is enough to
        // highlight.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        (location.ukTab ? ukColumn : internationalColumn)->addWidget(label);
        // This order must match locations(): eventFilter turns a label's position here into the
        // entry it chooses.
        m_labels.push_back(label);
    }
    ukColumn->addStretch(1);
    internationalColumn->addStretch(1);
    // The pages are filtered as well, so a move over a page's empty space reaches eventFilter as a
    // non-label and clears the highlight.
    for (QWidget* page : {uk, international}) {
        page->setMouseTracking(true);
        page->installEventFilter(this);
    }
    m_tabs->addTab(uk, QStringLiteral("United Kingdom"));
    m_tabs->addTab(international, QStringLiteral("International"));
    layout->addWidget(m_tabs);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(380, 340);
}

void frmDesign::highlight(QLabel* hovered)
{
    for (QLabel* label : m_labels) {
        // Hovering a label bolds it and un-bolds the others of its tab; the tab's
        // background un-bolds every label.
        if (hovered != nullptr && label->parentWidget() != hovered->parentWidget()) {
            continue;
        }
        QFont font = label->font();
        font.setBold(label == hovered);
        label->setFont(font);
    }
}

bool frmDesign::eventFilter(QObject* watched, QEvent* event)
{
    // The tab pages are not labels, so this is nullptr for them, which highlight takes as nothing
    // hovered.
    auto* label = qobject_cast<QLabel*>(watched);
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        highlight(label);
        // A move over a label ends there: passed on to the tab page it would un-bold it again.
        return label != nullptr;
    } else if (event->type() == QEvent::MouseButtonRelease && label != nullptr) {
        // For example, a release on the ninth label found (position 8) chooses locations().at(8),
        // the first entry whose ukTab is false.
        const auto at = std::find(m_labels.begin(), m_labels.end(), label);
        if (at != m_labels.end()) {
            chooseLocation(locations().at(static_cast<size_t>(at - m_labels.begin())));
            return true;
        }
    }
    // Other events, and releases over a page, go on to the base class.
    return QDialog::eventFilter(watched, event);
}

void frmDesign::chooseLocation(const Location& location)
{
    // A missing callback is allowed; the dialog still closes.
    if (m_chosen) {
        m_chosen(location);
    }
    close();
}

} // namespace vexa::app
