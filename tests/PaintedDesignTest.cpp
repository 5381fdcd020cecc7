#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/DesignColours.h"
#include "tests/PaintedWindow.h"
#include "tests/Painting.h"
#include "window/Label.h"
#include "window/Line.h"
#include "window/TextBox.h"

namespace {

// A rule as the design lists it: its two end points in twips and its width
// in pixels. A rule w pixels wide covers the w pixels right of and below
// each point of its line.
struct RuleDesign {
    const char* name;
    int x1, y1, x2, y2;
    int width;
};

constexpr RuleDesign kRules[] = {
    {"Line1(0)", 120, 7800, 3360, 7800, 1},    {"Line1(1)", 120, 7080, 11280, 7080, 2},
    {"Line1(2)", 120, 960, 11280, 960, 2},     {"Line1(3)", 1200, 1200, 11280, 1200, 2},
    {"Line1(4)", 1200, 1560, 11280, 1560, 1},  {"Line1(5)", 120, 2040, 11280, 2040, 2},
    {"Line2(0)", 1200, 7200, 1200, 9000, 1},   {"Line2(1)", 2280, 7200, 2280, 9000, 1},
    {"Line2(2)", 1200, 960, 1200, 7080, 2},    {"Line2(3)", 1920, 1560, 1920, 7080, 1},
    {"Line2(4)", 2640, 1200, 2640, 7080, 2},   {"Line2(5)", 3360, 1560, 3360, 7080, 1},
    {"Line2(6)", 4080, 1200, 4080, 7080, 2},   {"Line2(7)", 4800, 1560, 4800, 7080, 1},
    {"Line2(8)", 5520, 1200, 5520, 7080, 2},   {"Line2(9)", 6240, 1560, 6240, 7080, 1},
    {"Line2(10)", 6960, 1200, 6960, 7080, 2},  {"Line2(11)", 7680, 1560, 7680, 7080, 1},
    {"Line2(12)", 8400, 1200, 8400, 7080, 2},  {"Line2(13)", 9120, 1560, 9120, 7080, 1},
    {"Line2(14)", 9840, 1200, 9840, 7080, 2},  {"Line2(15)", 10560, 1560, 10560, 7080, 1},
    {"Line2(16)", 11280, 960, 11280, 7080, 2}, {"Line2(17)", 120, 960, 120, 7080, 2},
};

// The rules' places fall on whole pixels: 15 twips make one.
constexpr int kTwipsPerPixel = 15;

QRect pixelsOf(const RuleDesign& rule)
{
    return {QPoint(rule.x1 / kTwipsPerPixel, rule.y1 / kTwipsPerPixel),
            QPoint(rule.x2 / kTwipsPerPixel + rule.width - 1, rule.y2 / kTwipsPerPixel + rule.width - 1)};
}

// Where the window's controls stand: all of them, or only those that stand
// over the rules (every control but the labels, which the rules cross).
QRegion controlBoxes(const QWidget* window, bool labels)
{
    QRegion boxes;
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (!qobject_cast<const Line*>(control) && (labels || !qobject_cast<const Label*>(control)))
            boxes += boxIn(window, control);
    return boxes;
}

// A control's colours, every one of them as it has it whatever the desktop's,
// with the design's face colour for the window and the buttons.
QPalette onTheDesignsFace(const QWidget* control)
{
    QPalette colours = control->palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));
    colours.setColor(QPalette::Window, designColour(kButtonFace));
    colours.setColor(QPalette::Button, designColour(kButtonFace));
    return colours;
}

