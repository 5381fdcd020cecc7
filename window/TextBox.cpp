#include "window/TextBox.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <limits>

#include "window/TextBoxAccessible.h"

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

// Where it is a paste key (X11), Ctrl+Shift+Insert pastes the selection.
QClipboard::Mode pastedClipboard(const QKeyEvent& event)
{
    const bool selection =
        event.key() == Qt::Key_Insert && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

}  // namespace

TextBox::TextBox(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    TextBoxAccessible::install();
    setObjectName(objectName);
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

QString TextBox::filtered(const QString& text, const KeyFilter& filter)
{
    QString passed;
    for (QChar c : text) {
        char16_t key = c.unicode();
        filter(key);
        if (key != 0)
            passed.append(QChar(key));
    }
    return passed;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (pasteFilter_ && event->matches(QKeySequence::Paste)) {
        pasteFiltered(pastedClipboard(*event));
        event->accept();
        return;
    }
    const QString typed = typedText(*event);
    if (!keyFilter_ || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString passed = filtered(typed, keyFilter_);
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
    replaced.setCommitString(filtered(event->commitString(), keyFilter_), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (!pasteFilter_) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is the action joined to paste(): by name in Qt 6.4,
    // by function in later versions.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))
            || disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { pasteFiltered(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (pasteFilter_ && event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (!pasteFilter_ || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop of refused characters alone drops nothing.
    QMimeData passed;
    passed.setText(filtered(event->mimeData()->text(), pasteFilter_));
    QDropEvent drop(event->position(), event->possibleActions(), &passed, event->buttons(), event->modifiers(),
                    event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void TextBox::pasteFiltered(QClipboard::Mode mode)
{
    insertFiltered(QGuiApplication::clipboard()->text(mode));
}

void TextBox::replaceFiltered(int start, int end, const QString& text)
{
    const int length = int(this->text().size());
    start = std::clamp(start, 0, length);
    setSelection(start, std::clamp(end, start, length) - start);
    insertFiltered(text);
}

void TextBox::insertFiltered(const QString& text)
{
    if (isReadOnly())
        return;
    const QString passed = pasteFilter_ ? filtered(text, pasteFilter_) : text;
    if (passed.isEmpty() && !hasSelectedText())
        return;
    separateUndoSteps();
    insert(passed);
    separateUndoSteps();
}

// The line edit makes a paste one step of undo, apart from the typing
// before and after it. Its only public way to end a step is a move of the
// cursor, so the cursor steps aside and back; a selection that the paste
// replaces ends the step by itself.
void TextBox::separateUndoSteps()
{
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}
