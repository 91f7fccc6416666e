/*
 * Maps the program's message requests onto QMessageBox and keeps track of which MessageBoxes are
 * in force. messageBoxes returns the boxes set with setMessageBoxes, or a static Qt-backed
 * instance when none is set, so inform and ask reach a test's boxes once they are in place. The
 * pointer is not owned, so the boxes it points to must live as long as it stays set.
 */
#include "app/common/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace vexa::app {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // None, and any value outside the enumeration, gives no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const MessageRequest& request) override
    {
        // The box is made with no buttons and the request's button set then supplies them; an
        // empty details text adds no Show Details button.
        QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
        box.setDetailedText(request.details);
        switch (request.buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        // Yes and No keep their roles and are only relabelled, so "Replace with mine" still
        // returns Yes and "Keep theirs" still returns No.
        case MessageButtons::ReplaceMineKeepTheirs:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.button(QMessageBox::Yes)->setText(QStringLiteral("Replace with mine"));
            box.button(QMessageBox::No)->setText(QStringLiteral("Keep theirs"));
            break;
        }
        box.setDefaultButton(qtButton(request.defaultAnswer));
        switch (box.exec()) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            break;
        }
        // Ok, and any result not listed above, is answered as Ok.
        return MessageAnswer::Ok;
    }
};

QtMessageBoxes& qtBoxes()
{
    static QtMessageBoxes boxes;
    return boxes;
}

// Stays null while Qt's own boxes are in force; only setMessageBoxes changes it.
MessageBoxes* g_boxes = nullptr;

} // namespace

MessageBoxes& messageBoxes()
{
    return g_boxes != nullptr ? *g_boxes : qtBoxes();
}

void setMessageBoxes(MessageBoxes* boxes)
{
    g_boxes = boxes;
}

void inform(QWidget* parent, const QString& title, const QString& text)
{
    messageBoxes().show(
        parent, MessageRequest{title, text, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

MessageAnswer ask(QWidget* parent, const MessageRequest& request)
{
    return messageBoxes().show(parent, request);
}

} // namespace vexa::app
