/*
 * Tests the accessible text and editable-text interfaces that Qt reports for the window's TextBox
 * fields, as screen readers and on-screen keyboards use them. Helpers fetch a widget's interface,
 * write into it in three ways, and run a boundary lookup under a watchdog, so a hanging lookup
 * fails with its name instead of freezing the run. The tests check that formatting runs and
 * lookups return in-range pieces of the text, and that written text equals what typing gives. They
 * also check that written blanks and line breaks trigger no shortcut, and that out-of-range
 * offsets leave a field in a state the user could reach by hand.
 */
#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>

#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "tests/TestSupport.h"
#include "tests/Watchdog.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// Qt hands back the same interface object for a widget on each call, as
// CursorSelectionAndPlacesAreTheLineEditsOwn checks.
QAccessibleInterface* accessible(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QAccessibleTextInterface* textOf(QWidget* control)
{
    return accessible(control)->textInterface();
}

// The ways assistive technology writes into a field: a screen reader's or
// an on-screen keyboard's insert (after deleting what is there), replace,
// and setting the whole value.
enum class WriteWay { DeleteAndInsert, Replace, SetValue };

// The tests loop over all three ways, so each write path through the field gets the same checks.
constexpr WriteWay kWriteWays[] = {WriteWay::DeleteAndInsert, WriteWay::Replace, WriteWay::SetValue};

const char* nameOf(WriteWay way)
{
    switch (way) {
    case WriteWay::DeleteAndInsert:
        return "delete and insert";
    case WriteWay::Replace:
        return "replace";
    case WriteWay::SetValue:
        return "set value";
    }
    return "";
}

// The length is read before writing, so DeleteAndInsert and Replace cover the field's whole
// current text; SetValue needs no offsets.
void writeInto(QWidget* field, const QString& text, WriteWay way)
{
    QAccessibleInterface* box = accessible(field);
    QAccessibleEditableTextInterface* editable = box->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    const int length = box->textInterface()->characterCount();
    switch (way) {
    case WriteWay::DeleteAndInsert:
        // These are two separate edits, so the field passes through an empty state before the new
        // text arrives.
        editable->deleteText(0, length);
        editable->insertText(0, text);
        break;
    case WriteWay::Replace:
        editable->replaceText(0, length, text);
        break;
    case WriteWay::SetValue:
        box->setText(QAccessible::Value, text);
        break;
    }
}

using Lookup = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;

// Pairs a lookup with the side the found piece must lie on relative to the offset, and with the
// name used in trace messages.
struct Place {
    enum Side { Before, At, After } side;
    const char* name;
    Lookup lookup;
};

const Place kBefore{Place::Before, "textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset};
const Place kAt{Place::At, "textAtOffset", &QAccessibleTextInterface::textAtOffset};
const Place kAfter{Place::After, "textAfterOffset", &QAccessibleTextInterface::textAfterOffset};

// Every boundary kind not named above, including LineBoundary, is reported as "line"; the tests
// pass only these four.
const char* nameOf(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    default:
        return "line";
    }
}

// A lookup's answer; start and end of -1 with empty text mean nothing was found.
struct Found {
    QString text;
    int start;
    int end;
};

}  // namespace

// A screen reader asks for the text's pieces on the window's thread: a
// lookup that never returns would freeze the window, and here the test
// process, which the watchdog then ends with the lookup's name.
class TextBoxAccessibility : public WindowTest {
protected:
    Found lookUp(const QString& text, int offset, QAccessible::TextBoundaryType boundary, const Place& place)
    {
        window->Text1->setText(text);
        // -7 differs from the -1 that means "not found", so a lookup that never writes its outputs
        // fails the range checks instead of passing as not found.
        Found found{QString(), -7, -7};
        const std::string what = std::string(place.name) + "(" + std::to_string(offset) + ", " + nameOf(boundary)
                               + ") in \"" + text.toStdString() + "\"";
        // The watchdog runs the lookup under its five-second limit and passes back its result;
        // what names the call if it hangs.
        found.text = watchdog(what, [&] {
            return (textOf(window->Text1)->*place.lookup)(offset, boundary, &found.start, &found.end);
        });
        return found;
    }

