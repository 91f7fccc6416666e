/*
 * A separate window holding a centred label and a bar that runs from 0 to 10, one step for each
 * call to advance, to match the ten DrawingStep calls of a drawing. start resets the bar and shows
 * the window, so it must be called before advance.
 */
#include "app/gadialogs/Progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vexa::app {

Progress::Progress(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Progress Form"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    setMinimumWidth(340);
}

void Progress::start()
{
    m_label->setText(QStringLiteral("Generating General arrangement"));
    m_bar->setMinimum(0);
    m_bar->setMaximum(10);
    m_bar->setValue(0);
    show();
    raise();
    // repaint draws at once instead of waiting for the event loop to process an update.
    repaint();
}

void Progress::advance()
{
    // qMin holds the bar at its maximum, so any call after the tenth leaves it full.
    m_bar->setValue(qMin(m_bar->value() + 1, m_bar->maximum()));
    m_bar->repaint();
}

int Progress::value() const
{
    return m_bar->value();
}

} // namespace vexa::app
