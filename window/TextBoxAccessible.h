#pragma once

#include <QAccessible>

class TextBox;
enum class ItemPlace;

// What assistive technology learns of a text box: all that Qt's own line
// edit tells of it, with three answers of the program's own.
// - The text is one run of attributes from its first character to its
//   last: a screen reader reads a field run by run, and with Qt's empty
//   runs it left the last character unread ("25" for "250").
// - Characters, words, sentences and the line are found by the program's
//   own finder, which answers at every offset; Qt's word lookup never
//   returns at some.
// - Text that assistive technology writes passes the box's paste filter,
//   as a paste does.
// - Every offset that comes in is taken within the text before the line
//   edit sees it: any program on the desktop's accessibility bus may send
//   any number, and the line edit's own arithmetic overflows on some.
// Qt's line edit interface is not public: this one holds Qt's interface
// for the same box and passes every other request on to it.
class TextBoxAccessible final : public QAccessibleInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    TextBoxAccessible(TextBox* box, QAccessibleInterface* lineEdit);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void virtual_hook(int id, void* data) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Makes every text box speak through this interface; once is enough.
    static void install();

private:
    QAccessibleTextInterface* lineEditText() const;
    // The offset taken within the text: from 0 to the text's length.
    int inText(int offset) const;
    QString lookUp(int offset, QAccessible::TextBoundaryType boundary, ItemPlace place, int* startOffset,
                   int* endOffset) const;

    TextBox* box_;
    // Qt's own interface for the box; Qt's cache of interfaces owns it.
    QAccessibleInterface* lineEdit_;
};
