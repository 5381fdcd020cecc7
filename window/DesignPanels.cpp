/*
 * Builds the window's lower band: the interpolation fields with their headings, the search frame
 * with its diameter field and two section options, the page frame with its turning buttons, and
 * the print, help and about buttons. Small helpers create each kind of control with its object
 * name, pixel geometry and tool tip. buildPanels then names the fields for screen readers from the
 * headings, chains the tab order and puts focus in Text1. The naming must follow the addLabel and
 * addTextBox calls, because it reads the captions and tool tips they set.
 */
#include <QGroupBox>
#include <QPushButton>

#include "window/Buttons.h"
#include "window/Design.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/Pictures.h"
#include "window/TextBox.h"

namespace {

// The tool tip is set here because nameForScreenReaders later builds the field's accessible name
// from it.
TextBox* addTextBox(QWidget* parent, const QString& name, QRect geometry, const QString& toolTip)
{
    auto* box = new TextBox(name, parent);
    box->setGeometry(geometry);
    box->setToolTip(toolTip);
    return box;
}

// Sets the text colour. For any role but Base, it copies that role's colour from the same palette
// into Base, so a box given Midlight takes that shade as its background. Passing Base leaves the
// background as it was.
void setTextColours(TextBox* box, const QColor& text, QPalette::ColorRole background)
{
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, text);
    if (background != QPalette::Base)
        colours.setColor(QPalette::Base, colours.color(background));
    box->setPalette(colours);
}

QPushButton* addButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                       const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    return button;
}

QToolButton* addPictureButton(QWidget* parent, const QString& name, QRect geometry, const QIcon& picture,
                              const QString& caption, const QString& toolTip)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(picture);
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    // An empty caption shows the 32-pixel icon alone, and any other caption, such as "<<" or ">>",
    // sits under the icon.
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setToolTip(toolTip);
    // A screen reader names a picture button by its tool tip: the picture
    // says nothing to it, and "<<" or ">>" little.
    button->setAccessibleName(toolTip);
    return button;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

QRadioButton* addOption(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
{
    // An OptionButton, not a plain QRadioButton, so that assistive technology reaches it through
    // ButtonAccessible; callers still receive it as a QRadioButton.
    auto* option = new OptionButton(caption, parent);
    option->setObjectName(name);
    option->setGeometry(geometry);
    return option;
}

// A screen reader names a field by the label that heads or leads it and by
// the field's tool tip; where two fields share a tool tip, the mark of
// their row tells them apart.
void nameForScreenReaders(TextBox* box, const Label* heading, const QString& rowMark = QString())
{
    // simplified() collapses the runs of spaces in a heading before ": " and the tool tip are
    // added. For example, Label7 with Text8 gives "Результаты округлять до: точность расчета".
    QString name = heading->caption().simplified() + QStringLiteral(": ") + box->toolTip();
    if (!rowMark.isEmpty())
        name += u' ' + rowMark;
    box->setAccessibleName(name);
}

}  // namespace

