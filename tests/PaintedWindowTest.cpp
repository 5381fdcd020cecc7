/*
 * Drives the window with clicks and page changes and checks its painting against each text redrawn
 * as its label draws it, using the PaintedWindow fixture and the pixel helpers of Painting.h. Each
 * check first calls onPage, which sets the page, shows it and paints the grid black, so every
 * check starts from a black grid. The tests cover page steps both ways, the light red of a picked
 * pair of rows and its clearing, the wrapped second line of the filling headings, and the contrast
 * of every shown text on a dark desktop.
 */
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <set>

#include "platform/ClassicPalette.h"
#include "tests/ControlText.h"
#include "tests/DesignColours.h"
#include "tests/PaintedWindow.h"
#include "tests/Painting.h"
#include "tests/pages/StoredPageLookup.h"
#include "window/TextBox.h"

TEST_F(PaintedWindow, APageStepShowsTheNewPagesTexts)
{
    // Each case steps once from a page with the forward or the back button; pages 114 and 115 are
    // stepped between both ways.
    const struct {
        int from;
        bool forward;
        int to;
    } cases[] = {
        {15, true, 16}, {20, false, 19}, {114, true, 115}, {115, false, 114}, {137, true, 138},
    };
    const QColor black = classicColour(kBlack);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        onPage(c.from);

        // Command3 steps forward and Command2 back; the click itself must lead to a repaint, since
        // screen() only runs the repaints already pending.
        QTest::mouseClick(c.forward ? window->Command3 : window->Command2, Qt::LeftButton);

        const QImage shown = screen();
        const TablePage& page = storedPage(c.to);
        // Pages above Form1::LastPipePage are channel pages: their dimension letter is b, they
        // show the extra caption, and their filling heading names b; other pages show d, an empty
        // caption and d.
        const bool channel = c.to > Form1::LastPipePage;
        expectShows(shown, window->Label26, QString::number(c.to), black);
        expectShows(shown, window->Label29, QString::fromUtf8(page.sizeCaption), black);
        expectShows(shown, window->Label28, QString::fromUtf8(page.tableCaption), black);
        expectShows(shown, window->Label14, channel ? "b" : "d", black);
        expectShows(shown, window->Label16, channel ? "прямоугольных каналов" : "", black);
        expectShows(shown, window->Label41, channel ? "Наполнение в долях b" : "Наполнение в долях d", black);
        for (int k = 0; k < kSlopeColumns; ++k)
            expectShows(shown, window->Label10[k], QString::fromUtf8(page.slopes[k]), black);
        // With no pick given, expectGrid wants every cell, the filling cells included, in black
        // after the step.
        expectGrid(shown, c.to);
    }
}

TEST_F(PaintedWindow, APickPaintsItsPairLightRedAndTheClearPaintsItBlackAgain)
{
    // Clicking row r in column k picks rows r and r+1 of that column with their filling cells. The
    // cases include the first row and columns 0 and 6. They also include a pair whose second row
    // is empty, which must then show only its ground, as an empty text draws nothing.
    const struct {
        int page;
        int k;
        int r;
        std::set<int> pair;
    } cases[] = {
        {31, 2, 9, {9, 10}},
        {15, 0, 0, {0, 1}},
        {40, 6, 18, {18, 19}},
        {120, 3, 14, {14, 15}},  // the second row of the pair is blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " column " << c.k << " row " << c.r);
        onPage(c.page);

        // Only the Q cell is clicked, yet the expected red covers the Q and V cells of both rows.
        QTest::mouseClick(window->QCells[c.k][c.r], Qt::LeftButton);
        expectGrid(screen(), c.page, c.k, c.pair);

        // Command5 paints the whole grid black again, the same step onPage takes before each
        // check.
        QTest::mouseClick(window->Command5, Qt::LeftButton);
        expectGrid(screen(), c.page);
    }
}

