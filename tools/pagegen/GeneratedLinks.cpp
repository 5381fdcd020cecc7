/*
 * Builds the source of page units whose cell texts come from the book where it quotes them and
 * from pipeFlow or channelFlow otherwise. generatedLinks lists each link with its unit name, the
 * method it calls next, a comment and the page heads. linkUnitSource turns one link into a unit
 * through pageSource and rowSource. Each row is rebuilt from its filling and the head's size and
 * slopes, and each cell looks up quoted first, then falls back to flowText and velocityText. The
 * emitted unit defines a span of its pages and a Form1 method that shows them and then calls the
 * next link's method.
 */
#include "tools/pagegen/GeneratedLinks.h"

#include <charconv>
#include <optional>

#include "tools/pagegen/BookNumberText.h"
#include "tools/pagegen/Pavlovsky.h"

namespace {

struct QuotedText {
    const char* q;
    const char* v;  // nullptr where the book quotes the flow alone
};

// Whole rows the book quotes.
struct QuotedRow {
    int page;
    int row;
    std::array<QuotedText, kSlopeColumns> cells;
};

// Each entry replaces the texts of every slope column of one row.
const QuotedRow kQuotedRows[] = {
    {15, 0, {{{"0.004", "0.10"}, {"0.005", "0.14"}, {"0.006", "0.17"}, {"0.007", "0.20"}, {"0.008", "0.22"}, {"0.012", "0.32"}, {"0.014", "0.39"}}}},
    {15, 19, {{{"0.761", "0.39"}, {"1.08", "0.55"}, {"1.32", "0.67"}, {"1.52", "0.78"}, {"1.70", "0.87"}, {"2.41", "1.23"}, {"2.95", "1.50"}}}},
    {16, 9, {{{"1.13", "0.51"}, {"1.59", "0.72"}, {"1.95", "0.88"}, {"2.25", "1.02"}, {"2.52", "1.14"}, {"3.56", "1.61"}, {"4.36", "1.97"}}}},
    {17, 4, {{{"0.663", "0.43"}, {"0.726", "0.47"}, {"0.784", "0.51"}, {"0.839", "0.54"}, {"0.890", "0.58"}, {"0.937", "0.61"}, {"1.05", "0.68"}}}},
    {18, 10, {{{"4.91", "1.11"}, {"5.30", "1.20"}, {"5.67", "1.28"}, {"6.01", "1.36"}, {"6.34", "1.43"}, {"8.96", "2.02"}, {"11.0", "2.48"}}}},
    {19, 0, {{{"0.04", "0.18"}, {"0.04", "0.19"}, {"0.04", "0.19"}, {"0.04", "0.20"}, {"0.05", "0.21"}, {"0.05", "0.22"}, {"0.05", "0.23"}}}},
    {20, 19, {{{"11.2", "0.91"}, {"11.5", "0.94"}, {"11.8", "0.96"}, {"12.2", "0.99"}, {"12.5", "1.02"}, {"14.0", "1.14"}, {"15.3", "1.24"}}}},
    {137, 0, {{{"158.4", "0.25"}, {"223.4", "0.36"}, {"274.1", "0.44"}, {"316.9", "0.51"}, {"354.9", "0.57"}, {"388.2", "0.62"}, {"420.0", "0.67"}}}},
    {137, 9, {{{"3961", "0.63"}, {"5585", "0.89"}, {"6853", "1.10"}, {"7922", "1.27"}, {"8873", "1.42"}, {"9705", "1.55"}, {"10497", "1.68"}}}},
    {138, 0, {{{"448.4", "0.72"}, {"475.3", "0.76"}, {"500.7", "0.80"}, {"526.0", "0.84"}, {"548.2", "0.88"}, {"572.0", "0.92"}, {"592.6", "0.95"}}}},
    {138, 9, {{{"11210", "1.79"}, {"11884", "1.90"}, {"12518", "2.00"}, {"13151", "2.10"}, {"13706", "2.19"}, {"14300", "2.29"}, {"14815", "2.37"}}}},
};

// Single cells the book quotes.
struct QuotedCell {
    int page;
    int row;
    int column;
    QuotedText text;
};

const QuotedCell kQuotedCells[] = {
    {15, 1, 0, {"0.016", "0.16"}},  {15, 17, 0, {"0.811", "0.44"}}, {15, 18, 0, {"0.818", "0.43"}},
    {19, 9, 0, {"4.19", "0.68"}},   {19, 10, 0, {"4.91", "0.71"}},  {19, 18, 0, {"9.01", "0.75"}},
    {19, 19, 0, {"8.38", "0.68"}},  {23, 12, 1, {"9.08", "0.74"}},  {23, 13, 1, {"10.0", "0.76"}},
    {28, 6, 4, {"9.90", "1.01"}},   {30, 18, 6, {"114.5", "3.72"}}, {30, 19, 6, {"106.7", "3.39"}},
    {31, 9, 2, {"17.6", "0.72"}},   {31, 10, 2, {"20.7", "0.75"}},  {32, 17, 2, {"53.2", nullptr}},
    {32, 18, 2, {"52.7", nullptr}},
};

std::optional<QuotedText> quoted(int page, int row, int column)
{
    // Whole-row quotes are searched before single cells, so a row entry wins if both name the same
    // place. An unquoted place gives nullopt, and its cell is computed.
    for (const QuotedRow& quotedRow : kQuotedRows)
        if (quotedRow.page == page && quotedRow.row == row)
            return quotedRow.cells[column];
    for (const QuotedCell& cell : kQuotedCells)
        if (cell.page == page && cell.row == row && cell.column == column)
            return cell.text;
    return std::nullopt;
}

double numberOf(const char* text)
{
    double value = 0;
    // Parses the leading number of the text; from_chars leaves value at 0 when nothing parses.
    std::from_chars(text, text + std::char_traits<char>::length(text), value);
    return value;
}

// Pages above 114 are channel pages: they are computed with channelFlow, get one-decimal fillings
// and fill only kChannelRows rows.
constexpr int kLastPipePage = 114;
constexpr int kLastThreeDecimalPage = 18;  // tables 1 to 3
constexpr int kChannelRows = 10;

// A pipe runs as fast half full as full: where the book quotes the velocity
// of one of the two rows, the other row shows it too.
int halfAndFull(int row)
{
    // On pipe pages row 9 is the filling 0.50 and row 19 is 1.00, so each is paired with the other
    // and any other row with itself.
    return row == 9 ? 19 : row == 19 ? 9 : row;
}

std::string quotedString(const char* text)
{
    return std::string("\"") + text + "\"";
}

// Pipe row r is (r + 1) / 20 with two decimals, so row 9 is "0.50". Channel row r is (r + 1) / 10
// with one decimal, so row 0 is "0.1".
std::string fillingText(int page, int row)
{
    char buffer[16];
    const bool channel = page > kLastPipePage;
    const double filling = channel ? (row + 1) / 10.0 : (row + 1) / 20.0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, filling, std::chars_format::fixed, channel ? 1 : 2);
    return std::string(buffer, result.ptr);
}

