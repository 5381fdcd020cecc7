#include "window/TextBox.h"

#include <QKeyEvent>

#include <limits>

namespace {

constexpr char16_t kEnter = 13;

// Enter arrives with the text "\r" from most keyboards; the keypad's may
// come without it.
QString typedText(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return QString(QChar(kEnter));
    return event.text();
}

Qt::Key keyOf(QChar c)
{
    if (c == u'.')
        return Qt::Key_Period;
    return Qt::Key(c.toUpper().unicode());
}

}  // namespace

TextBox::TextBox(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setMaxLength(std::numeric_limits<int>::max());
}

QString TextBox::filtered(const QString& typed)
{
    QString passed;
    for (QChar c : typed) {
        char16_t key = c.unicode();
        keyFilter_(key);
        if (key != 0)
            passed.append(QChar(key));
    }
    return passed;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedText(*event);
    if (!keyFilter_ || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString passed = filtered(typed);
    if (passed == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (passed.isEmpty()) {
        event->accept();
    } else {
        QKeyEvent replaced(event->type(), keyOf(passed[0]), event->modifiers(), passed, event->isAutoRepeat());
        QLineEdit::keyPressEvent(&replaced);
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!keyFilter_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(filtered(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}