TEST_F(PaintedWindow, TheFillingHeadingsShowTheirSecondLine)
{
    // Label41 is checked on a pipe page and on a channel page, where its caption ends in a
    // different letter; Label4[0] is checked on the channel page. The EXPECT_GT below requires
    // each caption to wrap onto a second line.
    const struct {
        int page;
        const Label* heading;
        const char* caption;
    } cases[] = {
        {15, window->Label41, "Наполнение в долях d"},
        {120, window->Label41, "Наполнение в долях b"},
        {120, window->Label4[0], "Наполнение    в  долях  d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading->objectName().toStdString() << " on page " << c.page);
        onPage(c.page);
        const QImage shown = screen();
        expectShows(shown, c.heading, QString::fromUtf8(c.caption), classicColour(kBlack));

        // Under the first line, the second: at least half as many inked
        // pixels as the words after the first one take when drawn.
        const QRect box = boxIn(window.get(), c.heading);
        // The first line ends one line spacing of the label's font below the top edge, because
        // textAsDrawn draws from that edge.
        const int firstLine = QFontMetrics(c.heading->font()).lineSpacing();
        // Only the label's own pixels below the first line count; rules or fields lying over the
        // label are left out.
        const QRegion underFirstLine =
            ownPixels(window.get(), c.heading) & QRect(0, firstLine, box.width(), box.height() - firstLine);
        const QImage blank = textAsDrawn(c.heading, QString(), classicColour(kBlack));
        const QImage drawn = textAsDrawn(c.heading, QString::fromUtf8(c.caption), classicColour(kBlack));
        // This is the ink the full caption adds below the first line when drawn: the pixels that
        // differ clearly from the label's bare ground.
        const int secondLineInk = clearlyDifferentPixels(drawn, blank, underFirstLine);
        EXPECT_GT(secondLineInk, 0);
        // The screen must show at least half that ink there. For example, 120 drawn pixels need at
        // least 60 on the screen. This allows a second line that is clipped or smoothed
        // differently, but not one that is missing.
        EXPECT_GE(2 * clearlyDifferentPixels(shown.copy(box), blank, underFirstLine), secondLineInk);
    }
}

TEST_F(PaintedWindow, EveryTextIsReadableOnADarkDesktop)
{
    // The first pass starts the program on the dark desktop. The second starts it light and then
    // darkens the desktop with the window already shown, so the window must follow a palette
    // change while it runs. startOn resets the first pass's desktop, restoring the earlier
    // palette, before the second start.
    for (const bool darkAtStart : {true, false}) {
        SCOPED_TRACE(darkAtStart ? "dark when the program starts" : "turned dark while it runs");
        startOn(darkAtStart);
        if (!darkAtStart)
            desktop.emplace();
        window->Command5_Click();  // the grid in black
        // Every text field gets the same short number, so each field has a text whose contrast can
        // be measured.
        for (TextBox* field : window->findChildren<TextBox*>())
            field->setText(QStringLiteral("0.515"));
        window->Text1->clearFocus();  // no cursor in the way

        // These are the filling, Q and V cells of the grid, which are held to a higher contrast
        // than the other texts.
        const std::set<const QWidget*> grid = [this] {
            std::set<const QWidget*> cells(window->Label11.begin(), window->Label11.end());
            for (int k = 0; k < kSlopeColumns; ++k) {
                cells.insert(window->QCells[k].begin(), window->QCells[k].end());
                cells.insert(window->VCells[k].begin(), window->VCells[k].end());
            }
            return cells;
        }();
        // The results and the design flow are written in the design's red on
        // the design's grounds, on every desktop.
        const std::map<const QWidget*, QColor> redOnTheirOwnGround = {
            {window->Text1, designColour(kWindowBackground)},
            {window->Text10, designColour(kLight3D)},
            {window->Text11, designColour(kLight3D)},
        };
        // This counts the measured controls; a count of 300 or fewer would mean the search missed
        // most of the window's texts.
        int texts = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Controls whose text is empty or only blanks have nothing to measure.
            if (shownText(control).trimmed().isEmpty())
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            ++texts;
            const TextOnScreen text = textOnScreen(window.get(), control);
            // The ASSERT ends the whole test at the first control whose text changes no pixel when
            // it is blanked.
            ASSERT_GT(text.pixels, 0) << "the text is not painted";
            if (redOnTheirOwnGround.count(control) != 0) {
                EXPECT_EQ(text.ground, redOnTheirOwnGround.at(control));
                // A contrast below 1.2 against the design's red means the ink is that red or
                // nearly so.
                EXPECT_LT(contrast(text.ink, designColour(kRed)), 1.2) << text.ink.name().toStdString();
                continue;
            }
            // Grid cells need a ratio of at least 7 and other texts at least 4.5. textOnScreen
            // takes as ink the changed pixel that stands out most from the commonest ground.
            EXPECT_GE(text.contrastRatio(), grid.count(control) != 0 ? 7.0 : 4.5)
                << text.ink.name().toStdString() << " on " << text.ground.name().toStdString();
        }
        EXPECT_GT(texts, 300);
    }
}
