#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { Error, Exclamation, Question, Information };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

struct MessageRequest {
    QString title;
    QString text;  // lines joined by a carriage return alone
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

// Modal message boxes; show() returns when the box is closed.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget* owner, const MessageRequest& request) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const MessageRequest& request) override;
};