    Watchdog watchdog{std::chrono::seconds(5)};
};

TEST_F(TextBoxAccessibility, EveryFieldReadsAsOneRunFromItsFirstCharacterToItsLast)
{
    ScopedLocale locale(russian());
    // The worked example plus Enter fills the other fields, so every box has text for the loop
    // below; under the Russian locale Text11 shows "0,729".
    pickWorkedExample();
    typeInto(window->Text1, "18.5");
    pressEnter(window->Text1);
    ASSERT_EQ(window->Text9->text(), "250");
    ASSERT_EQ(window->Text11->text(), "0,729");

    const QList<TextBox*> boxes = window->findChildren<TextBox*>();
    // The window has exactly 11 TextBox fields; adding or removing one changes this count.
    ASSERT_EQ(boxes.size(), 11);
    for (TextBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const int length = int(box->text().size());
        ASSERT_GT(length, 0);
        for (int offset = 0; offset < length; ++offset) {
            int start = -1;
            int end = -1;
            // start <= offset < end <= length means each character lies in a run that stays inside
            // the text.
            textOf(box)->attributes(offset, &start, &end);
            EXPECT_LE(start, offset);
            EXPECT_GT(end, offset);
            EXPECT_LE(end, length);
        }
    }

    // An empty field has an empty run at its start.
    window->Command5_Click();
    int start = -1;
    int end = -1;
    textOf(window->Text1)->attributes(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
}

TEST_F(TextBoxAccessibility, EveryLookupAtEveryOffsetReturnsAPieceOfTheText)
{
    const QAccessible::TextBoundaryType boundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                        QAccessible::SentenceBoundary, QAccessible::LineBoundary};
    // The texts have a leading blank, a leading minus, a lone blank and an inner blank, the starts
    // that Qt's own word lookup never returned on.
    for (const QString text : {"18.5", " 18.5", "-5", " ", "18 5"}) {
        const int length = int(text.size());
        // An offset of -1 means the end of the text, so at maps it to length for the side checks;
        // for "18.5", -1 becomes 4. For short texts some offsets repeat, which is harmless.
        for (const int offset : {-1, 0, 1, length - 1, length}) {
            const int at = offset == -1 ? length : offset;
            for (const QAccessible::TextBoundaryType boundary : boundaries) {
                for (const Place& place : {kBefore, kAt, kAfter}) {
                    const Found found = lookUp(text, offset, boundary, place);
                    SCOPED_TRACE(std::string(place.name) + "(" + std::to_string(offset) + ", " + nameOf(boundary)
                                 + ") in \"" + text.toStdString() + "\"");
                    if (found.start == -1) {
                        EXPECT_EQ(found.end, -1);
                        EXPECT_EQ(found.text, "");
                        continue;
                    }
                    ASSERT_GE(found.start, 0);
                    ASSERT_GT(found.end, found.start);
                    ASSERT_LE(found.end, length);
                    EXPECT_EQ(found.text, text.mid(found.start, found.end - found.start));
                    switch (place.side) {
                    case Place::Before:
                        EXPECT_LE(found.end, at);
                        break;
                    case Place::At:
                        // The At piece must contain the offset, or, when the offset is the end,
                        // end there; "18.5" at 4 by line gives 0..4, which passes because its end
                        // equals the length.
                        EXPECT_TRUE(found.start <= at && (at < found.end || found.end == length));
                        break;
                    case Place::After:
                        EXPECT_GT(found.start, at);
                        break;
                    }
                }
            }
        }
    }
}