// What the style draws for a button of the same kind and size as the given
// one, with nothing on its face, on the design's face colour.
template <typename Button>
QImage bareButton(const QWidget* like)
{
    Button button;
    button.setPalette(onTheDesignsFace(like));
    button.resize(like->size());
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the style draws for a frame of the same size and caption as the given
// one, with nothing in it, on the design's face colour.
QImage bareFrame(const QGroupBox* like)
{
    QGroupBox frame(like->title());
    frame.setPalette(onTheDesignsFace(like));
    frame.setFont(like->font());
    frame.resize(like->size());
    return frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a part of a control's box shows the same pixels as a drawing of
// the control's size; `part` is in the control's own coordinates.
::testing::AssertionResult showsAsDrawn(const QImage& shown, const QRect& box, const QImage& drawn,
                                        const QRegion& part)
{
    int differing = 0;
    for (const QRect& rect : part)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                differing += shown.pixel(box.topLeft() + QPoint(x, y)) != drawn.pixel(x, y);
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ from the style's drawing";
}

enum class Side { Left, Top, Right, Bottom };

constexpr struct {
    Side side;
    const char* name;
} kSides[] = {{Side::Left, "left"}, {Side::Top, "top"}, {Side::Right, "right"}, {Side::Bottom, "bottom"}};

// How far a line of the style's drawing stands from the grounds on either
// side of it, at the least.
constexpr int kLineContrast = 10;

// Whether the row or column `depth` pixels inside a side of a box stands out
// all along from the ground outside the box and from the box's own, the
// rounded corners left out; the left and right sides are looked at from
// `start` pixels below the box's top.
bool lineAt(const QImage& image, const QRect& box, Side side, int depth, int start, const QColor& outside,
            const QColor& inside)
{
    const int corner = 4;
    const bool vertical = side == Side::Left || side == Side::Right;
    const int across = side == Side::Left ? box.left() + depth
        : side == Side::Right             ? box.right() - depth
        : side == Side::Top               ? box.top() + depth
                                          : box.bottom() - depth;
    const int from = (vertical ? box.top() + start : box.left()) + corner;
    const int to = (vertical ? box.bottom() : box.right()) - corner;
    for (int along = from; along <= to; ++along) {
        const QRgb pixel = vertical ? image.pixel(across, along) : image.pixel(along, across);
        if (std::min(colourDistance(pixel, outside.rgb()), colourDistance(pixel, inside.rgb())) <= kLineContrast)
            return false;
    }
    return true;
}

// Whether a side of a box shows a line within its outermost two pixels.
bool showsLine(const QImage& image, const QRect& box, Side side, int start, const QColor& outside,
               const QColor& inside)
{
    return lineAt(image, box, side, 0, start, outside, inside) || lineAt(image, box, side, 1, start, outside, inside);
}

// How far below the top of a frame's box its top line runs: under the
// caption or through it, in the upper third of the box; -1 if no line runs
// there.
int topLineOf(const QImage& image, const QRect& frame, const QColor& ground)
{
    for (int depth = 0; depth < frame.height() / 3; ++depth)
        if (lineAt(image, frame, Side::Top, depth, 0, ground, ground))
            return depth;
    return -1;
}

// The text boxes with the grounds the design gives them.
struct FieldGround {
    const TextBox* field;
    std::uint32_t colour;
};

std::vector<FieldGround> fieldGrounds(const Form1& window)
{
    return {
        {window.Text1, kWindowBackground}, {window.Text2, kWindowBackground}, {window.Text3, kWindowBackground},
        {window.Text4, kWindowBackground}, {window.Text5, kWindowBackground}, {window.Text6, kWindowBackground},
        {window.Text7, kWindowBackground}, {window.Text8, kWindowBackground}, {window.Text9, kWindowBackground},
        {window.Text10, kLight3D},         {window.Text11, kLight3D},
    };
}

// The push buttons and the picture buttons.
std::vector<const QAbstractButton*> buttonsOf(const Form1& window)
{
    return {window.Command1, window.Command4, window.Command5, window.Command2,
            window.Command3, window.Command6, window.Command7, window.Command8};
}

}  // namespace

TEST_F(PaintedWindow, EveryRuleStandsWhereTheDesignPutsItInTheWindowTextColour)
{
    const QColor ink = designColour(kWindowText);
    const QColor ground = designColour(kButtonFace);
    // The grid must not vanish into the window's own grey.
    EXPECT_GE(contrast(ink, ground), 7.0);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "a channel page on a dark desktop" : "a pipe page");
        startOn(dark);
        onPage(dark ? 120 : 15);
        const QImage shown = screen();

        QRegion ruled;
        for (const RuleDesign& rule : kRules)
            ruled += pixelsOf(rule);
        const QRegion controls = controlBoxes(window.get(), true);
        const QRegion overRules = controlBoxes(window.get(), false);
        for (const RuleDesign& rule : kRules) {
            SCOPED_TRACE(rule.name);
            const QRect drawn = pixelsOf(rule);
            EXPECT_TRUE(allPixelsAre(shown, QRegion(drawn) - overRules, ink));
            // Around it, wherever no other rule and no control stands: the
            // window's ground, so the rule is no wider and no longer.
            const QRegion around = QRegion(drawn.adjusted(-1, -1, 1, 1)) - ruled - controls;
            EXPECT_FALSE(around.isEmpty());
            EXPECT_TRUE(allPixelsAre(shown, around, ground));
        }
    }
}

