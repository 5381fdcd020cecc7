/*
 * Maps a MessageRequest onto a SpokenMessageBox and maps the button that closed it back to a
 * MessageAnswer.
 */
#include "platform/MessageBoxes.h"

#include "platform/SpokenMessageBox.h"

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(QWidget* owner, const MessageRequest& request)
{
    SpokenMessageBox box(qtIcon(request.icon), request.title, request.text, owner);
    box.setTextFormat(Qt::PlainText);
    // The box is built with Ok alone; Cancel is added only for OkCancel.
    if (request.buttons == MessageButtons::OkCancel)
        box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(request.buttons == MessageButtons::OkCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    // Escape presses the escape button, so on an Ok-only box it answers Ok; any result other than
    // Ok counts as Cancel.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}
