/*
 * Checks what Form_Load leaves behind in two cases, each built on FakePlatform's services. In a
 * normal start, page 15 is filled in and no box appears. When the single-copy guard reports
 * another copy, the start shows one error box and leaves the window hidden and unfilled. A fixture
 * saves the application's name, version and desktop file name, removes translators around each
 * test, and restores them afterwards. Its test checks that setUpApplication gives the program its
 * identity and Russian dialog buttons, and that calling it again changes nothing.
 */
#include <QRadioButton>
#include <QTranslator>

#include "app/Startup.h"
#include "tests/RealMessageBox.h"
#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

TEST(Startup, ANormalStartShowsPage15Complete)
{
    // The users' own locale: computed numbers with a decimal comma.
    ScopedLocale locale(russian());
    // FakePlatform records every message box request in fakes.messages->shown, so an empty list
    // proves the start raised none.
    FakePlatform fakes;
    Form1 window(fakes.services());
    window.Form_Load();

    EXPECT_FALSE(window.loadRefused());
    EXPECT_TRUE(fakes.messages->shown.empty());
    EXPECT_EQ(window.CurrentPage, 15);
    EXPECT_EQ(window.TableSize, 0);
    // The locale is Russian, yet the table values read "0.05", "0.004" and "0.10" with a point
    // while the tooltip reads "i=0,01" with a comma, so the grid's texts are fixed strings, not
    // numbers formatted by the locale.
    EXPECT_EQ(window.Label29->caption(), "d=50мм");
    EXPECT_EQ(window.Label28->caption(), "Таблица 1.");
    EXPECT_EQ(window.Label26->caption(), "15");
    EXPECT_EQ(window.Text9->text(), "50");
    EXPECT_EQ(window.Label10[6]->caption(), "150");
    EXPECT_EQ(window.Label11[0]->caption(), "0.05");
    EXPECT_EQ(window.QCells[0][0]->caption(), "0.004");
    EXPECT_EQ(window.VCells[0][0]->caption(), "0.10");
    EXPECT_EQ(window.Label41->caption(), "Наполнение в долях d");
    EXPECT_EQ(window.Label10[0]->toolTip(), "уклон i=0,01");
    EXPECT_FALSE(window.Label26->toolTip().isEmpty());

    // The calculator as designed, the grid in its design colour.
    EXPECT_TRUE(window.Option1->isChecked());
    EXPECT_FALSE(window.Option2->isChecked());
    EXPECT_EQ(window.Text8->text(), "3");
    for (TextBox* field : {window.Text1, window.Text2, window.Text7, window.Text10, window.Text11})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(window.Text10->toolTip(), "результат расчета наполнение в долях d");
    // The first cell has the palette's button text colour, so no cell is marked at start; picking
    // a cell later turns it red.
    EXPECT_EQ(window.QCells[0][0]->foreColor(), window.palette().color(QPalette::ButtonText));
}

TEST(Startup, ASecondCopyIsRefusedWithoutItsWindow)
{
    FakePlatform fakes;
    // Passing true makes the fake single-copy guard report a copy already running.
    Form1 window(fakes.services(true));
    window.Form_Load();

    EXPECT_TRUE(window.loadRefused());
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    const MessageRequest& box = fakes.messages->shown[0];
    EXPECT_EQ(box.title, "Ошибка");
    EXPECT_EQ(box.text, "Программа уже загружена. Не надо вызывать ее еще раз.");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    // The window stays hidden, CurrentPage stays 0 and Label29 keeps its design caption, so the
    // refusal ends Form_Load before any page is shown or filled.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.CurrentPage, 0);
    EXPECT_EQ(window.Label29->caption(), "Label29");
}

// The application as the test program starts it, without the program's own
// set-up; what a test sets up is undone after it.
class ApplicationSetUp : public ::testing::Test {
protected:
    // Removing translators first makes each test start from Qt's untranslated texts, whatever an
    // earlier test installed.
    void SetUp() override { removeTranslations(); }

    void TearDown() override
    {
        removeTranslations();
        QApplication::setApplicationName(name_);
        QApplication::setApplicationVersion(version_);
        QApplication::setDesktopFileName(desktopFile_);
    }

    static void removeTranslations()
    {
        // Deleting a QTranslator also uninstalls it; only the application's direct children are
        // touched.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    }

private:
    // These initializers run when the fixture is built, before SetUp and the test body, so
    // TearDown restores the values the application had before the test.
    const QString name_ = QApplication::applicationName();
    const QString version_ = QApplication::applicationVersion();
    const QString desktopFile_ = QApplication::desktopFileName();
};

TEST_F(ApplicationSetUp, GivesTheProgramItsNameAndVersionAndTheDialogsRussianButtons)
{
    const MessageRequest printQuestion{"Вывод на принтер", "Вам действительно необходимо рапечатать текущую страницу?",
                                       MessageIcon::Question, MessageButtons::OkCancel};
    const struct {
        bool setUp;
        const char* ok;
        const char* cancel;
    } cases[] = {
        {false, "OK", "Cancel"},  // Qt's own texts: what the user would see without the set-up
        {true, "OK", "Отмена"},
        {true, "OK", "Отмена"},  // a second set-up changes nothing
    };
    // The cases run in order on the one application: once before any set-up, then after a first
    // and a second set-up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setUp ? "set up" : "not set up");
        if (c.setUp)
            setUpApplication();
        SeenBox seen;
        // seen receives the OK and Cancel button texts of the box that show raises, and the box is
        // answered with Cancel, which show must return.
        answerWhenUp(QMessageBox::Cancel, seen);
        EXPECT_EQ(QtMessageBoxes().show(nullptr, printQuestion), MessageAnswer::Cancel);
        EXPECT_EQ(seen.okText, QString::fromUtf8(c.ok));
        EXPECT_EQ(seen.cancelText, QString::fromUtf8(c.cancel));
    }
    // After two set-ups exactly one translator is installed, so a repeated set-up adds none.
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(QApplication::applicationName(), "Таблицы Трубомер");
    EXPECT_EQ(QApplication::applicationVersion(), "2.0.0.1");
    EXPECT_EQ(QApplication::desktopFileName(), "Durav_Uzodirav");
}

