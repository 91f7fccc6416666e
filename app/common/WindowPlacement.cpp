#include "app/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vexa::app {

namespace {

// Moves the span [start, start + length) inside [low, high) where it fits; a span
// longer than the room starts at low, so the title bar and the left edge show.
int keptWithin(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

} // namespace

void centreOn(QWidget* window, const QWidget* origin)
{
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize(); // its laid-out size, which showing would give it
    }
    const QScreen* screen = origin != nullptr ? origin->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QPoint centre = origin != nullptr ? origin->frameGeometry().center() : room.center();
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(centre);
    window->move(keptWithin(placed.left(), placed.width(), room.left(), room.left() + room.width()),
                 keptWithin(placed.top(), placed.height(), room.top(), room.top() + room.height()));
}

} // namespace vexa::app
