/*
 * Asks the user to confirm quitting, defaulting to No, and ends the program only on Yes.
 */
#include "app/mainwindow/ProgramExit.h"

#include "app/common/MessageBoxes.h"

namespace vexa::app {

bool confirmQuit(QWidget* parent, const std::function<void()>& endAtOnce)
{
    const MessageAnswer answer =
        ask(parent, MessageRequest{QString(), QStringLiteral("Are You Sure You Want To Quit ?"),
                                   MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No});
    // No and a closed box both count as a refusal: nothing ends and the caller gets false.
    if (answer != MessageAnswer::Yes) {
        return false;
    }
    endAtOnce();
    return true;
}

} // namespace vexa::app