// Qt's own word lookup never returned at the end, at -1, and at the start
// of a text beginning with a blank or a minus.
TEST_F(TextBoxAccessibility, TheWordsFoundAreTheWordsOfTheText)
{
    // Exact answers for chosen lookups. "18.5" has nothing at 4 by word but the whole word before
    // it; "-5" splits into "-" and "5"; in "18 -5" the blank and minus form one piece " -" 2..4.
    const struct {
        const char* text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        const Place& place;
        Found found;
    } cases[] = {
        {"18.5", 1, QAccessible::WordBoundary, kAt, {"18.5", 0, 4}},
        {"18.5", 4, QAccessible::WordBoundary, kAt, {"", -1, -1}},
        {"18.5", 4, QAccessible::WordBoundary, kBefore, {"18.5", 0, 4}},
        {"18.5", -1, QAccessible::WordBoundary, kBefore, {"18.5", 0, 4}},
        {"18.5", 1, QAccessible::WordBoundary, kBefore, {"", -1, -1}},
        {" 18.5", 0, QAccessible::WordBoundary, kAt, {" ", 0, 1}},
        {" 18.5", 0, QAccessible::WordBoundary, kAfter, {"18.5", 1, 5}},
        {" 18.5", 3, QAccessible::WordBoundary, kBefore, {" ", 0, 1}},
        {"-5", 0, QAccessible::WordBoundary, kAt, {"-", 0, 1}},
        {"-5", 0, QAccessible::WordBoundary, kAfter, {"5", 1, 2}},
        {"-5", 1, QAccessible::WordBoundary, kAt, {"5", 1, 2}},
        {" ", 0, QAccessible::WordBoundary, kAt, {" ", 0, 1}},
        {"18 5", 1, QAccessible::WordBoundary, kAt, {"18", 0, 2}},
        {"18 5", 2, QAccessible::WordBoundary, kAt, {" ", 2, 3}},
        {"18 5", 1, QAccessible::WordBoundary, kAfter, {" ", 2, 3}},
        {"18 5", 3, QAccessible::WordBoundary, kBefore, {" ", 2, 3}},
        {"18 5", 4, QAccessible::WordBoundary, kBefore, {"5", 3, 4}},
        {"18 5", -2, QAccessible::WordBoundary, kAt, {"18", 0, 2}},
        {"18 -5", 3, QAccessible::WordBoundary, kAt, {" -", 2, 4}},
        {"18.5", 1, QAccessible::CharBoundary, kAfter, {".", 2, 3}},
        {"18.5", 4, QAccessible::CharBoundary, kAt, {"", -1, -1}},
        {"18.5", -1, QAccessible::CharBoundary, kBefore, {"5", 3, 4}},
        {" 18.5", 5, QAccessible::SentenceBoundary, kBefore, {" 18.5", 0, 5}},
        {"18 5", 0, QAccessible::SentenceBoundary, kAt, {"18 5", 0, 4}},
        {"18.5", -1, QAccessible::LineBoundary, kAt, {"18.5", 0, 4}},
        {"18.5", 2, QAccessible::LineBoundary, kBefore, {"", -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place.name) + "(" + std::to_string(c.offset) + ", " + nameOf(c.boundary)
                     + ") in \"" + c.text + "\"");
        const Found found = lookUp(c.text, c.offset, c.boundary, c.place);
        EXPECT_EQ(found.text, c.found.text);
        EXPECT_EQ(found.start, c.found.start);
        EXPECT_EQ(found.end, c.found.end);
    }
}

