#include <QToolButton>

#include "tests/PaintedWindow.h"
#include "tests/Painting.h"

// The pictures of the picture buttons as the screen shows them, each known by
// the colours and places of a few of its pixels as the design describes it.

namespace {

constexpr int kPictureSize = 32;

// Colours as the eye names them.
bool isLightBlue(QRgb pixel)
{
    const QColor colour(pixel);
    return colour.hsvHue() >= 190 && colour.hsvHue() <= 230 && colour.hsvSaturation() >= 40 && colour.value() >= 230;
}

bool isGreen(QRgb pixel)
{
    const QColor colour(pixel);
    return colour.hsvHue() >= 90 && colour.hsvHue() <= 150 && colour.hsvSaturation() >= 150 && colour.value() >= 100;
}

bool isRed(QRgb pixel)
{
    const QColor colour(pixel);
    return (colour.hsvHue() <= 10 || colour.hsvHue() >= 350) && colour.hsvSaturation() >= 200 && colour.value() >= 100;
}

bool isGrey(QRgb pixel)
{
    const QColor colour(pixel);
    return colour.hsvSaturation() <= 25 && colour.value() >= 40 && colour.value() <= 215;
}

// The printer bitmap's light grey ground.
bool isPrinterGround(QRgb pixel)
{
    return pixel == qRgb(198, 198, 198);
}

bool isBlack(QRgb pixel)
{
    return pixel == qRgb(0, 0, 0);
}

bool isWhite(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

template <typename PixelTest>
int countPixels(const QImage& image, const QRect& part, PixelTest passes)
{
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            count += passes(image.pixel(x, y));
    return count;
}

// The quarters and halves of a picture's square.
QRect upperHalf(const QRect& square)
{
    return {square.left(), square.top(), square.width(), square.height() / 2};
}

QRect lowerHalf(const QRect& square)
{
    return {square.left(), square.top() + square.height() / 2, square.width(), square.height() - square.height() / 2};
}

QRect lowerRightQuarter(const QRect& square)
{
    const QRect lower = lowerHalf(square);
    return {lower.left() + lower.width() / 2, lower.top(), lower.width() - lower.width() / 2, lower.height()};
}

// Whether a part of a button lies inside the picture's square centred
// across the button (and, for a button without a caption, down it as well);
// where the button's size leaves an odd pixel, on either side of it.
::testing::AssertionResult insideCentredSquare(const QRect& part, const QRect& button, bool alsoDown)
{
    const auto fits = [](int from, int to, int start, int length) {
        const int spare = length - kPictureSize;
        return from >= start + spare / 2 && to < start + (spare + 1) / 2 + kPictureSize;
    };
    const bool across = fits(part.left(), part.right(), button.left(), button.width());
    const bool down = !alsoDown || fits(part.top(), part.bottom(), button.top(), button.height());
    if (!part.isEmpty() && across && down)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the picture stands at " << part.x() << ", " << part.y() << ", "
                                         << part.width() << " by " << part.height() << " in the button at "
                                         << button.x() << ", " << button.y() << ", " << button.width() << " by "
                                         << button.height();
}

}  // namespace

TEST_F(PaintedWindow, ThePrintButtonShowsThePrinterOnItsLightGreyGround)
{
    const QImage shown = screen();
    const QRect button = boxIn(window.get(), window->Command8);
    // The bitmap has no transparency: its ground fills the whole square.
    const QRect square = boxOfPixels(shown, button, isPrinterGround);
    EXPECT_EQ(square.size(), QSize(kPictureSize, kPictureSize));
    EXPECT_TRUE(insideCentredSquare(square, button, true));
    for (const QPoint corner : {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()})
        EXPECT_TRUE(isPrinterGround(shown.pixel(corner)));

    // A sheet of light-blue paper stands out of its top, a small green light
    // at its front right, and the printer itself is grey.
    EXPECT_GE(countPixels(shown, upperHalf(square), isLightBlue), 40);
    EXPECT_EQ(countPixels(shown, lowerHalf(square), isLightBlue), 0);
    EXPECT_GE(countPixels(shown, lowerRightQuarter(square), isGreen), 2);
    const auto isPrinterGrey = [](QRgb pixel) { return isGrey(pixel) && !isPrinterGround(pixel); };
    EXPECT_GE(countPixels(shown, lowerHalf(square), isPrinterGrey), 150);
}

TEST_F(PaintedWindow, TheHelpAndAboutButtonsShowTheirDiscsWithARimAndAWhiteSign)
{
    const struct {
        const QToolButton* button;
        QRgb disc;
    } cases[] = {
        {window->Command6, qRgb(0, 128, 0)},  // green, with a white question mark
        {window->Command7, qRgb(0, 0, 128)},  // dark blue, with a white letter i
    };
    const QImage shown = screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        const QRect button = boxIn(window.get(), c.button);
        const QRect square = boxOfPixels(shown, button, isBlack);
        EXPECT_TRUE(insideCentredSquare(square, button, true));

        const QRect disc = boxOfPixels(shown, square, [&c](QRgb pixel) { return pixel == c.disc; });
        ASSERT_FALSE(disc.isEmpty()) << "no disc in its colour";
        EXPECT_GE(countPixels(shown, disc, [&c](QRgb pixel) { return pixel == c.disc; }), 300);
        EXPECT_LE((disc.center() - square.center()).manhattanLength(), 2);
        // A black rim round the disc, on each of its four sides.
        const QPoint middle = disc.center();
        for (const QPoint outside : {QPoint(disc.left() - 1, middle.y()), QPoint(disc.right() + 1, middle.y()),
                                     QPoint(middle.x(), disc.top() - 1), QPoint(middle.x(), disc.bottom() + 1)})
            EXPECT_TRUE(isBlack(shown.pixel(outside))) << outside.x() << ", " << outside.y();
        // The white sign in the middle of the disc.
        const QRect middleOfDisc = disc.adjusted(disc.width() / 4, disc.height() / 4, -disc.width() / 4,
                                                 -disc.height() / 4);
        EXPECT_GE(countPixels(shown, middleOfDisc, isWhite), 25);
        // Outside the round picture the button's face shows through, as it
        // does in the same row beside the picture.
        for (const QPoint corner : {square.topLeft(), square.bottomLeft()})
            EXPECT_EQ(shown.pixel(corner), shown.pixel(corner - QPoint(1, 0)));
        for (const QPoint corner : {square.topRight(), square.bottomRight()})
            EXPECT_EQ(shown.pixel(corner), shown.pixel(corner + QPoint(1, 0)));
    }
}

