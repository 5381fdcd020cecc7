#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <functional>

// A single-line text field whose typed characters first pass a key filter.
// The filter gets each typed character and may replace it; 0 means nothing
// is typed. Text pasted or dropped into the field, or written by assistive
// technology, passes a paste filter of the same kind, one character at a
// time; text the program sets passes none.
class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    using KeyFilter = std::function<void(char16_t& key)>;

    TextBox(const QString& objectName, QWidget* parent);

    void setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }
    void setPasteFilter(KeyFilter filter) { pasteFilter_ = std::move(filter); }

    // The program's own write: the field shows the text from its first
    // character, as a text box does after its text is set, whatever the
    // text's width.
    void setText(const QString& text);

    // Text written by assistive technology (a screen reader, an on-screen
    // keyboard) in place of the characters from start to end: it passes
    // the paste filter and is one step of undo, as a paste is.
    void replaceFiltered(int start, int end, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The characters of a text that get through a filter.
    static QString filtered(const QString& text, const KeyFilter& filter);

    void pasteFiltered(QClipboard::Mode mode);
    // Puts a text that was not typed, filtered, where the cursor or
    // selection is, as one step of undo.
    void insertFiltered(const QString& text);
    void separateUndoSteps();

    KeyFilter keyFilter_;
    KeyFilter pasteFilter_;
};
