/*
 * Interpolates for the calculator. It reads the design flow q, the two rows' flows, velocities and
 * fillings and the number of decimals, checks them, then interpolates velocity and filling
 * linearly in q. When the shown page belongs to a table, it also sets TableSize and puts the
 * filling as a depth in mm into the result's tool tip.
 */
#include <cmath>
#include <initializer_list>

#include "pages/BookTables.h"
#include "platform/NumberText.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

namespace {

// Results are never rounded to fewer than two decimals.
constexpr int kMinDecimals = 2;

bool allFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

}  // namespace

// "интерполировать": the filling and the velocity for the design flow,
// interpolated linearly between the two rows of the picked pair.
void Form1::Command1_Click()
{
    const double q = readNumber(Text1->text());
    const double q1 = readNumber(Text2->text());
    const double q2 = readNumber(Text3->text());
    const double v1 = readNumber(Text4->text());
    const double v2 = readNumber(Text5->text());
    const double f1 = readNumber(Text6->text());
    const double f2 = readNumber(Text7->text());
    const double p = readNumber(Text8->text());

    // A number of decimals beyond the 32-bit range cannot be used.
    const std::optional<std::int32_t> decimals = p < kMinDecimals ? kMinDecimals : roundToInt32(p);

    // Shows the error; with blankResults set, it also blanks both results, which the zero-input
    // check leaves as they were.
    const auto refuse = [this](const QString& text, bool blankResults) {
        services_.messages->show(this, {QStringLiteral("Ошибка ввода"), text, MessageIcon::Error, MessageButtons::Ok});
        if (blankResults) {
            Text11->setText(QStringLiteral(" "));
            Text10->setText(QStringLiteral(" "));
        }
    };
    const QString outOfRange = QStringLiteral("Введенное значение q за пределами интерполирования!");

    // Zero flows or fillings are refused before q itself is checked.
    if (q1 == 0 || q2 == 0 || f1 == 0 || f2 == 0) {
        refuse(QStringLiteral("Ну и что Вы ввели?") + QChar(u'\r') + QStringLiteral("нулевые значения!"), false);
        return;
    }
    if (q == 0) {
        refuse(QStringLiteral("Ну так введите значение q!"), true);
        return;
    }
    // q must lie within [q1, q2], so a pair with q1 above q2 refuses every q.
    if (q < q1 || q > q2 || !decimals || !allFinite({q, q1, q2, v1, v2, f1, f2})) {
        refuse(outOfRange, true);
        return;
    }

    // Two equal flows leave one q to interpolate at: the first row's own.
    const double t = q2 == q1 ? 0.0 : (q - q1) / (q2 - q1);
    // E.g. q1 = 10, q2 = 20 and q = 15 give t = 0.5, so v1 = 0.8 and v2 = 1.0 give v = 0.9.
    const double v = v1 + t * (v2 - v1);
    const double f = f1 + t * (f2 - f1);

    // The page number comes from the caption. A page outside the tables gives no size, and then
    // only the two results are written.
    const std::optional<std::int32_t> page = roundToInt32(readNumber(Label26->caption()));
    const std::optional<int> size = page ? tableSizeOfPage(*page) : std::nullopt;
    // The filling times the table size in mm gives the depth; e.g. f = 0.45 on the 300 mm table is
    // 135 mm.
    const double depth = size ? f * *size : 0.0;
    if (!allFinite({v, f, depth})) {
        refuse(outOfRange, true);
        return;
    }

    Text11->setText(numberText(roundHalfEven(v, *decimals)));
    Text10->setText(numberText(roundHalfEven(f, *decimals)));
    if (!size)
        return;
    TableSize = *size;
    // The tool tip gives the depth in whole mm and in metres to three decimals, e.g. 135 mm =
    // 0.135 m.
    Text10->setToolTip(QStringLiteral("наполнение результат расчета  ") + numberText(roundHalfEven(depth, 0))
                       + QStringLiteral("мм  = ") + numberText(roundHalfEven(depth / 1000, 3)) + QStringLiteral("м"));
}
