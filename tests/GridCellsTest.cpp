/*
 * These tests check the grid's caption cells through the accessibility interface, synthetic mouse
 * events and the window's own handlers, and then compare the calculator fields and cell colours
 * they leave. The window, showPage and shown() come from the WindowTest fixture, and shown() lists
 * the messages the window has put up. calculatorAndHighlight takes a snapshot of the calculator
 * fields and each label's colour, so that two windows driven in different ways can be compared
 * whole.
 */
#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <map>
#include <set>

#include "platform/ClassicPalette.h"
#include "tests/ScreenReader.h"
#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// What the calculator and the grid show: the fields, then every cell's
// text colour.
QStringList calculatorAndHighlight(const Form1& window)
{
    QStringList state;
    for (const TextBox* field : {window.Text1, window.Text2, window.Text3, window.Text4, window.Text5, window.Text6,
                                 window.Text7, window.Text10, window.Text11})
        state << field->text();
    // Comparing two windows' snapshots relies on findChildren listing their labels in the same
    // order in both.
    for (const Label* cell : window.findChildren<Label*>())
        state << cell->objectName() + " " + cell->foreColor().name();
    return state;
}

}  // namespace

using GridCells = WindowTest;

TEST_F(GridCells, ScreenReadersHearTheCaptionsOfThePageOnView)
{
    window->CurrentPage = 30;
    window->Command3_Click();  // on to page 31
    const struct {
        const Label* label;
        const char* name;
    } cases[] = {
        {window->QCells[2][9], "17.6"},
        {window->VCells[2][9], "0.72"},
        {window->Label29, "d=250мм"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        // queryAccessibleInterface takes a non-const QObject, so the const is cast away only for
        // the query.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<Label*>(c.label));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    }
}

// Only the Q cells may offer the press action. Every other kind of label either has no action
// interface or lacks press among its actions.
TEST_F(GridCells, OnlyTheQCellsCanBePressedByAssistiveTechnology)
{
    showPage(31);
    const QString press = QAccessibleActionInterface::pressAction();
    for (Label* notClickable : {window->VCells[2][9], window->Label11[9], window->Label10[2], window->Label29}) {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(notClickable)->actionInterface();
        EXPECT_TRUE(actions == nullptr || !actions->actionNames().contains(press))
            << notClickable->objectName().toStdString();
    }

    QAccessibleActionInterface* cell = QAccessible::queryAccessibleInterface(window->QCells[2][9])->actionInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->actionNames().contains(press));
    cell->doAction(press);
    // The press may take effect later, so the test waits for Text2 to fill before it reads the
    // fields.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Text2->text().isEmpty(); }));
    EXPECT_EQ(window->Text2->text(), "17.6");
    EXPECT_EQ(window->Text3->text(), "20.7");
}

TEST_F(GridCells, AClickOnAQCellRunsTheHandlerNamedAfterIt)
{
    // The second window gets a FakePlatform of its own, so the messages it shows are counted apart
    // from those of the fixture's window.
    FakePlatform clickedFakes;
    Form1 clicked(clickedFakes.services());
    clicked.Form_Load();
    for (Form1* shown : {window.get(), &clicked}) {
        shown->CurrentPage = 31;
        shown->ShowPage();
    }

    // The fixture's window runs the handler directly, while the second window gets a real mouse
    // click on the cell. Both must end in the same fields and highlight.
    window->Label169_Click();
    QTest::mouseClick(clicked.QCells[2][9], Qt::LeftButton);
    EXPECT_EQ(window->Text2->text(), "17.6");
    EXPECT_EQ(window->QCells[2][9]->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(calculatorAndHighlight(*window), calculatorAndHighlight(clicked));

    window->Label2418_Click();
    QTest::mouseClick(clicked.QCells[6][18], Qt::LeftButton);
    // After this pick, the highlight is expected on velocity cell [6][19].
    EXPECT_EQ(window->VCells[6][19]->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(calculatorAndHighlight(*window), calculatorAndHighlight(clicked));
    // Each window must have shown exactly one message, and both messages must have the same text.
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_EQ(clickedFakes.messages->shown.size(), 1u);
    EXPECT_EQ(shown()[0].text, clickedFakes.messages->shown[0].text);
}

TEST_F(GridCells, APressIsAClickOnlyWhenReleasedOnTheSameCell)
{
    showPage(31);
    Label* cell = window->QCells[2][9];
    const QPoint inside = cell->rect().center();
    const QPoint beside(cell->width() + 4, inside.y());
    // Mouse events sent to the cell take positions in the cell's own coordinates, so the next
    // flow's centre is mapped from the window into the cell.
    const QPoint onTheNextFlow = cell->mapFrom(window.get(), window->QCells[3][9]->geometry().center());
    enum class Mouse { Press, Move, Release };
    struct Step {
        Mouse action;
        QPoint at;
        Qt::MouseButton button = Qt::LeftButton;
    };
    // While a button is held the cell that got the press gets the mouse's
    // moves and its release, wherever the pointer is then.
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool picked;
    } cases[] = {
        {"pressed and released on the cell", {{Mouse::Press, inside}, {Mouse::Release, inside}}, true},
        {"dragged off and released beside it",
         {{Mouse::Press, inside}, {Mouse::Move, beside}, {Mouse::Release, beside}}, false},
        {"dragged onto the next flow and released there",
         {{Mouse::Press, inside}, {Mouse::Move, onTheNextFlow}, {Mouse::Release, onTheNextFlow}}, false},
        {"dragged off and back",
         {{Mouse::Press, inside}, {Mouse::Move, beside}, {Mouse::Move, inside}, {Mouse::Release, inside}}, true},
        {"pressed and released with the right button",
         {{Mouse::Press, inside, Qt::RightButton}, {Mouse::Release, inside, Qt::RightButton}}, false},
        {"a release without a press", {{Mouse::Release, inside}}, false},
        {"a release after a press that ended beside it",
         {{Mouse::Press, inside}, {Mouse::Release, beside}, {Mouse::Release, inside}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case relies on Command5_Click clearing the previous case's pick, since a case that
        // picks nothing expects an empty Text2 and a black cell.
        window->Command5_Click();
        for (const Step& step : c.steps) {
            if (step.action == Mouse::Press)
                QTest::mousePress(cell, step.button, {}, step.at);
            else if (step.action == Mouse::Move)
                QTest::mouseMove(cell, step.at);
            else
                QTest::mouseRelease(cell, step.button, {}, step.at);
        }
        EXPECT_EQ(window->Text2->text(), c.picked ? "17.6" : "");
        EXPECT_EQ(cell->foreColor(), classicColour(c.picked ? kLightRed : kBlack));
    }
    // No case, picked or not, may put up a message.
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridCells, AScreenReaderIsToldOfEveryCaptionThatChanges)
{
    const struct {
        const char* what;
        std::function<void()> run;
        bool changesCaptions;
    } cases[] = {
        {"a step to the next page", [&] { QTest::mouseClick(window->Command3, Qt::LeftButton); }, true},
        {"a step back", [&] { QTest::mouseClick(window->Command2, Qt::LeftButton); }, true},
        {"a search for a channel",
         [&] {
             QTest::mouseClick(window->Option2, Qt::LeftButton);
             window->Text9->setText("600");
             QTest::mouseClick(window->Command4, Qt::LeftButton);
         },
         true},
        {"a pick", [&] { QTest::mouseClick(window->QCells[1][4], Qt::LeftButton); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every label's caption is recorded before the action, so that the labels that changed can
        // be found afterwards.
        std::map<const QObject*, QString> before;
        for (const Label* label : window->findChildren<Label*>())
            before[label] = label->caption();

        std::set<const QObject*> told;
        {
            ScreenReader reader;
            c.run();
            for (const ScreenReader::Update& update : ScreenReader::updates()) {
                const auto* label = qobject_cast<const Label*>(update.object);
                if (label && update.type == QAccessible::NameChanged) {
                    told.insert(label);
                    // The name carried by each NameChanged update must equal the label's caption
                    // after the action.
                    EXPECT_EQ(update.name, label->caption()) << "the new caption is its name when it is told";
                }
            }
        }

        std::set<const QObject*> changed;
        for (const auto& [label, caption] : before)
            if (static_cast<const Label*>(label)->caption() != caption)
                changed.insert(label);
        // The labels the screen reader was told about must be exactly those whose caption changed,
        // with none missed and none extra.
        EXPECT_EQ(told, changed);
        // A pick changes no caption, while each step or search changes at least one.
        EXPECT_EQ(changed.empty(), !c.changesCaptions);
    }
}