void Form1::buildPanels()
{
    // The two filling fields share one tool tip, and so do the two velocity fields, so their
    // screen-reader names need the row marks below to differ.
    const QString fillingToolTip = QStringLiteral("наполнение трубы табличное значение");
    const QString velocityToolTip = QStringLiteral("скорость движения стоков (табличное значение)");
    // The rows of the picked pair, as the tool tips of their flows mark them.
    const QString firstRow = QStringLiteral("(меньше расчетного)");
    const QString secondRow = QStringLiteral("(больше расчетного)");

    // Geometry is given in twips, and twipsRect turns it into pixels. For example, a left edge of
    // 120 twips becomes (120+7)/15 = 8 pixels, and a width of 975 becomes 65.
    Label4[0] = addLabel(this, "Label4(0)", twipsRect(120, 7320, 975, 405),
                         QStringLiteral("Наполнение    в  долях  d"));
    Label5[0] = addLabel(this, "Label5(0)", twipsRect(1680, 7320, 255, 375), "q", Qt::AlignLeft, kLargeFontPixels);
    Label6 = addLabel(this, "Label6", twipsRect(2640, 7320, 255, 375), "v", Qt::AlignLeft, kLargeFontPixels);
    Label12 = addLabel(this, "Label12", twipsRect(3360, 7440, 2055, 255), QStringLiteral("интерполяция по расходу"));
    // The top row (Text6, Text2, Text4) and the bottom row (Text7, Text3, Text5) hold the two
    // table values around the input. The middle row holds the result filling in Text10, the input
    // flow in Text1 and the result velocity in Text11.
    Text6 = addTextBox(this, "Text6", twipsRect(240, 7920, 855, 285), fillingToolTip);
    Text2 = addTextBox(this, "Text2", twipsRect(1320, 7920, 855, 285),
                       QStringLiteral("значение расхода из таблицы ") + firstRow);
    Text4 = addTextBox(this, "Text4", twipsRect(2400, 7920, 855, 285), velocityToolTip);
    Text10 = addTextBox(this, "Text10", twipsRect(240, 8280, 855, 285),
                        QStringLiteral("результат расчета наполнение в долях d"));
    // The result fields show red text on the Midlight shade, while the input field Text1 keeps the
    // Base background with red text.
    setTextColours(Text10, Qt::red, QPalette::Midlight);
    Text1 = addTextBox(this, "Text1", twipsRect(1320, 8280, 855, 285),
                       QStringLiteral("сюда вводим значение расчетного расхода"));
    setTextColours(Text1, Qt::red, QPalette::Base);
    Text11 = addTextBox(this, "Text11", twipsRect(2400, 8280, 855, 285), QStringLiteral("результат расчета v, м/сек"));
    setTextColours(Text11, Qt::red, QPalette::Midlight);
    Text7 = addTextBox(this, "Text7", twipsRect(240, 8640, 855, 285), fillingToolTip);
    Text3 = addTextBox(this, "Text3", twipsRect(1320, 8640, 855, 285),
                       QStringLiteral("значение расхода из таблицы ") + secondRow);
    Text5 = addTextBox(this, "Text5", twipsRect(2400, 8640, 855, 285), velocityToolTip);
    Command1 = addButton(this, "Command1", twipsRect(3480, 7800, 1695, 495), QStringLiteral("интерполировать"),
                         QStringLiteral("расчет"));
    Command5 = addButton(this, "Command5", twipsRect(3480, 8400, 1695, 495), QStringLiteral("очистить"),
                         QStringLiteral("сброс введенных значений"));
    Label7 = addLabel(this, "Label7", twipsRect(120, 9000, 2055, 255), QStringLiteral("Результаты округлять до"));
    Text8 = addTextBox(this, "Text8", twipsRect(2160, 9000, 255, 285), QStringLiteral("точность расчета"));
    // Rounding starts at three digits after the decimal point.
    Text8->setText("3");
    Label8 = addLabel(this, "Label8", twipsRect(2400, 9000, 615, 255), QStringLiteral("знаков"));
    Label9 = addLabel(this, "Label9", twipsRect(3000, 9000, 1185, 255), QStringLiteral("после запятой"));
    // Row marks go only to fields whose tool tips repeat. Text2 and Text3 already carry the row in
    // their tool tips, so they need none.
    nameForScreenReaders(Text6, Label4[0], firstRow);
    nameForScreenReaders(Text2, Label5[0]);
    nameForScreenReaders(Text4, Label6, firstRow);
    nameForScreenReaders(Text10, Label4[0]);
    nameForScreenReaders(Text1, Label5[0]);
    nameForScreenReaders(Text11, Label6);
    nameForScreenReaders(Text7, Label4[0], secondRow);
    nameForScreenReaders(Text3, Label5[0]);
    nameForScreenReaders(Text5, Label6, secondRow);
    nameForScreenReaders(Text8, Label7);

    // Children of Frame2 are placed relative to the frame, so their twips are measured from its
    // corner and not from the window's.
    Frame2 = addFrame(this, "Frame2", twipsRect(5640, 7200, 3495, 2055), QStringLiteral("поиск таблицы по диаметру, мм"));
    Label27 = addLabel(Frame2, "Label27", twipsRect(840, 525, 255, 255), "d=", Qt::AlignLeft,
                       kSearchLetterFontPixels);
    Text9 = addTextBox(Frame2, "Text9", twipsRect(1080, 480, 615, 360),
                       QStringLiteral("сюда вводим диаметр в мм и жмем на кнопку поиск"));
    // Text9 is the only field given the medium font.
    Text9->setFont(designFont(kMediumFontPixels));
    // The search button has no tool tip, so a screen reader names it by its caption.
    Command4 = addButton(Frame2, "Command4", twipsRect(1800, 480, 855, 375), QStringLiteral("поиск"), QString());
    Option1 = addOption(Frame2, "Option1", twipsRect(240, 1200, 2895, 255),
                        QStringLiteral("трубопроводы круглого сечения"));
    // Round pipes are chosen at start. Option1 and Option2 share the parent Frame2, so as radio
    // buttons they exclude each other.
    Option1->setChecked(true);
    Option2 = addOption(Frame2, "Option2", twipsRect(240, 1560, 2295, 255), QStringLiteral("прямоугольные каналы"));

    Frame1 = addFrame(this, "Frame1", twipsRect(9240, 7200, 2055, 1335), QStringLiteral("страница"));
    // The two page buttons share one picture, decoded once.
    const QIcon pageTurning = pageTurningPicture();
    Command2 = addPictureButton(Frame1, "Command2", twipsRect(120, 360, 615, 735), pageTurning, "<<",
                                QStringLiteral("перейти на страницу назад"));
    // The page number label between the two turning buttons starts empty.
    Label26 = addLabel(Frame1, "Label26", twipsRect(720, 480, 615, 300), QString(), Qt::AlignHCenter,
                       kLargeFontPixels);
    Command3 = addPictureButton(Frame1, "Command3", twipsRect(1320, 360, 615, 735), pageTurning, ">>",
                                QStringLiteral("перейти на страницу вперед"));

    // An empty caption makes these three icon-only buttons, and addPictureButton gives each its
    // tool tip as its accessible name.
    Command8 = addPictureButton(this, "Command8", twipsRect(9240, 8640, 615, 615), printerPicture(), QString(),
                                QStringLiteral("Вывод на печать текущей страницы"));
    Command6 = addPictureButton(this, "Command6", twipsRect(9960, 8640, 615, 615), questionMarkPicture(), QString(),
                                QStringLiteral("Информация пользователю"));
    Command7 = addPictureButton(this, "Command7", twipsRect(10680, 8640, 615, 615), informationPicture(), QString(),
                                QStringLiteral("О программе"));

    // Tab order: Text1 first, then as the design numbers the stops.
    const QWidget* order[] = {Text1, Text2, Text3,  Text4,    Command1, Text5,    Text6,    Text7,   Text8,  Command2,
                              Command3, Text9, Command4, Command5, Option1, Option2, Command6, Command7, Text10, Text11,
                              Command8};
    // Each adjacent pair is chained with setTabOrder, so the 21 stops take 20 calls. const_cast
    // removes the const that the array's element type adds.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    // StrongFocus lets these five picture buttons take focus by a click as well as by Tab.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{Command2, Command3, Command6, Command7,
                                                                          Command8})
        button->setFocusPolicy(Qt::StrongFocus);
    // Focus starts in the flow input, which is also the first tab stop.
    Text1->setFocus();
}
