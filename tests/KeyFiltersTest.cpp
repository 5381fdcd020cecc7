/*
 * Checks the key filters of the window's text fields. The tests cover which characters typing, an
 * input method, pasting or dropping let into Text1 to Text7 and the search field Text9, and that
 * the calculator fields turn a comma into a point. They also check that Text8, Text10 and Text11
 * take everything. Expected texts are printableKeys() minus the hand-written refusals, and
 * filteredFields() pairs each filtered box with its refusals and comma rule so every test runs
 * over all eight boxes alike.
 */
#include <QInputMethodEvent>

#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// The characters typing never puts into the calculator's fields Text1 to
// Text7, written out here by hand rather than taken from the program.
const QString kRefusedKeys =
    QStringLiteral("!@#$%^&*()_+=qwertyuiop[]asdfghjkl;'zxcvbnmйцукенгшщзхъфывапролджэячсмитьбю");
// The search field Text9 refuses the point and the comma as well.
const QString kRefusedSearchKeys = QStringLiteral(".,") + kRefusedKeys;

// Every printable character of the keyboards, Latin and Russian, but the
// blank (a shortcut in Text1 and Text9).
QString printableKeys()
{
    // The 94 ASCII characters from '!' to '~', the 64 Cyrillic letters from 'А' to 'я', then Ё, ё
    // and №: 161 characters.
    QString keys;
    for (char16_t c = u'!'; c <= u'~'; ++c)
        keys += QChar(c);
    for (char16_t c = u'А'; c <= u'я'; ++c)
        keys += QChar(c);
    return keys + QStringLiteral("Ёё№");
}

QString without(QString keys, const QString& refused)
{
    // Drops every occurrence of any refused character and keeps the rest in order; keys is taken
    // by value, so the caller's string is untouched.
    keys.removeIf([&](QChar c) { return refused.contains(c); });
    return keys;
}

}  // namespace

class KeyFilters : public WindowTest {
protected:
    // refused refers to one of the namespace constants, which outlive every Field; commaToPoint
    // marks the calculator fields that turn ',' into '.'.
    struct Field {
        TextBox* box;
        const QString& refused;
        bool commaToPoint;
    };

    std::vector<Field> filteredFields() const
    {
        std::vector<Field> fields;
        for (TextBox* box : {window->Text1, window->Text2, window->Text3, window->Text4, window->Text5,
                             window->Text6, window->Text7})
            fields.push_back({box, kRefusedKeys, true});
        // Text9 comes last and never needs comma conversion, since it refuses the comma outright.
        fields.push_back({window->Text9, kRefusedSearchKeys, false});
        return fields;
    }
};

TEST_F(KeyFilters, EveryRefusedCharacterTypedOnItsOwnLeavesTheFieldAsItWas)
{
    // 75 and 77 different characters, all of them printable keys.
    ASSERT_EQ(without(printableKeys(), kRefusedSearchKeys).size(), printableKeys().size() - 77);
    for (const Field& field : filteredFields()) {
        SCOPED_TRACE(field.box->objectName().toStdString());
        for (QChar key : field.refused) {
            // Reset before every key so each refused character is tried alone. The page staying at
            // 15 and no box being shown also prove that none of them ran a shortcut.
            field.box->setText("300");
            typeInto(field.box, QString(key));
            EXPECT_EQ(field.box->text(), "300") << "typed " << QString(key).toStdString();
        }
    }
    EXPECT_EQ(window->CurrentPage, 15);
    EXPECT_TRUE(shown().empty());
}

TEST_F(KeyFilters, EveryOtherCharacterIsTypedAndACommaBecomesAPointInTheCalculator)
{
    for (const Field& field : filteredFields()) {
        SCOPED_TRACE(field.box->objectName().toStdString());
        const QString typed = without(printableKeys(), field.refused);
        field.box->clear();
        typeInto(field.box, typed);
        // Uppercase Latin letters, digits and the remaining signs pass. In the calculator fields
        // each comma arrives as a point; Text9 has no commas to turn.
        EXPECT_EQ(field.box->text(), field.commaToPoint ? QString(typed).replace(',', '.') : typed);
    }
}

