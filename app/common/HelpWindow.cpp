/*
 * A single help window that browses the HTML pages held in the resources under :/help, with
 * Contents, Back and Forward actions. showTopics keeps one window through a guarded pointer and
 * creates it on first use. Because the window deletes itself on close, the pointer becomes null
 * and the window is made again the next time. Each call returns to the topics page, and the title
 * follows the shown page's document title.
 */
#include "app/common/HelpWindow.h"

#include "app/common/Pictures.h"
#include "app/common/WindowPlacement.h"

#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace vexa::app {

namespace {

const QString kTopicsPage = QStringLiteral("index.html");

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Ardel Vexa Help"));
    setWindowIcon(icon(Picture::Help));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Relative links resolve against the help resources, while external links open in the system
    // browser.
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->addAction(QStringLiteral("Contents"), this, [this] { showPage(kTopicsPage); });
    auto* back = bar->addAction(QStringLiteral("Back"), m_browser, &QTextBrowser::backward);
    auto* forward = bar->addAction(QStringLiteral("Forward"), m_browser, &QTextBrowser::forward);
    // Both start disabled until the browser reports history; the connected signals keep them in
    // step after that.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(QStringLiteral("Ardel Vexa Help - ") + m_browser->documentTitle()); });
    resize(760, 620);
}

void HelpWindow::showPage(const QString& page)
{
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
}

HelpWindow* HelpWindow::showTopics(QWidget* parent)
{
    static QPointer<HelpWindow> window;
    if (window == nullptr) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showPage(kTopicsPage);
    if (!window->isVisible()) {
        // Centred only when it appears, so a window that is already open keeps the place the user
        // gave it.
        centreOn(window, parent != nullptr ? parent->window() : nullptr);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace vexa::app
