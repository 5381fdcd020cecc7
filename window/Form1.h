#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <span>

#include "pages/BookTables.h"
#include "pages/TablePage.h"
#include "platform/PlatformServices.h"
#include "window/QCellList.h"

class Label;
class Line;
class TextBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

// The program's only window: the book page on view, the flow calculator, the
// table search, the page buttons and the help, About and print buttons.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1();  // with the real platform services
    explicit Form1(PlatformServices services);
    ~Form1() override;

    static constexpr std::int32_t FirstPage = kFirstTablePage;
    static constexpr std::int32_t LastPage = kLastTablePage;
    static constexpr std::int32_t LastPipePage = kLastPipeTablePage;

    std::int32_t CurrentPage = 0;
    std::int32_t TableSize = 0;

    // Top band and table grid.
    std::array<Label*, 3> Label3{};
    Label* Label14 = nullptr;
    Label* Label16 = nullptr;
    Label* Label29 = nullptr;
    Label* Label28 = nullptr;
    Label* Label41 = nullptr;
    std::array<Label*, kSlopeColumns> Label10{};
    std::array<Label*, 15> Label5{};  // item 0 heads the calculator's q column
    std::array<Label*, kFillingRows> Label11{};
    // The q cell of slope column k, row r is named "Label" + (12 + 2k) + r;
    // the v cells of slope column k form the array "Label" + (13 + 2k).
    std::array<std::array<Label*, kFillingRows>, kSlopeColumns> QCells{};
    std::array<std::array<Label*, kFillingRows>, kSlopeColumns> VCells{};
    std::array<Line*, 6> Line1{};
    std::array<Line*, 18> Line2{};

    // Calculator block.
    std::array<Label*, 1> Label4{};
    Label* Label6 = nullptr;
    Label* Label12 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* Text4 = nullptr;
    TextBox* Text5 = nullptr;
    TextBox* Text6 = nullptr;
    TextBox* Text7 = nullptr;
    TextBox* Text8 = nullptr;
    TextBox* Text10 = nullptr;
    TextBox* Text11 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command5 = nullptr;

    // Search frame.
    QGroupBox* Frame2 = nullptr;
    Label* Label27 = nullptr;
    TextBox* Text9 = nullptr;
    QPushButton* Command4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;

    // Page frame and tool buttons.
    QGroupBox* Frame1 = nullptr;
    QToolButton* Command2 = nullptr;
    Label* Label26 = nullptr;
    QToolButton* Command3 = nullptr;
    QToolButton* Command8 = nullptr;
    QToolButton* Command6 = nullptr;
    QToolButton* Command7 = nullptr;

    // Start-up. After a refused start the program must end without showing
    // the window.
    void Form_Load();
    bool loadRefused() const { return loadRefused_; }

    // Event handlers. A key handler gets the typed character and may replace
    // it; 0 means nothing is typed.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Option1_Click();
    void Option2_Click();
    void Text1_KeyPress(char16_t& key);
    void Text2_KeyPress(char16_t& key);
    void Text3_KeyPress(char16_t& key);
    void Text4_KeyPress(char16_t& key);
    void Text5_KeyPress(char16_t& key);
    void Text6_KeyPress(char16_t& key);
    void Text7_KeyPress(char16_t& key);
    void Text9_KeyPress(char16_t& key);
    // The click handlers of the 140 q cells, Label120_Click to
    // Label2419_Click: each picks the row pair of its own cell.
#define FORM1_DECLARE_Q_CELL_CLICK(digits, k, r) void Label##digits##r##_Click();
    TABLE_GRID_Q_CELLS(FORM1_DECLARE_Q_CELL_CLICK)
#undef FORM1_DECLARE_Q_CELL_CLICK
    // Loads the row pair of the q cell of slope column k, row r into the
    // calculator.
    void SelectCellPair(int k, int r);

    // Page display: a chain of 22 links, each showing its own pages and
    // calling the next; the last ends with FinishPage.
    void ShowPage();
    void ShowPages15To20();
    void ShowPages21To26();
    void ShowPages27To32();
    void ShowPages33To38();
    void ShowPages39To44();
    void ShowPages45To50();
    void ShowPages51To56();
    void ShowPages57To62();
    void ShowPages63To68();
    void ShowPages69To74();
    void ShowPages75To80();
    void ShowPages81To86();
    void ShowPages87To92();
    void ShowPages93To98();
    void ShowPages99To104();
    void ShowPages105To110();
    void ShowPages111To114();
    void ShowPages115To118();
    void ShowPages119To124();
    void ShowPages125To130();
    void ShowPages131To136();
    void ShowPages137To138();
    void FinishPage();

    // Writes the page of the list whose number is CurrentPage, if any.
    void ShowStoredPages(std::span<const TablePage> pages);

private:
    void buildTopBandAndGrid();
    void buildPanels();
    void connectHandlers();
    void connectPasteFilters();
    void writePage(const TablePage& page);
    void writePageNumber();
    // The character filters of the key handlers, without their shortcuts:
    // pasted and dropped text passes these.
    void calculatorKeyFilter(char16_t& key);
    void searchKeyFilter(char16_t& key);

    PlatformServices services_;
    bool loadRefused_ = false;
};