std::string rowSource(const PageHead& head, int row)
{
    const bool channel = head.number > kLastPipePage;
    if (channel && row >= kChannelRows)
        return "         kBlankRow,\n";
    // Bare sizes are in millimetres, so "700" becomes 0.7. The filling is read back from its
    // printed text, so the flow is computed for exactly the filling the row shows.
    const double size = numberOf(head.bareSize) / 1000;
    const double filling = numberOf(fillingText(head.number, row).c_str());
    std::string source = "         {\"" + fillingText(head.number, row) + "\", {{";
    for (int k = 0; k < kSlopeColumns; ++k) {
        const double slope = numberOf(head.slopes[k]);
        const Flow flow = channel ? channelFlow(size, filling, slope) : pipeFlow(size, filling, slope);
        const std::optional<QuotedText> book = quoted(head.number, row, k);
        // A quoted flow is kept verbatim, so its form may differ from what flowText would give.
        const std::string q = book ? book->q : flowText(flow.q, head.number <= kLastThreeDecimalPage);
        // The velocity is the cell's own quote, else the quote of the paired half or full row on
        // pipe pages, else the computed value. Page 15 row 9 column 0 has no quote of its own, so
        // q is computed while v takes "0.39" from the quoted row 19. Quotes with a null velocity,
        // as on page 32, fall through to the computed value.
        const std::optional<QuotedText> sameVelocity = channel ? std::nullopt : quoted(head.number, halfAndFull(row), k);
        const std::string v = book && book->v                   ? book->v
                              : sameVelocity && sameVelocity->v ? sameVelocity->v
                                                                : velocityText(flow.v);
        // Each cell is emitted as a brace pair of two string literals, and only the first cell has
        // no leading comma.
        source += (k == 0 ? "{" : ", {") + quotedString(q.c_str()) + ", " + quotedString(v.c_str()) + "}";
    }
    return source + "}}},\n";
}

std::string pageSource(const PageHead& head)
{
    // A page literal holds the number, both captions, the bare size and the slopes, then one entry
    // per filling row.
    std::string source = "    {" + std::to_string(head.number) + ", " + quotedString(head.sizeCaption) + ", "
        + quotedString(head.tableCaption) + ", " + quotedString(head.bareSize) + ",\n     {";
    for (int k = 0; k < kSlopeColumns; ++k)
        source += (k == 0 ? "" : ", ") + quotedString(head.slopes[k]);
    source += "},\n     {{\n";
    for (int row = 0; row < kFillingRows; ++row)
        source += rowSource(head, row);
    return source + "     }}},\n";
}

}  // namespace

