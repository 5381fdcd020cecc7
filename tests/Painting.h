#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ControlText.h"
#include "window/Label.h"

// The box of a control in its window's pixels.
inline QRect boxIn(const QWidget* window, const QWidget* control)
{
    return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

// What the screen shows of a window, or of a part of it, now: its pixels as
// they were painted there once every pending repaint has run. A control
// that is not repainted after a change still shows its old pixels here.
inline QImage screenOf(QWidget* window, const QRect& part = QRect())
{
    QApplication::processEvents();
    const QRect area = part.isNull() ? window->rect() : part;
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A text as a label of the window shows it: in the label's font and box,
// from the top edge, wrapped at blanks, in the given colour on the label's
// ground.
inline QImage textAsDrawn(const Label* label, const QString& text, const QColor& ink)
{
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(ink);
    painter.drawText(image.rect(), int(label->alignment() | Qt::AlignTop | Qt::TextWordWrap), text);
    return image;
}

// How far apart two colours are: the largest difference in one channel.
inline int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How many pixels of two drawings of one size differ clearly: by more than
// a quarter of the range in some channel, so that a slightly different
// smoothing of the glyphs' edges does not count. Pixels outside `compared`
// are left out.
inline int clearlyDifferentPixels(const QImage& a, const QImage& b, const QRegion& compared)
{
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += colourDistance(a.pixel(x, y), b.pixel(x, y)) > 64 && compared.contains(QPoint(x, y));
    return count;
}

// The colour counted most often.
inline QColor commonest(const std::map<QRgb, int>& counts)
{
    if (counts.empty())
        return {};
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The colour that most pixels of a part of an image have.
inline QColor commonestColour(const QImage& image, const QRegion& part)
{
    std::map<QRgb, int> counts;
    for (const QRect& rect : part)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[image.pixel(x, y)];
    return commonest(counts);
}

// Whether every pixel of a part of an image has the given colour; the
// failure counts those that have not and names the first of them.
inline ::testing::AssertionResult allPixelsAre(const QImage& image, const QRegion& part, const QColor& colour)
{
    int wrong = 0;
    int all = 0;
    QPoint first;
    QRgb firstColour = 0;
    for (const QRect& rect : part) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                ++all;
                const QRgb pixel = image.pixel(x, y);
                if (pixel == colour.rgb())
                    continue;
                if (wrong++ == 0) {
                    first = QPoint(x, y);
                    firstColour = pixel;
                }
            }
        }
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " of " << all << " pixels are not " << colour.name().toStdString()
                                         << ", the first at (" << first.x() << ", " << first.y() << ") "
                                         << QColor(firstColour).name().toStdString();
}

// The smallest rectangle around the pixels of a part of an image that pass
// a test; empty when none does.
template <typename PixelTest>
QRect boxOfPixels(const QImage& image, const QRect& part, PixelTest passes)
{
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (passes(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The part of a label's box that the label itself paints, in its own
// coordinates: the rules and fields that stand over the box are left out.
inline QRegion ownPixels(const QWidget* window, const Label* label)
{
    const QRect box = boxIn(window, label);
    QRegion own(label->rect());
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        if (!qobject_cast<const Label*>(other) && !other->isAncestorOf(label))
            own -= boxIn(window, other).intersected(box).translated(-box.topLeft());
    }
    return own;
}

// Whether the screen shows a label with the given text in the given colour,
// compared with the text drawn as the label draws it.
inline ::testing::AssertionResult showsText(const QImage& screen, const QWidget* window, const Label* label,
                                            const QString& text, const QColor& ink)
{
    const int wrong = clearlyDifferentPixels(screen.copy(boxIn(window, label)), textAsDrawn(label, text, ink),
                                             ownPixels(window, label));
    if (wrong <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << label->objectName().toStdString() << " does not show \""
                                         << text.toStdString() << "\" in " << ink.name().toStdString() << ": "
                                         << wrong << " pixels differ";
}

// The contrast of two colours as the web's accessibility guidelines
// reckon it, from 1 (the same) to 21 (black on white).
inline double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control's text on the screen: the pixels that change when the text is
// blanked, the colour most of them have then (the text's ground) and, of
// their colours with the text, the one that stands out most from it.
struct TextOnScreen {
    int pixels = 0;
    QColor ground;
    QColor ink;

    double contrastRatio() const { return pixels == 0 ? 1.0 : contrast(ink, ground); }
};

inline TextOnScreen textOnScreen(QWidget* window, QWidget* control)
{
    const QRect box = boxIn(window, control);
    const QString text = shownText(control);
    const QImage with = screenOf(window, box);
    setShownText(control, QStringLiteral(" "));
    const QImage without = screenOf(window, box);
    setShownText(control, text);

    std::vector<QPoint> changed;
    std::map<QRgb, int> grounds;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                changed.emplace_back(x, y);
                ++grounds[without.pixel(x, y)];
            }
        }
    }
    TextOnScreen shown;
    shown.pixels = int(changed.size());
    if (changed.empty())
        return shown;
    shown.ground = commonest(grounds);
    shown.ink = shown.ground;
    for (const QPoint& pixel : changed)
        if (contrast(with.pixelColor(pixel), shown.ground) > contrast(shown.ink, shown.ground))
            shown.ink = with.pixelColor(pixel);
    return shown;
}

// A desktop with a dark colour scheme: light text on dark grounds.
class DarkDesktop {
public:
    DarkDesktop()
    {
        const QColor ground(35, 35, 35);
        const QColor face(53, 53, 53);
        const QColor light(230, 230, 230);
        QApplication::setPalette(QPalette(light, face, face.lighter(), ground, face, light, Qt::white, ground, ground));
    }
    ~DarkDesktop() { QApplication::setPalette(previous_); }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette previous_ = QApplication::palette();
};
