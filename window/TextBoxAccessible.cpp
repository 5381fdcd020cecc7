#include "window/TextBoxAccessible.h"

#include <QtGlobal>

#include <algorithm>

#include "window/TextBox.h"
#include "window/TextBoxItems.h"

namespace {

// Set while this factory stands aside for Qt's own.
bool askingQt = false;

// A text box gets this interface around the one that Qt's own factory
// makes for a line edit, which this factory asks Qt for while it stands
// aside. Qt's cache of interfaces keeps both for the box, hands out the
// one made last (this one) and deletes both with the box.
QAccessibleInterface* accessibleTextBox(const QString& className, QObject* object)
{
    if (askingQt || className != QLatin1String(TextBox::staticMetaObject.className()))
        return nullptr;
    askingQt = true;
    QAccessibleInterface* lineEdit = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    if (!lineEdit)
        return nullptr;
    return new TextBoxAccessible(static_cast<TextBox*>(object), lineEdit);
}

}  // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box, QAccessibleInterface* lineEdit) : box_(box), lineEdit_(lineEdit)
{
}

void TextBoxAccessible::install()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleTextBox), true);
}

QAccessibleTextInterface* TextBoxAccessible::lineEditText() const
{
    return lineEdit_->textInterface();
}

int TextBoxAccessible::inText(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

bool TextBoxAccessible::isValid() const
{
    return lineEdit_->isValid();
}

QObject* TextBoxAccessible::object() const
{
    return lineEdit_->object();
}

QWindow* TextBoxAccessible::window() const
{
    return lineEdit_->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TextBoxAccessible::relations(
    QAccessible::Relation match) const
{
    return lineEdit_->relations(match);
}

QAccessibleInterface* TextBoxAccessible::focusChild() const
{
    return lineEdit_->focusChild();
}

QAccessibleInterface* TextBoxAccessible::childAt(int x, int y) const
{
    return lineEdit_->childAt(x, y);
}

QAccessibleInterface* TextBoxAccessible::parent() const
{
    return lineEdit_->parent();
}

QAccessibleInterface* TextBoxAccessible::child(int index) const
{
    return lineEdit_->child(index);
}

int TextBoxAccessible::childCount() const
{
    return lineEdit_->childCount();
}

int TextBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return lineEdit_->indexOfChild(child);
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    return lineEdit_->text(kind);
}

// The value is the box's text: writing it is writing the whole text.
void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        box_->replaceFiltered(0, characterCount(), text);
    else
        lineEdit_->setText(kind, text);
}

QRect TextBoxAccessible::rect() const
{
    return lineEdit_->rect();
}

QAccessible::Role TextBoxAccessible::role() const
{
    return lineEdit_->role();
}

QAccessible::State TextBoxAccessible::state() const
{
    return lineEdit_->state();
}

QColor TextBoxAccessible::foregroundColor() const
{
    return lineEdit_->foregroundColor();
}

QColor TextBoxAccessible::backgroundColor() const
{
    return lineEdit_->backgroundColor();
}

void TextBoxAccessible::virtual_hook(int id, void* data)
{
    lineEdit_->virtual_hook(id, data);
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return lineEdit_->interface_cast(type);
}

// A line edit has one selection, number 0; asked for another, it answers
// an empty one at 0.
void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    lineEditText()->selection(selectionIndex, startOffset, endOffset);
}

int TextBoxAccessible::selectionCount() const
{
    return lineEditText()->selectionCount();
}

// The one selection a line edit has takes the place of the one there.
void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEditText()->removeSelection(0);
}

// Both ends are taken within the text, so the line edit gets only a
// selection that a user could make. An end before the start makes a
// backward selection with the cursor at that end, as Shift+Left does.
void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        lineEditText()->setSelection(0, inText(startOffset), inText(endOffset));
}

int TextBoxAccessible::cursorPosition() const
{
    return lineEditText()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    lineEditText()->setCursorPosition(inText(position));
}

// The characters of the text that lie in the range; none for a range that
// ends before it starts.
QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    return lineEditText()->text(inText(startOffset), inText(endOffset));
}

// An offset of -2 stands for the cursor's place.
QString TextBoxAccessible::lookUp(int offset, QAccessible::TextBoundaryType boundary, ItemPlace place,
                                  int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    const TextItem item = textItem(text(0, characterCount()), offset, boundary, place);
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                            int* endOffset) const
{
    return lookUp(offset, boundary, ItemPlace::Before, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const
{
    return lookUp(offset, boundary, ItemPlace::After, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const
{
    return lookUp(offset, boundary, ItemPlace::At, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return lineEditText()->characterCount();
}

// Only a character of the text has a box.
QRect TextBoxAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    return lineEditText()->characterRect(offset);
}

// A point outside the box finds the place at the box's nearest edge, as
// the line edit finds it for a point near the box. Taken as it is, a point
// far off overflows the line edit's arithmetic and finds the wrong end.
int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QRect box(box_->mapToGlobal(QPoint(0, 0)), box_->size());
    return lineEditText()->offsetAtPoint(
        QPoint(qBound(box.left(), point.x(), box.right()), qBound(box.top(), point.y(), box.bottom())));
}

// The line edit shows the substring by moving its cursor to the end and
// then to the start.
void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    lineEditText()->scrollToSubstring(inText(startIndex), inText(endIndex));
}

// A line edit writes all of its text alike: the run at any of its
// characters reaches from the first character to the last. An offset
// outside the text is taken at the text's nearest end.
QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    offset = inText(offset);
    const QString attributes = lineEditText()->attributes(offset, startOffset, endOffset);
    const int length = characterCount();
    if (offset < length) {
        *startOffset = 0;
        *endOffset = length;
    }
    return attributes;
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box_->replaceFiltered(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    box_->replaceFiltered(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    box_->replaceFiltered(startOffset, endOffset, text);
}