const std::vector<GeneratedLink>& generatedLinks()
{
    // Built on the first call and kept from then on. Each link's second name is the method its
    // unit calls after showing its pages, and the pages 137 to 138 link calls FinishPage.
    static const std::vector<GeneratedLink> links = {
    {"ShowPages15To20", "ShowPages21To26", "Book tables 1 to 3 (d = 50, 75 and 100 mm) and the first two pages of table 4 (d = 125 mm).",
     {{15, "d=50мм", "Таблица 1.", "50", {"10", "20", "30", "40", "50", "100", "150"}},
      {16, "d=75мм", "Таблица 2.", "75", {"10", "20", "30", "40", "50", "100", "150"}},
      {17, "d=100мм", "Таблица 3 >", "100", {"10", "12", "14", "16", "18", "20", "25"}},
      {18, "d=100мм", "< Таблица 3.", "100", {"30", "35", "40", "45", "50", "100", "150"}},
      {19, "d=125мм ", "Таблица 4 >>>", "125", {"9", "10", "11", "12", "13", "14", "15"}},
      {20, "d=125мм ", "< Таблица 4 >>", "125", {"16", "17", "18", "19", "20", "25", "30"}}}},
    {"ShowPages21To26", "ShowPages27To32", "Book table 4 (d = 125 mm), pages 3 and 4, and table 5 (d = 150 mm).",
     {{21, "d=125мм ", "<< Таблица 4 >", "125", {"35", "40", "45", "50", "60", "70", "80"}},
      {22, "d=125мм ", "<<< Таблица 4.", "125", {"90", "100", "110", "120", "130", "140", "150"}},
      {23, "d=150мм", "Таблица 5 >>>", "150", {"6", "7", "8", "9", "10", "11", "12"}},
      {24, "d=150мм", "< Таблица 5 >>", "150", {"13", "14", "15", "16", "17", "18", "19"}},
      {25, "d=150мм", "<< Таблица 5 >", "150", {"20", "25", "30", "40", "50", "60", "70"}},
      {26, "d=150мм", "<<< Таблица 5.", "150", {"80", "90", "100", "110", "120", "140", "150"}}}},
    {"ShowPages27To32", "ShowPages33To38", "Book table 6 (d = 200 mm) and table 7 (d = 250 mm), pages 1 and 2.",
     {{27, "d=200мм", "Таблица 6 >>>", "200", {"4", "5", "6", "7", "8", "9", "10"}},
      {28, "d=200мм", "< Таблица 6 >>", "200", {"11", "12", "13", "14", "15", "16", "17"}},
      {29, "d=200мм", "<< Таблица 6 >", "200", {"18", "19", "20", "25", "30", "40", "50"}},
      {30, "d=200мм", "<<< Таблица 6.", "200", {"60", "70", "80", "90", "100", "110", "120"}},
      {31, "d=250мм", "Таблица 7 >>>", "250", {"3", "3.5", "4", "4.5", "5", "5.5", "6"}},
      {32, "d=250мм", "< Таблица 7 >>", "250", {"6.5", "7", "8", "9", "10", "11", "12"}}}},
    {"ShowPages137To138", "FinishPage", "Book table 39 (b = 2500 mm).",
     {{137, "b=2500мм", "Таблица 39 >", "2500", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
      {138, "b=2500мм", "< Таблица 39.", "2500", {"0.8", "0.9", "1", "1.1", "1.2", "1.3", "1.4"}}}},
    };
    return links;
}

std::string linkUnitSource(const GeneratedLink& link)
{
    const std::string name = link.name;
    // "ShowPages15To20" yields the span name "StoredPages15To20".
    const std::string list = "StoredPages" + name.substr(std::string("ShowPages").size());
    std::string source =
        "// Written by tools/generate_pages: the texts the book quotes, the others\n"
        "// computed by Pavlovsky's formula. Change the generator, not this file.\n"
        "#include \"pages/PageLinks.h\"\n"
        "#include \"window/Form1.h\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "// " + std::string(link.comment) + "\n"
        "constexpr TablePage kPages[] = {\n";
    for (const PageHead& head : link.pages)
        source += pageSource(head);
    // The emitted method shows this link's pages and then calls the next link's method, so the
    // links chain one to the next.
    source += "};\n"
              "\n"
              "}  // namespace\n"
              "\n"
              "const std::span<const TablePage> " + list + "{kPages};\n"
              "\n"
              "void Form1::" + name + "()\n"
              "{\n"
              "    ShowStoredPages(" + list + ");\n"
              "    " + link.next + "();\n"
              "}\n";
    return source;
}