TEST_F(PaintedWindow, EveryGroundIsTheDesignsColour)
{
    const QColor face = designColour(kButtonFace);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark desktop" : "light desktop");
        startOn(dark);
        const QImage shown = screen();

        // The window, wherever no control and no rule stands.
        QRegion bareWindow(window->rect());
        for (const QWidget* control : window->findChildren<QWidget*>())
            bareWindow -= boxIn(window.get(), control);
        EXPECT_TRUE(allPixelsAre(shown, bareWindow, face));

        for (const auto& c : fieldGrounds(*window)) {
            SCOPED_TRACE(c.field->objectName().toStdString());
            EXPECT_EQ(commonestColour(shown, boxIn(window.get(), c.field)), designColour(c.colour));
        }

        // The frames, as the style draws them on the face colour: a frame's
        // inside may be tinted, and what stands in a frame stands on that.
        std::map<const QWidget*, QColor> frameGrounds;
        for (const QGroupBox* frame : {window->Frame1, window->Frame2}) {
            SCOPED_TRACE(frame->objectName().toStdString());
            const QImage drawn = bareFrame(frame);
            QRegion empty(frame->rect());
            for (const QWidget* inside : frame->findChildren<QWidget*>())
                empty -= inside->geometry();
            EXPECT_TRUE(showsAsDrawn(shown, boxIn(window.get(), frame), drawn, empty));
            frameGrounds[frame] = commonestColour(drawn, drawn.rect());
        }
        const auto groundUnder = [&](const QWidget* control) {
            return frameGrounds.count(control->parentWidget()) != 0 ? frameGrounds.at(control->parentWidget()) : face;
        };

        // The labels show the ground they stand on, but for the size
        // caption on its own light yellow; so do the option buttons.
        for (const Label* label : window->findChildren<Label*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QColor ground = label == window->Label29 ? designColour(kLightYellow) : groundUnder(label);
            EXPECT_EQ(commonestColour(shown, boxIn(window.get(), label)), ground);
        }
        for (const QWidget* option : {window->Option1, window->Option2}) {
            SCOPED_TRACE(option->objectName().toStdString());
            EXPECT_EQ(commonestColour(shown, boxIn(window.get(), option)), groundUnder(option));
        }

        // A button's face is shaded by the style: beside what is drawn on
        // it, it shows what the style draws for a bare button of its kind
        // and size.
        for (const QAbstractButton* button : buttonsOf(*window)) {
            SCOPED_TRACE(button->objectName().toStdString());
            const QImage drawn = qobject_cast<const QToolButton*>(button) ? bareButton<QToolButton>(button)
                                                                          : bareButton<QPushButton>(button);
            const int margin = 4;
            const QRegion besideDrawing = QRegion(2, margin, 2, button->height() - 2 * margin) +
                                          QRegion(button->width() - 4, margin, 2, button->height() - 2 * margin);
            EXPECT_TRUE(showsAsDrawn(shown, boxIn(window.get(), button), drawn, besideDrawing));
        }
    }
}

TEST_F(PaintedWindow, TheFramesAndTheBordersOfFieldsAndButtonsAreDrawnOnTheirBoxes)
{
    const QColor face = designColour(kButtonFace);
    const QImage shown = screen();
    const QWidget* frames[] = {window->Frame1, window->Frame2};
    for (const QWidget* frame : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        const QRect box = boxIn(window.get(), frame);
        const int top = topLineOf(shown, box, face);
        EXPECT_GE(top, 0) << "no line on the top side";
        for (const auto& side : kSides) {
            if (side.side != Side::Top) {
                EXPECT_TRUE(showsLine(shown, box, side.side, std::max(top, 0), face, face))
                    << "no line on the " << side.name << " side";
            }
        }
    }
    // A field's border stands out from the window and from the field's
    // own ground; the result fields' borders are the style's choice. A
    // button's border stands out from the face it is shaded from.
    for (const auto& c : fieldGrounds(*window)) {
        if (c.field == window->Text10 || c.field == window->Text11)
            continue;
        SCOPED_TRACE(c.field->objectName().toStdString());
        for (const auto& side : kSides)
            EXPECT_TRUE(showsLine(shown, boxIn(window.get(), c.field), side.side, 0, face, designColour(c.colour)))
                << "no line on the " << side.name << " side";
    }
    for (const QAbstractButton* button : buttonsOf(*window)) {
        SCOPED_TRACE(button->objectName().toStdString());
        for (const auto& side : kSides)
            EXPECT_TRUE(showsLine(shown, boxIn(window.get(), button), side.side, 0, face, face))
                << "no line on the " << side.name << " side";
    }
}

TEST_F(PaintedWindow, OnlyTheSelectedOptionShowsItsMark)
{
    // The dark pixels of an option button's round indicator.
    const auto mark = [this](const QImage& shown, QRadioButton* option) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect indicator = option->style()
                                    ->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option)
                                    .translated(option->mapTo(window.get(), QPoint(0, 0)));
        int dark = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                dark += qGray(shown.pixel(x, y)) < 96;
        return dark;
    };
    QImage shown = screen();
    EXPECT_GT(mark(shown, window->Option1), mark(shown, window->Option2) + 3);

    QTest::mouseClick(window->Option2, Qt::LeftButton);
    shown = screen();
    EXPECT_GT(mark(shown, window->Option2), mark(shown, window->Option1) + 3);
}
