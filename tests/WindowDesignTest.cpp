/*
 * Checks a freshly built Form1 against its design: the place, text, tooltip and font size of each
 * named control, the window's fixed size, title and icon, the rules, the colours on a normal and a
 * dark desktop, the pictures on the buttons, the fit of every caption on every page, the Tab order
 * and where the filling headings wrap. Most tests share the WindowDesign fixture, which builds the
 * window over a FakePlatform. The dark-desktop test builds its own window because DarkDesktop must
 * be in place before the window is built.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "pages/BookTables.h"
#include "tests/ControlText.h"
#include "tests/Painting.h"
#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/Line.h"
#include "window/TextBox.h"

namespace {

// The room a caption takes in a font, wrapped at blanks within the width.
QSize neededSize(const QFont& font, int width, const QString& caption)
{
    // The 1000-pixel-tall box keeps the measured height from being clipped, and the fixed width
    // makes the text wrap exactly as it would inside the control.
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 1000), int(Qt::AlignTop | Qt::TextWordWrap), caption)
        .size();
}

// The darkest pixel of a part of an image: the ink of a dark text.
QColor darkest(const QImage& image, const QRect& part)
{
    // Starting at white means a part with no darker pixel, such as an empty one, gives white.
    QColor found = Qt::white;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(found.rgb()))
                found = image.pixelColor(x, y);
    return found;
}

}  // namespace

// The design as a freshly built window has it, before any page is shown.
class WindowDesign : public ::testing::Test {
protected:
    // fakes is declared before window, so it is built first and outlives the window that uses its
    // services.
    FakePlatform fakes;
    Form1 window{fakes.services()};
};

TEST_F(WindowDesign, ControlsStandAtTheirDesignPlacesWithTheirTexts)
{
    struct Design {
        QString name;
        // Comparing against the parent-relative geometry is what lets controls inside Frame1 and
        // Frame2 carry small coordinates such as 56, 35.
        QRect geometry;  // pixels, relative to the control's parent
        const char* text;
        const char* toolTip;
        int fontPixels;
    };
    // The hand-written rows cover the one-of-a-kind controls; the slope headings, the q/v headings
    // and the filling labels follow regular steps and are appended by the loops below.
    std::vector<Design> cases = {
        {"Label3(0)", {168, 8, 393, 17}, "Таблицы для гидравлического расчета канализационных сетей и дюкеров", "", 10},
        {"Label3(1)", {24, 24, 681, 17},
         "Расходы жидкости, протекающей в единицу времени (q в л/сек), и скорости движения жидкости (v в м/сек) для "
         "различных значений",
         "", 10},
        {"Label14", {712, 24, 17, 17}, "", "", 11},
        {"Label16", {248, 40, 305, 15}, "Label16", "", 11},
        {"Label29", {8, 40, 89, 23}, "Label29", "диаметр трубы", 16},
        {"Label28", {640, 48, 105, 15}, "Таблица1", "", 11},
        {"Label41", {16, 88, 65, 27}, "Наполнение    в  долях  d", "", 11},
        {"Label3(2)", {368, 65, 123, 13}, "уклоны в тысячных", "", 11},
        {"Label1210", {88, 304, 33, 17}, "Label12", "", 11},
        {"Label2419", {664, 448, 33, 17}, "Label24", "", 11},
        {"Label25(0)", {712, 144, 33, 17}, "Label25", "", 11},
        {"Label4(0)", {8, 488, 65, 27}, "Наполнение    в  долях  d", "", 11},
        {"Label5(0)", {112, 488, 17, 25}, "q", "", 16},
        {"Label6", {176, 488, 17, 25}, "v", "", 16},
        {"Label12", {224, 496, 137, 17}, "интерполяция по расходу", "", 11},
        {"Text6", {16, 528, 57, 19}, "", "наполнение трубы табличное значение", 11},
        {"Text2", {88, 528, 57, 19}, "", "значение расхода из таблицы (меньше расчетного)", 11},
        {"Text4", {160, 528, 57, 19}, "", "скорость движения стоков (табличное значение)", 11},
        {"Text10", {16, 552, 57, 19}, "", "результат расчета наполнение в долях d", 11},
        {"Text1", {88, 552, 57, 19}, "", "сюда вводим значение расчетного расхода", 11},
        {"Text11", {160, 552, 57, 19}, "", "результат расчета v, м/сек", 11},
        {"Text7", {16, 576, 57, 19}, "", "наполнение трубы табличное значение", 11},
        {"Text3", {88, 576, 57, 19}, "", "значение расхода из таблицы (больше расчетного)", 11},
        {"Text5", {160, 576, 57, 19}, "", "скорость движения стоков (табличное значение)", 11},
        {"Command1", {232, 520, 113, 33}, "интерполировать", "расчет", 11},
        {"Command5", {232, 560, 113, 33}, "очистить", "сброс введенных значений", 11},
        {"Label7", {8, 600, 137, 17}, "Результаты округлять до", "", 11},
        {"Text8", {144, 600, 17, 19}, "3", "точность расчета", 11},
        {"Label8", {160, 600, 41, 17}, "знаков", "", 11},
        {"Label9", {200, 600, 79, 17}, "после запятой", "", 11},
        {"Frame2", {376, 480, 233, 137}, "поиск таблицы по диаметру, мм", "", 11},
        {"Label27", {56, 35, 17, 17}, "d=", "", 12},
        {"Text9", {72, 32, 41, 24}, "", "сюда вводим диаметр в мм и жмем на кнопку поиск", 13},
        {"Command4", {120, 32, 57, 25}, "поиск", "", 11},
        {"Option1", {16, 80, 193, 17}, "трубопроводы круглого сечения", "", 11},
        {"Option2", {16, 104, 153, 17}, "прямоугольные каналы", "", 11},
        {"Frame1", {616, 480, 137, 89}, "страница", "", 11},
        {"Command2", {8, 24, 41, 49}, "<<", "перейти на страницу назад", 11},
        {"Label26", {48, 32, 41, 20}, "", "", 16},
        {"Command3", {88, 24, 41, 49}, ">>", "перейти на страницу вперед", 11},
        {"Command8", {616, 576, 41, 41}, "", "Вывод на печать текущей страницы", 11},
        {"Command6", {664, 576, 41, 41}, "", "Информация пользователю", 11},
        {"Command7", {712, 576, 41, 41}, "", "О программе", 11},
    };
    // The slope headings stand at uneven lefts, so these are listed; only the first heading is 14
    // pixels tall, the rest 17.
    const int slopeHeadingLeft[kSlopeColumns] = {120, 216, 304, 400, 496, 592, 688};
    for (int k = 0; k < kSlopeColumns; ++k)
        cases.push_back({QStringLiteral("Label10(%1)").arg(k), {slopeHeadingLeft[k], 85, 24, k == 0 ? 14 : 17},
                         "Label10", "значение уклона (раздели на 1000)", 11});
    // Label5(1) to Label5(14) stand 48 pixels apart from left 96 to left 720; odd indices show "q"
    // and even ones "v".
    for (int j = 1; j <= 14; ++j)
        cases.push_back({QStringLiteral("Label5(%1)").arg(j), {48 + 48 * j, 112, 17, 17}, j % 2 == 1 ? "q" : "v", "", 13});
    // Each filling label is 16 pixels below the previous one: Label11(0) at top 144, Label11(19)
    // at top 448.
    for (int r = 0; r < kFillingRows; ++r)
        cases.push_back({QStringLiteral("Label11(%1)").arg(r), {24, 144 + 16 * r, 49, 17}, "Label11", "", 11});

    QStringList listed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        listed << c.name;
        auto* widget = window.findChild<QWidget*>(c.name);
        // A missing control ends the whole test here, because ASSERT returns from the test body,
        // so the cases after it go unchecked.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_EQ(widget->font().pixelSize(), c.fontPixels);
        EXPECT_TRUE(widget->isEnabled());
    }

    // Every control of the design is in the table, but for the flow and
    // velocity cells and the rules, which have tables of their own.
    std::set<const QWidget*> ownTables(window.Line1.begin(), window.Line1.end());
    ownTables.insert(window.Line2.begin(), window.Line2.end());
    for (int k = 0; k < kSlopeColumns; ++k) {
        ownTables.insert(window.QCells[k].begin(), window.QCells[k].end());
        ownTables.insert(window.VCells[k].begin(), window.VCells[k].end());
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Children with no object name, such as the inner widgets Qt creates, are skipped.
        if (!control->objectName().isEmpty() && ownTables.count(control) == 0) {
            EXPECT_TRUE(listed.contains(control->objectName())) << control->objectName().toStdString();
        }
    }
}

TEST_F(WindowDesign, TheWindowHasItsFixedClientAreaTitleAndIcon)
{
    EXPECT_EQ(window.size(), QSize(758, 626));
    // Equal minimum and maximum sizes are what make the client area fixed; the resize further down
    // relies on this.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), "Таблицы Трубомер");
    // The title bar and the task bar show the book, the same picture the
    // launcher is given when the program is installed.
    for (const int side : {16, 32}) {
        SCOPED_TRACE(side);
        // TRUBOMER_SOURCE_DIR points at the source tree, so the test reads the same picture files
        // that are installed with the program.
        const QImage book(QStringLiteral(TRUBOMER_SOURCE_DIR "/window/pictures/book%1.xpm").arg(side));
        ASSERT_EQ(book.size(), QSize(side, side));
        // A device pixel ratio of 1.0 makes the pixmap exactly side by side pixels, so it can be
        // compared with the file pixel for pixel.
        const QImage shown = window.windowIcon().pixmap(QSize(side, side), 1.0).toImage();
        // Both images are converted to one format first, so that a difference in storage format
        // alone does not fail the comparison.
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_ARGB32) == book.convertToFormat(QImage::Format_ARGB32))
            << "the window's icon is not the book";
    }
    window.resize(900, 700);
    EXPECT_EQ(window.size(), QSize(758, 626));
    // Besides the window keeping its size, a grid cell near the bottom right keeps its place, so
    // the layout does not stretch either.
    EXPECT_EQ(window.findChild<QWidget*>("Label2419")->geometry(), QRect(664, 448, 33, 17));
}

TEST_F(WindowDesign, GridCellsAreNamedByColumnAndRow)
{
    for (int k = 0; k < kSlopeColumns; ++k) {
        for (int r = 0; r < kFillingRows; ++r) {
            // A q cell's name joins the column number and the row with no parentheses. For k = 6
            // and r = 19 that is 12 + 12 = 24 followed by 19, which gives "Label2419" at left 88 +
            // 576 = 664 and top 144 + 304 = 448, matching the design table. The v cells use
            // parentheses instead, as in "Label25(0)".
            EXPECT_EQ(window.QCells[k][r]->objectName(), QStringLiteral("Label%1%2").arg(12 + 2 * k).arg(r));
            EXPECT_EQ(window.VCells[k][r]->objectName(), QStringLiteral("Label%1(%2)").arg(13 + 2 * k).arg(r));
            EXPECT_EQ(window.QCells[k][r]->geometry(), QRect(88 + 96 * k, 144 + 16 * r, 33, 17));
            // In each slope column the v cell stands 48 pixels to the right of its q cell, and the
            // columns are 96 pixels apart.
            EXPECT_EQ(window.VCells[k][r]->geometry(), QRect(136 + 96 * k, 144 + 16 * r, 33, 17));
        }
        EXPECT_EQ(window.Label10[k]->objectName(), QStringLiteral("Label10(%1)").arg(k));
    }
    // The sum fixes the total number of Label children, so adding or removing any label fails
    // here, even one the named checks above never reach.
    EXPECT_EQ(window.findChildren<Label*>().size(), 300 + 3 + 5 + 7 + 15 + 1 + 7);
}

TEST_F(WindowDesign, RulesArePaintedOneOrTwoPixelsWide)
{
    // Each rule is checked by its end points and its width; only some of the rules are listed, and
    // the total count is checked after the loop.
    const struct {
        const char* name;
        QPoint from, to;
        int width;
    } cases[] = {
        {"Line1(0)", {8, 520}, {224, 520}, 1},   {"Line1(1)", {8, 472}, {752, 472}, 2},
        {"Line1(4)", {80, 104}, {752, 104}, 1},  {"Line2(0)", {80, 480}, {80, 600}, 1},
        {"Line2(2)", {80, 64}, {80, 472}, 2},    {"Line2(3)", {128, 104}, {128, 472}, 1},
        {"Line2(4)", {176, 80}, {176, 472}, 2},  {"Line2(15)", {704, 104}, {704, 472}, 1},
        {"Line2(16)", {752, 64}, {752, 472}, 2}, {"Line2(17)", {8, 64}, {8, 472}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* line = window.findChild<Line*>(c.name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->from(), c.from);
        EXPECT_EQ(line->to(), c.to);
        EXPECT_EQ(line->lineWidth(), c.width);
    }
    EXPECT_EQ(window.findChildren<Line*>().size(), 24);
}

TEST_F(WindowDesign, ColoursAndAlignments)
{
    EXPECT_EQ(window.Label29->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(window.Label29->foreColor(), QColor(0, 0, 0));
    EXPECT_TRUE(window.Label29->autoFillBackground());
    EXPECT_EQ(window.Label29->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(window.Label28->alignment(), Qt::AlignRight);
    EXPECT_EQ(window.Label11[0]->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(window.Label26->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(window.QCells[0][0]->alignment(), Qt::AlignLeft);

    for (TextBox* result : {window.Text10, window.Text11}) {
        EXPECT_EQ(result->palette().color(QPalette::Text), QColor(255, 0, 0));
        // The result boxes take the window's Midlight colour as their ground, which sets them
        // apart from the input box Text1, which keeps the normal Base.
        EXPECT_EQ(result->palette().color(QPalette::Base), window.palette().color(QPalette::Midlight));
    }
    EXPECT_EQ(window.Text1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(window.Text1->palette().color(QPalette::Base), window.palette().color(QPalette::Base));
    EXPECT_EQ(window.Text2->palette().color(QPalette::Text), window.palette().color(QPalette::Text));

    // Until the first clear the grid writes in the labels' own colour.
    EXPECT_EQ(window.QCells[3][7]->foreColor(), window.palette().color(QPalette::ButtonText));
}

TEST(DesignColours, TheTableStaysReadableOnADarkDesktop)
{
    // DarkDesktop is created before the window, so the window is built under the dark palette;
    // this is why the test does not use the fixture, whose window already exists.
    DarkDesktop desktop;
    FakePlatform fakes;
    Form1 window(fakes.services());
    window.Form_Load();
    window.Command3_Click();  // a page step clears the grid to black
    const QImage image = window.grab().toImage();

    for (const Label* cell : {window.QCells[0][0], window.VCells[3][10], window.Label11[19]}) {
        SCOPED_TRACE(cell->objectName().toStdString());
        ASSERT_FALSE(cell->caption().isEmpty());
        EXPECT_EQ(cell->foreColor(), QColor(0, 0, 0));
        const QRect box = boxIn(&window, cell);
        const QColor ground = image.pixelColor(box.bottomRight());  // under one line of text, right of it
        // This checks the ink actually painted against the ground, while the next line checks the
        // colour that was set; a palette could change the painting without changing foreColor().
        EXPECT_GE(contrast(ground, darkest(image, box)), 7.0) << ground.name().toStdString();
        EXPECT_GE(contrast(ground, cell->foreColor()), 7.0);
    }
    // The text boxes stay white and the size caption light yellow.
    EXPECT_EQ(image.pixelColor(boxIn(&window, window.Text2).center()), QColor(255, 255, 255));
    // The bottom-left pixel is taken because it lies clear of Label29's centred text, so it shows
    // the light yellow ground.
    EXPECT_EQ(image.pixelColor(boxIn(&window, window.Label29).bottomLeft()), QColor(255, 255, 192));
    EXPECT_EQ(window.Text2->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(WindowDesign, PictureButtonsShowTheirPictures)
{
    for (const char* name : {"Command2", "Command3", "Command6", "Command7", "Command8"}) {
        SCOPED_TRACE(name);
        auto* button = window.findChild<QToolButton*>(name);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
    }
    // The back and forward buttons are checked for showing the same picture at 32 pixels.
    EXPECT_EQ(window.Command2->icon().pixmap(32).toImage(), window.Command3->icon().pixmap(32).toImage());
    EXPECT_EQ(window.Command2->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(window.Command8->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Command8's picture is opaque while Command6's keeps its transparency, so each picture kept
    // its own alpha when it was loaded.
    EXPECT_FALSE(window.Command8->icon().pixmap(32).hasAlphaChannel());
    EXPECT_TRUE(window.Command6->icon().pixmap(32).hasAlphaChannel());
}

TEST_F(WindowDesign, EveryTextFitsItsBoxOnEveryPage)
{
    const QFontMetrics metrics(window.font());
    EXPECT_TRUE(metrics.inFontUcs4(0x0416)) << "the font has no Cyrillic";
    // Form_Load fills the captions first; otherwise the check would measure the empty or
    // placeholder texts of the design.
    window.Form_Load();
    const auto checkLabels = [this] {
        for (const Label* label : window.findChildren<Label*>()) {
            const QSize needed = neededSize(label->font(), label->width(), label->caption());
            EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
            EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString() << " "
                                                        << label->caption().toStdString();
        }
    };
    // Each table page is shown in turn, and every label is measured with the captions that page
    // sets.
    for (int page = kFirstTablePage; page <= kLastTablePage; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        window.CurrentPage = page;
        window.ShowPage();
        checkLabels();
    }
    // Option2 switches the captions for rectangular channels, which can be longer, so the labels
    // are measured once more.
    window.Option2_Click();
    checkLabels();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // A radio button's text starts after its indicator and the gap after it, so their widths
        // are added; other buttons count their text alone.
        const int indicator = qobject_cast<const QRadioButton*>(button)
            ? button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
            : 0;
        EXPECT_LE(indicator + QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString();
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>())
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width());
}

// A caption counts as needing a smaller font only if, at one pixel larger, it would overflow its
// box in width or height. This shows both that it had to shrink and that it shrank no further than
// needed.
TEST_F(WindowDesign, OnlyCaptionsTooWideAtTheDesignSizeGoSmallerAndNoFurtherThanNeeded)
{
    const struct {
        const char* name;
        int fontPixels;
        std::vector<const char*> captions;
    } smaller[] = {
        {"Label3(0)", 10, {"Таблицы для гидравлического расчета канализационных сетей и дюкеров"}},
        {"Label3(1)", 10,
         {"Расходы жидкости, протекающей в единицу времени (q в л/сек), и скорости движения жидкости (v в м/сек) "
          "для различных значений"}},
        {"Label27", 12, {"d=", "b="}},
    };
    QStringList names;
    for (const auto& c : smaller) {
        SCOPED_TRACE(c.name);
        names << c.name;
        const Label* label = window.findChild<Label*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), c.fontPixels);
        QFont oneLarger = label->font();
        oneLarger.setPixelSize(c.fontPixels + 1);
        // For Label27 it is enough that either "d=" or "b=" overflows at one pixel larger, since
        // the label must fit both.
        bool cutOneLarger = false;
        for (const char* caption : c.captions) {
            const QSize needed = neededSize(oneLarger, label->width(), QString::fromUtf8(caption));
            cutOneLarger = cutOneLarger || needed.width() > label->width() || needed.height() > label->height();
        }
        EXPECT_TRUE(cutOneLarger);
    }
    // Every other control keeps a design size.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // pixelSize() is -1 for a font set in points, so a control whose font was set that way
        // also fails the check below.
        const int pixels = control->font().pixelSize();
        if (!control->objectName().isEmpty() && !names.contains(control->objectName())) {
            EXPECT_TRUE(pixels == 11 || pixels == 13 || pixels == 16) << control->objectName().toStdString();
        }
    }
}

TEST_F(WindowDesign, TabWalksTheDesignOrderFromText1)
{
    window.Form_Load();
    window.show();
    // Keyboard focus goes only to an active window, so the test waits until the window manager has
    // activated it.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.Text1);

    QStringList walk;
    // Twenty-one presses go once around the chain and on by one more step: after Command8 comes
    // Text1 and then Text2 again, showing that the order closes into a loop.
    for (int i = 0; i < 21; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, QStringList({"Text2", "Text3", "Text4", "Command1", "Text5", "Text6", "Text7", "Text8",
                                 "Command2", "Command3", "Text9", "Command4", "Command5", "Option1", "Command6",
                                 "Command7", "Text10", "Text11", "Command8", "Text1", "Text2"}));
}

TEST_F(WindowDesign, TheFillingHeadingsBreakAfterTheirFirstWord)
{
    for (const Label* heading : {window.Label41, window.Label4[0]}) {
        const QFontMetrics metrics(heading->font());
        // The heading is tried with extra blanks, with single blanks and with the
        // rectangular-channel form.
        for (const char* caption : {"Наполнение    в  долях  d", "Наполнение в долях d", "Наполнение в долях b"}) {
            SCOPED_TRACE(caption);
            const QString text = QString::fromUtf8(caption);
            // The wrapped text must be exactly as tall as the two explicit lines, so the caption
            // wraps into two lines and no more.
            const QRect drawn = metrics.boundingRect(QRect(0, 0, heading->width(), 1000),
                                                     int(Qt::AlignTop | Qt::TextWordWrap), text);
            const QRect twoLines = metrics.boundingRect(QRect(0, 0, heading->width(), 1000), int(Qt::AlignTop),
                                                        QStringLiteral("Наполнение\nв долях"));
            EXPECT_EQ(drawn.height(), twoLines.height());
            EXPECT_LE(metrics.horizontalAdvance("Наполнение"), heading->width());
            // SectionSkipEmpty takes the first word even before runs of blanks. The first word
            // fits, but the first word with " в" does not, so the wrap falls right after the first
            // word.
            EXPECT_GT(metrics.horizontalAdvance(text.section(' ', 0, 0, QString::SectionSkipEmpty) + " в"),
                      heading->width());
        }
    }
}