TEST_F(KeyFilters, TheFieldsWithoutAFilterTakeEveryCharacter)
{
    for (TextBox* box : {window->Text8, window->Text10, window->Text11}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->clear();
        typeInto(box, printableKeys());
        EXPECT_EQ(box->text(), printableKeys());
    }
}

TEST_F(KeyFilters, TextFromAnInputMethodIsFilteredToo)
{
    for (const Field& field : filteredFields()) {
        SCOPED_TRACE(field.box->objectName().toStdString());
        const QString passing = without(printableKeys(), field.refused);
        field.box->clear();
        QInputMethodEvent typed;
        // All refused characters come first in a single commit, so the filter must drop characters
        // inside the string while still letting the passing ones through.
        typed.setCommitString(field.refused + passing);
        QApplication::sendEvent(field.box, &typed);
        EXPECT_EQ(field.box->text(), field.commaToPoint ? QString(passing).replace(',', '.') : passing);
    }
}

TEST_F(KeyFilters, PastedAndDroppedTextPassesTheFilterAsIfTypedButRunsNoShortcut)
{
    showPage(31);
    window->SelectCellPair(2, 9);
    for (const Field& field : filteredFields()) {
        const QString passing = without(printableKeys(), field.refused);
        const QString filtered = field.commaToPoint ? QString(passing).replace(',', '.') : passing;
        for (PasteWay way : kPasteWays) {
            SCOPED_TRACE(field.box->objectName().toStdString() + " by " + nameOf(way));
            field.box->setText("1");
            // Moves the cursor to the end without selecting, so the paste goes after the "1"
            // rather than replacing it.
            field.box->end(false);
            // A blank, which acts as a shortcut when typed in Text1 and Text9, and a line break
            // surround the text; pasted, both must land in the field as plain characters.
            pasteInto(field.box, " " + field.refused + passing + "\n", way);
            EXPECT_EQ(field.box->text(), "1 " + filtered + "\n");
        }
    }
    // A pasted blank cleared nothing, a pasted line break ran nothing.
    EXPECT_EQ(window->QCells[2][9]->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(window->CurrentPage, 31);
    EXPECT_TRUE(shown().empty());
}

TEST_F(KeyFilters, TheFieldsWithoutAFilterTakePastedTextAsItIs)
{
    for (TextBox* box : {window->Text8, window->Text10, window->Text11}) {
        for (PasteWay way : kPasteWays) {
            SCOPED_TRACE(box->objectName().toStdString() + " by " + nameOf(way));
            box->clear();
            pasteInto(box, printableKeys(), way);
            EXPECT_EQ(box->text(), printableKeys());
        }
    }
}

TEST_F(KeyFilters, APasteIsOneStepOfUndoApartFromTheTypingAroundIt)
{
    // Typing "1", pasting "8,5" and typing "0" gives "18.50". Two undos strip first the typed 0
    // and then the whole paste, leaving "1", and redo puts the paste back as one step.
    typeInto(window->Text1, "1");
    pasteInto(window->Text1, "8,5", PasteWay::CtrlV);
    typeInto(window->Text1, "0");
    EXPECT_EQ(window->Text1->text(), "18.50");
    window->Text1->undo();
    EXPECT_EQ(window->Text1->text(), "18.5");
    window->Text1->undo();
    EXPECT_EQ(window->Text1->text(), "1");
    window->Text1->redo();
    EXPECT_EQ(window->Text1->text(), "18.5");

    // A paste over a selection replaces it, and undo brings it back.
    window->Text1->selectAll();
    pasteInto(window->Text1, "2,5", PasteWay::ContextMenu);
    EXPECT_EQ(window->Text1->text(), "2.5");
    window->Text1->undo();
    EXPECT_EQ(window->Text1->text(), "18.5");
}
