/*
 * Builds the program's window and wires it up. The constructor sets the title, icon, font, palette
 * and a fixed size, builds every widget, and then connects the click handlers, key filters and
 * paste filters. The default constructor passes the real platform services to the other
 * constructor, which keeps whichever services it is given in services_. Form_Load is the start-up
 * step: it either refuses a second copy of the program or makes the first table page current and
 * shows it.
 */
#include "window/Form1.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/ClassicPalette.h"
#include "window/Design.h"
#include "window/Label.h"
#include "window/Pictures.h"
#include "window/TextBox.h"

Form1::Form1() : Form1(PlatformServices::real()) {}

Form1::Form1(PlatformServices services) : services_(std::move(services))
{
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Таблицы Трубомер"));
    setWindowIcon(bookPicture());
    setFont(designFont(kDefaultFontPixels));
    setPalette(classicDesktopPalette());
    // The window can never be resized, so the fixed positions of the grid and panels hold.
    setFixedSize(pixels(11370), pixels(9390));
    // The widgets must exist before connectHandlers and connectPasteFilters run, because those
    // dereference the member pointers, which start as null.
    buildTopBandAndGrid();
    buildPanels();
    connectHandlers();
    connectPasteFilters();
}

Form1::~Form1() = default;

void Form1::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QToolButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QToolButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QToolButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QToolButton::clicked, this, &Form1::Command8_Click);
    connect(Option1, &QRadioButton::clicked, this, &Form1::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form1::Option2_Click);

    // Each box's key filter calls that box's own handler through a pointer to member function; the
    // handler may replace the key or set it to 0.
    const std::pair<TextBox*, void (Form1::*)(char16_t&)> keyHandlers[] = {
        {Text1, &Form1::Text1_KeyPress}, {Text2, &Form1::Text2_KeyPress}, {Text3, &Form1::Text3_KeyPress},
        {Text4, &Form1::Text4_KeyPress}, {Text5, &Form1::Text5_KeyPress}, {Text6, &Form1::Text6_KeyPress},
        {Text7, &Form1::Text7_KeyPress}, {Text9, &Form1::Text9_KeyPress},
    };
    for (const auto& [box, handler] : keyHandlers)
        box->setKeyFilter([this, keyPress = handler](char16_t& key) { (this->*keyPress)(key); });

// Connects each of the 140 q cells to its own handler, for example QCells[2][9] to Label169_Click.
#define FORM1_CONNECT_Q_CELL_CLICK(digits, k, r)                                                                     \
    connect(QCells[k][r], &Label::clicked, this, &Form1::Label##digits##r##_Click);
    TABLE_GRID_Q_CELLS(FORM1_CONNECT_Q_CELL_CLICK)
#undef FORM1_CONNECT_Q_CELL_CLICK
}

void Form1::Form_Load()
{
    // When another copy is running, the error is shown and loadRefused_ is set. CurrentPage is
    // left as it is and no page is drawn.
    if (services_.singleCopy->anotherCopyRunning()) {
        services_.messages->show(this, {QStringLiteral("Ошибка"),
                                        QStringLiteral("Программа уже загружена. Не надо вызывать ее еще раз."),
                                        MessageIcon::Error, MessageButtons::Ok});
        loadRefused_ = true;
        return;
    }
    CurrentPage = FirstPage;
    ShowPage();
}

// Pasted or dropped text reaches a field as if typed, one character at a
// time through the field's filter, but it never runs a shortcut: a pasted
// blank does not clear, a pasted line break does not interpolate or search.
void Form1::connectPasteFilters()
{
    // Text8, Text10 and Text11 get no paste filter here.
    for (TextBox* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        box->setPasteFilter([this](char16_t& key) { calculatorKeyFilter(key); });
    Text9->setPasteFilter([this](char16_t& key) { searchKeyFilter(key); });
}