TEST_F(PaintedWindow, ThePageButtonsShowTheOpenBookOverTheirCaptions)
{
    const QImage shown = screen();
    QImage pictures[2];
    for (const QToolButton* page : {window->Command2, window->Command3}) {
        SCOPED_TRACE(page->objectName().toStdString());
        const QRect button = boxIn(window.get(), page);
        // The book: drawn in black, its white pages with red marks.
        const QRect book = boxOfPixels(shown, button, [](QRgb pixel) {
            return isBlack(pixel) || isWhite(pixel) || isRed(pixel);
        });
        EXPECT_TRUE(insideCentredSquare(book, button, false));
        EXPECT_LE(book.height(), kPictureSize);
        EXPECT_GE(countPixels(shown, book, isBlack), 100);
        EXPECT_GE(countPixels(shown, book, isWhite), 200);

        // The pages are dotted with grey points, each one on white.
        int points = 0;
        for (int y = book.top() + 1; y < book.bottom(); ++y)
            for (int x = book.left() + 1; x < book.right(); ++x)
                points += isGrey(shown.pixel(x, y)) && isWhite(shown.pixel(x - 1, y)) && isWhite(shown.pixel(x + 1, y));
        EXPECT_GE(points, 20);

        // A red mark at the outer edge of each page, and the hand's red
        // cuff at the lower right.
        const QRect upper = upperHalf(book);
        const int edge = book.width() / 6;
        EXPECT_GE(countPixels(shown, QRect(upper.left(), upper.top(), edge, upper.height()), isRed), 2);
        EXPECT_GE(countPixels(shown, QRect(upper.right() - 2 * edge, upper.top(), 2 * edge, upper.height()), isRed),
                  2);
        EXPECT_GE(countPixels(shown, lowerRightQuarter(book), isRed), 4);

        // The caption under the picture.
        const QRect underBook(button.left(), book.bottom() + 1, button.width(), button.bottom() - book.bottom());
        EXPECT_GE(countPixels(shown, underBook, [](QRgb pixel) { return qGray(pixel) < 128; }), 5);

        pictures[page == window->Command3] = shown.copy(book);
    }
    // One and the same picture on both.
    EXPECT_EQ(pictures[0], pictures[1]);
}