// The help's own flow with a decimal comma, as a screen reader or an
// on-screen keyboard writes it.
TEST_F(TextBoxAccessibility, TheWorkedExampleWithItsFlowWrittenByAssistiveTechnology)
{
    // The same flow runs under both locales and all three write ways; the comma written in "18,5"
    // always shows as a point in Text1, while the results follow the locale's separator.
    for (const bool comma : {true, false}) {
        ScopedLocale locale(comma ? russian() : QLocale::c());
        for (const WriteWay way : kWriteWays) {
            SCOPED_TRACE(std::string(comma ? "Russian locale, " : "C locale, ") + nameOf(way));
            pickWorkedExample();
            // Starting from "9" makes each way replace existing text instead of writing into an
            // empty field.
            window->Text1->setText("9");
            writeInto(window->Text1, "18,5", way);
            EXPECT_EQ(window->Text1->text(), "18.5");
            pressEnter(window->Text1);
            expectWorkedExampleResults(comma);
        }
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(TextBoxAccessibility, WrittenTextIsWhatTypingItGives)
{
    // Letters, digits, a point, a comma and an E, so each field's filtering shows. The string is
    // typed once for the reference text, then written by each way and compared with it.
    const QString written = "a1.2,E";
    for (TextBox* box : window->findChildren<TextBox*>()) {
        box->clear();
        typeInto(box, written);
        const QString typed = box->text();
        for (const WriteWay way : kWriteWays) {
            SCOPED_TRACE(box->objectName().toStdString() + " by " + nameOf(way));
            // A non-empty start gives the delete and replace ways text to remove.
            box->setText("7");
            writeInto(box, written, way);
            EXPECT_EQ(box->text(), typed);
        }
    }
    // After the loop, Text9 has kept only the digits and E, Text1 has turned the comma into a
    // second point, and Text8 accepts the whole string.
    EXPECT_EQ(window->Text9->text(), "12E");
    EXPECT_EQ(window->Text1->text(), "1.2.E");
    EXPECT_EQ(window->Text8->text(), "a1.2,E");
}

// A blank typed into Text1 clears the calculator and into Text9 empties
// the field; Enter interpolates or searches. Written, they are only text.
TEST_F(TextBoxAccessibility, AWrittenBlankOrLineBreakRunsNoShortcut)
{
    // The worked example's result is in place first, so a clearing or a new interpolation would
    // show in Text10.
    pickWorkedExample();
    typeInto(window->Text1, "18.5");
    pressEnter(window->Text1);
    ASSERT_EQ(window->Text10->text(), "0.515");

    QAccessibleEditableTextInterface* flow = accessible(window->Text1)->editableTextInterface();
    // The blank goes in at 0, giving " 18.5"; replacing offsets 1..5 with "99\r" leaves " 99\r".
    flow->insertText(0, " ");
    flow->replaceText(1, 5, "99\r");
    EXPECT_EQ(window->Text1->text(), " 99\r");
    QAccessibleEditableTextInterface* search = accessible(window->Text9)->editableTextInterface();
    // Offset 3 is Text9's end, so "250" becomes "250 50\n".
    search->insertText(3, " 50\n");
    EXPECT_EQ(window->Text9->text(), "250 50\n");

    // The result, the red cell [2][9] and page 31 are unchanged, so neither the blanks nor the
    // line breaks cleared, searched or interpolated.
    EXPECT_EQ(window->Text10->text(), "0.515");
    EXPECT_EQ(window->QCells[2][9]->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(window->CurrentPage, 31);
    EXPECT_TRUE(shown().empty());
}

TEST_F(TextBoxAccessibility, CursorSelectionAndPlacesAreTheLineEditsOwn)
{
    TextBox* box = window->Text9;
    box->setText("50");
    QAccessibleInterface* field = accessible(box);
    EXPECT_EQ(accessible(box), field);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().editable);
    EXPECT_EQ(field->text(QAccessible::Value), "50");
    // In the accessible tree the field's parent is Frame2's interface.
    EXPECT_EQ(field->parent()->object(), window->Frame2);
    EXPECT_NE(field->actionInterface(), nullptr);

    QAccessibleTextInterface* text = field->textInterface();
    text->setSelection(0, 0, 1);
    EXPECT_EQ(box->selectedText(), "5");
    text->setCursorPosition(2);
    EXPECT_EQ(text->cursorPosition(), 2);
    EXPECT_EQ(box->cursorPosition(), 2);
    // characterRect is in screen coordinates, so it must lie inside the field's global rectangle,
    // and offsetAtPoint must map its centre back to offset 1.
    const QRect second = text->characterRect(1);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_TRUE(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(second));
    EXPECT_EQ(text->offsetAtPoint(second.center()), 1);
}

namespace {

// What a field holds, with its caret as "|" and its selection in brackets:
// "[25]|0" has "25" selected with the caret after it, "|[25]0" with the
// caret before it, as Shift+Left leaves it. A caret or selection end that
// lies outside the text is named after it.
QString heldBy(const QLineEdit* field)
{
    // Builds the "[25]|0" notation that the table below uses for expected states.
    const QString text = field->text();
    const int length = int(text.size());
    const int caret = field->cursorPosition();
    const bool selected = field->hasSelectedText();
    // Without a selection, from and to are 0, so no brackets are written.
    const int from = selected ? field->selectionStart() : 0;
    const int to = selected ? field->selectionEnd() : 0;
    QString held;
    // at runs up to length inclusive, so marks at the end of the text are placed too.
    for (int at = 0; at <= length; ++at) {
        // At one position the closing bracket comes before the caret and the opening bracket after
        // it: selection 0..2 with the caret at 2 gives "[25]|0", with the caret at 0 "|[25]0".
        if (selected && at == to)
            held += u']';
        if (at == caret)
            held += u'|';
        if (selected && at == from)
            held += u'[';
        if (at < length)
            held += text[at];
    }
    const auto outside = [length](int at) { return at < 0 || at > length; };
    // A caret or selection end outside 0..length cannot be drawn in the text, so its numbers are
    // appended.
    if (outside(caret) || outside(from) || outside(to))
        held += QStringLiteral(" (caret at %1, selection from %2 to %3)").arg(caret).arg(from).arg(to);
    return held;
}

// Whether a field paints a text as a plain line edit of its place, font
// and colours paints it.
::testing::AssertionResult paints(QLineEdit* field, const QString& text)
{
    // The plain edit shares the field's parent, geometry, font and palette, so the two grabs can
    // only differ in what the field itself paints.
    QLineEdit plain(field->parentWidget());
    plain.setGeometry(field->geometry());
    plain.setFont(field->font());
    plain.setPalette(field->palette());
    plain.setText(text);
    if (field->grab().toImage() == plain.grab().toImage())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << field->objectName().toStdString() << " does not paint \""
                                         << text.toStdString() << "\"";
}

// A call of a field's accessible interface and what it answers.
using Call = std::function<QString(QAccessibleInterface* field)>;

// A call that only acts, on the field's text or editable text.
template <typename Act>
Call acting(Act act)
{
    // An acting call always answers "", which is the answer the table expects for it.
    return [act](QAccessibleInterface* field) {
        act(field->textInterface(), field->editableTextInterface());
        return QString();
    };
}

QString span(int start, int end)
{
    return QStringLiteral("%1..%2").arg(start).arg(end);
}

QString runAt(QAccessibleInterface* field, int offset)
{
    // -7 marks outputs that attributes left unwritten.
    int start = -7;
    int end = -7;
    field->textInterface()->attributes(offset, &start, &end);
    return span(start, end);
}

QString lookedUp(QAccessibleInterface* field, Lookup lookup, int offset, QAccessible::TextBoundaryType boundary)
{
    int start = -7;
    int end = -7;
    const QString found = (field->textInterface()->*lookup)(offset, boundary, &start, &end);
    return "'" + found + "' " + span(start, end);
}

}  // namespace

// Any program on the desktop's accessibility bus may send a field any
// offset. Whatever it sends, the field holds only what a user could make
// of it by hand, and the user's own keys then work on it as usual.
TEST_F(TextBoxAccessibility, NoOffsetSentByAssistiveTechnologyHarmsAField)
{
    using Text = QAccessibleTextInterface;
    // Each case gives the call, its answer, the field in heldBy notation after the call, and after
    // the user's keys. For "setSelection(0, 2, INT_MIN)", "25|0" becomes "|[25]0". Backspace
    // removes the selection, leaving "|0", and Delete leaves "|". Then 7, Home, 1, End and 9 give
    // "179|".
    const struct {
        const char* call;
        Call make;
        QString answer;
        QString afterCall;
        QString afterKeys;
    } cases[] = {
        {"setSelection(0, 2, INT_MIN)", acting([](auto t, auto) { t->setSelection(0, 2, INT_MIN); }), "", "|[25]0",
         "179|"},
        {"setSelection(0, INT_MIN, 2)", acting([](auto t, auto) { t->setSelection(0, INT_MIN, 2); }), "", "[25]|0",
         "179|"},
        {"setSelection(0, INT_MAX, INT_MIN)", acting([](auto t, auto) { t->setSelection(0, INT_MAX, INT_MIN); }), "",
         "|[250]", "179|"},
        {"setSelection(0, -1, INT_MAX)", acting([](auto t, auto) { t->setSelection(0, -1, INT_MAX); }), "", "[250]|",
         "179|"},
        {"setSelection(0, 3, 1)", acting([](auto t, auto) { t->setSelection(0, 3, 1); }), "", "2|[50]", "1279|"},
        {"setSelection(1, 0, 3)", acting([](auto t, auto) { t->setSelection(1, 0, 3); }), "", "25|0", "1279|"},
        {"setSelection(INT_MIN, 0, 3)", acting([](auto t, auto) { t->setSelection(INT_MIN, 0, 3); }), "", "25|0",
         "1279|"},
        {"addSelection(2, INT_MIN)", acting([](auto t, auto) { t->addSelection(2, INT_MIN); }), "", "|[25]0", "179|"},
        {"addSelection(INT_MIN, INT_MAX)", acting([](auto t, auto) { t->addSelection(INT_MIN, INT_MAX); }), "",
         "[250]|", "179|"},
        {"setSelection(0, 0, 1), removeSelection(INT_MIN)", acting([](auto t, auto) {
             t->setSelection(0, 0, 1);
             t->removeSelection(INT_MIN);
         }),
         "", "[2]|50", "1709|"},
        {"setSelection(0, 0, 1), removeSelection(0)", acting([](auto t, auto) {
             t->setSelection(0, 0, 1);
             t->removeSelection(0);
         }),
         "", "2|50", "1709|"},
        {"setCursorPosition(INT_MIN)", acting([](auto t, auto) { t->setCursorPosition(INT_MIN); }), "", "|250",
         "17509|"},
        {"setCursorPosition(INT_MAX)", acting([](auto t, auto) { t->setCursorPosition(INT_MAX); }), "", "250|",
         "12579|"},
        {"scrollToSubstring(INT_MAX, INT_MIN)", acting([](auto t, auto) { t->scrollToSubstring(INT_MAX, INT_MIN); }),
         "", "250|", "12579|"},
        {"deleteText(INT_MIN, INT_MAX)", acting([](auto, auto e) { e->deleteText(INT_MIN, INT_MAX); }), "", "|",
         "179|"},
        {"deleteText(INT_MAX, INT_MIN)", acting([](auto, auto e) { e->deleteText(INT_MAX, INT_MIN); }), "", "250|",
         "12579|"},
        {"insertText(INT_MIN, 7)", acting([](auto, auto e) { e->insertText(INT_MIN, "7"); }), "", "7|250", "17509|"},
        {"insertText(INT_MAX, 7)", acting([](auto, auto e) { e->insertText(INT_MAX, "7"); }), "", "2507|", "125079|"},
        {"replaceText(INT_MIN, INT_MAX, 7)", acting([](auto, auto e) { e->replaceText(INT_MIN, INT_MAX, "7"); }), "",
         "7|", "179|"},
        {"replaceText(2, INT_MIN, 7)", acting([](auto, auto e) { e->replaceText(2, INT_MIN, "7"); }), "", "257|0",
         "12579|"},
        {"text(INT_MIN, INT_MAX)", [](auto f) { return f->textInterface()->text(INT_MIN, INT_MAX); }, "250", "25|0",
         "1279|"},
        {"text(INT_MIN, 1)", [](auto f) { return f->textInterface()->text(INT_MIN, 1); }, "2", "25|0", "1279|"},
        {"text(2, INT_MIN)", [](auto f) { return f->textInterface()->text(2, INT_MIN); }, "", "25|0", "1279|"},
        {"characterRect(INT_MIN), characterRect(INT_MAX)",
         [](auto f) {
             const QRect none;
             return QString::number(f->textInterface()->characterRect(INT_MIN) == none
                                    && f->textInterface()->characterRect(INT_MAX) == none);
         },
         "1", "25|0", "1279|"},
        {"attributes(INT_MIN)", [](auto f) { return runAt(f, INT_MIN); }, "0..3", "25|0", "1279|"},
        {"attributes(INT_MAX)", [](auto f) { return runAt(f, INT_MAX); }, "3..3", "25|0", "1279|"},
        {"textAtOffset(INT_MAX, character)",
         [](auto f) { return lookedUp(f, &Text::textAtOffset, INT_MAX, QAccessible::CharBoundary); }, "'' -1..-1",
         "25|0", "1279|"},
        {"textBeforeOffset(INT_MIN, word)",
         [](auto f) { return lookedUp(f, &Text::textBeforeOffset, INT_MIN, QAccessible::WordBoundary); }, "'' -1..-1",
         "25|0", "1279|"},
        {"textAfterOffset(INT_MIN, line)",
         [](auto f) { return lookedUp(f, &Text::textAfterOffset, INT_MIN, QAccessible::LineBoundary); }, "'' -1..-1",
         "25|0", "1279|"},
        {"selection(INT_MIN)",
         [](auto f) {
             int start = -7;
             int end = -7;
             f->textInterface()->selection(INT_MIN, &start, &end);
             return span(start, end);
         },
         "0..0", "25|0", "1279|"},
        {"offsetAtPoint(INT_MIN, INT_MIN)",
         [](auto f) { return QString::number(f->textInterface()->offsetAtPoint(QPoint(INT_MIN, INT_MIN))); }, "0",
         "25|0", "1279|"},
        {"offsetAtPoint(INT_MAX, INT_MAX)",
         [](auto f) { return QString::number(f->textInterface()->offsetAtPoint(QPoint(INT_MAX, INT_MAX))); }, "3",
         "25|0", "1279|"},
        {"child(INT_MIN), child(INT_MAX)",
         [](auto f) { return QString::number(f->child(INT_MIN) == nullptr && f->child(INT_MAX) == nullptr); }, "1",
         "25|0", "1279|"},
    };
    // A case that changes nothing goes from "25|0" through Backspace and Delete to "2|", then 7,
    // Home, 1, End and 9 give "1279|".
    TextBox* field = window->Text1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The user has typed 250 and stepped back over the 0.
        field->clear();
        typeInto(field, "250");
        QTest::keyClick(field, Qt::Key_Left);
        ASSERT_EQ(heldBy(field), "25|0");

        EXPECT_EQ(c.make(accessible(field)), c.answer);
        EXPECT_EQ(heldBy(field), c.afterCall);

        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, "7");
        QTest::keyClick(field, Qt::Key_Home);
        typeInto(field, "1");
        QTest::keyClick(field, Qt::Key_End);
        typeInto(field, "9");
        EXPECT_EQ(heldBy(field), c.afterKeys);
        // The field must look exactly like a plain edit holding the text the keys left, caret mark
        // removed.
        EXPECT_TRUE(paints(field, QString(c.afterKeys).remove(u'|')));
    }
    // No offset in any case raised a message box.
    EXPECT_TRUE(shown().empty());
}
