/*
 * Builds the top band and the table grid. This covers the title lines and captions, the slope
 * headings and the q and v heads above the columns, and one filling label per row with a q and a v
 * cell for each slope column. It also draws the horizontal and vertical rules. Line1 takes its
 * coordinates from the fixed table kLine1 and Line2 from line2Design. Every position is in twips
 * and is converted by pixels().
 */
#include <QString>

#include "window/Design.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/Line.h"

namespace {

// Gives a control array item its design name: ("Label3", 2) gives "Label3(2)".
QString itemName(const QString& array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

struct RuleDesign {
    int x1, y1, x2, y2, width;
};

// Line1: the horizontal rules; Line2: the vertical ones.
constexpr RuleDesign kLine1[] = {
    {120, 7800, 3360, 7800, 1},  {120, 7080, 11280, 7080, 2}, {120, 960, 11280, 960, 2},
    {1200, 1200, 11280, 1200, 2}, {1200, 1560, 11280, 1560, 1}, {120, 2040, 11280, 2040, 2},
};

RuleDesign line2Design(int item)
{
    switch (item) {
    case 0:
        return {1200, 7200, 1200, 9000, 1};
    case 1:
        return {2280, 7200, 2280, 9000, 1};
    case 16:
        return {11280, 960, 11280, 7080, 2};
    case 17:
        return {120, 960, 120, 7080, 2};
    default: {
        // The rules of the slope columns: thick between columns, thin
        // between the q and v halves of a column.
        const int x = 1200 + 720 * (item - 2);
        const bool between = item % 2 == 0;
        return {x, item == 2 ? 960 : (between ? 1200 : 1560), x, 7080, between ? 2 : 1};
    }
    }
}

Line* addLine(QWidget* parent, const QString& name, const RuleDesign& rule)
{
    // Both end points are converted from twips, and the width, 1 or 2, is passed unchanged.
    return new Line(name, QPoint(pixels(rule.x1), pixels(rule.y1)), QPoint(pixels(rule.x2), pixels(rule.y2)),
                    rule.width, parent);
}

// The left edges, in twips, of the slope headings, indexed like the slope columns.
constexpr int kSlopeHeadingLeft[kSlopeColumns] = {1800, 3240, 4560, 6000, 7440, 8880, 10320};

}  // namespace

void Form1::buildTopBandAndGrid()
{
    Label3[0] = addLabel(this, itemName("Label3", 0), twipsRect(2520, 120, 5895, 255),
                         QStringLiteral("Таблицы для гидравлического расчета канализационных сетей и дюкеров"),
                         Qt::AlignLeft, kTitleFontPixels);
    Label3[1] = addLabel(this, itemName("Label3", 1), twipsRect(360, 360, 10215, 255),
                         QStringLiteral("Расходы жидкости, протекающей в единицу времени (q в л/сек), и скорости "
                                        "движения жидкости (v в м/сек) для различных значений"),
                         Qt::AlignLeft, kTitleFontPixels);
    Label14 = addLabel(this, "Label14", twipsRect(10680, 360, 255, 255), QString());
    Label16 = addLabel(this, "Label16", twipsRect(3720, 600, 4575, 220), "Label16", Qt::AlignHCenter);
    Label29 = addLabel(this, "Label29", twipsRect(120, 600, 1335, 340), "Label29", Qt::AlignHCenter,
                       kLargeFontPixels);
    // The diameter caption gets fixed colours, black on pale yellow, whatever the palette.
    Label29->setBackColor(QColor(255, 255, 192));
    Label29->setForeColor(Qt::black);
    Label29->setToolTip(QStringLiteral("диаметр трубы"));
    Label28 = addLabel(this, "Label28", twipsRect(9600, 720, 1575, 225), QStringLiteral("Таблица1"),
                       Qt::AlignRight);

    Label41 = addLabel(this, "Label41", twipsRect(240, 1320, 975, 405),
                       QStringLiteral("Наполнение    в  долях  d"));
    Label3[2] = addLabel(this, itemName("Label3", 2), twipsRect(5520, 970, 1845, 195),
                         QStringLiteral("уклоны в тысячных"));
    for (int k = 0; k < kSlopeColumns; ++k) {
        Label10[k] = addLabel(this, itemName("Label10", k),
                              twipsRect(kSlopeHeadingLeft[k], 1275, 360, k == 0 ? 210 : 255), "Label10");
        Label10[k]->setToolTip(QStringLiteral("значение уклона (раздели на 1000)"));
    }
    // Label5[0] belongs to the lower panel and is made in buildPanels, so this loop starts at 1.
    // Odd items are q and even items v, spaced 720 twips apart: j = 1 sits at 1440 and j = 2 at
    // 2160.
    for (int j = 1; j < int(Label5.size()); ++j)
        Label5[j] = addLabel(this, itemName("Label5", j), twipsRect(720 + 720 * j, 1680, 255, 255),
                             j % 2 == 1 ? "q" : "v", Qt::AlignLeft, kMediumFontPixels);

    QString qArrays[kSlopeColumns];
    QString vArrays[kSlopeColumns];
    for (int k = 0; k < kSlopeColumns; ++k) {
        // Column k's q cells take the array name Label(12+2k) and its v cells Label(13+2k), so
        // column 0 uses Label12 and Label13.
        qArrays[k] = QStringLiteral("Label") + QString::number(12 + 2 * k);
        vArrays[k] = QStringLiteral("Label") + QString::number(13 + 2 * k);
    }
    for (int r = 0; r < kFillingRows; ++r) {
        // Rows are 240 twips apart starting at 2160. Each column is 1440 twips wide, with its q
        // cell at 1320 + 1440k and its v cell 720 twips further right.
        const int top = 2160 + 240 * r;
        Label11[r] = addLabel(this, itemName("Label11", r), twipsRect(360, top, 735, 255), "Label11",
                              Qt::AlignHCenter);
        for (int k = 0; k < kSlopeColumns; ++k) {
            QCells[k][r] = addLabel(this, qArrays[k] + QString::number(r), twipsRect(1320 + 1440 * k, top, 495, 255),
                                    qArrays[k]);
            VCells[k][r] = addLabel(this, itemName(vArrays[k], r), twipsRect(2040 + 1440 * k, top, 495, 255),
                                    vArrays[k]);
        }
    }

    // Line1 items follow the order of kLine1, and Line2 items take their coordinates from
    // line2Design by index.
    for (int i = 0; i < int(Line1.size()); ++i)
        Line1[i] = addLine(this, itemName("Line1", i), kLine1[i]);
    for (int i = 0; i < int(Line2.size()); ++i)
        Line2[i] = addLine(this, itemName("Line2", i), line2Design(i));
}
