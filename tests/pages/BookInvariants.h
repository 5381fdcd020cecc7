#pragma once

// The invariants the book's tables keep on every page, checked within the
// rounding of the printed texts: a text stands for every value within half a
// unit of its last printed digit, and a page breaks an invariant only where
// no choice of such values keeps it.
//
// - Area: along a filling row q / v is the flow area of that filling, the
//   same in all seven slope columns.
// - Chezy: v = C sqrt(R i) with C and R set by the filling alone, so the
//   velocities of two slope columns stand in the same ratio in every filling
//   row, and so do their flows: the ratio of the roots of the two slopes as
//   the book takes them.
// - Full pipe: on a pipe page the pipe running full (1.00) has the velocity
//   of the half-full pipe (0.50) and twice its flow.
// - Growth down a slope column: on a pipe page q rises with the filling up to
//   0.95 and falls to 1.00, v rises up to 0.80 and falls from 0.85 on; on a
//   channel page both rise. Growth along a filling row: q and v rise with the
//   slope. Rising means never lower and falling never higher, since the two
//   values of a step may round to one text.
//
// Where the book breaks an invariant, the cell is listed with its texts as
// the book prints them (BookBreak). The check names every break that is not
// listed, every listed break that holds after all, and every listed cell
// whose stored texts differ from the printed ones.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "pages/BookTables.h"
#include "pages/TablePage.h"

enum BookInvariant : unsigned {
    kArea = 1u << 0,
    kFlowChezy = 1u << 1,
    kVelocityChezy = 1u << 2,
    kFullPipeFlow = 1u << 3,
    kFullPipeVelocity = 1u << 4,
    kFlowDown = 1u << 5,
    kVelocityDown = 1u << 6,
    kFlowAlong = 1u << 7,
    kVelocityAlong = 1u << 8,
};

// A cell where the book breaks one or more invariants, with its texts as it
// prints them. A full-pipe break is listed at the cell of filling 1.00.
struct BookBreak {
    int page;
    int row;
    int column;  // slope column
    const char* q;
    const char* v;
    unsigned invariants;
};

// One way a page departs from the invariants and its listed breaks.
struct BookFinding {
    enum class Kind { Unlisted, Holds, OtherTexts, NotANumber };
    int page;
    int row;
    int column;
    int against;  // the other slope column of a Chezy ratio; -1 elsewhere
    unsigned invariant;
    Kind kind;
};

namespace book_invariants {

// The values a printed number text stands for.
struct Span {
    double low = -HUGE_VAL;
    double high = HUGE_VAL;

    bool empty() const { return low > high; }
    bool contains(double x) const { return low <= x && x <= high; }
    bool meets(const Span& other) const { return low <= other.high && other.low <= high; }
    void narrowTo(const Span& other)
    {
        low = std::max(low, other.low);
        high = std::min(high, other.high);
    }
};

inline Span quotient(const Span& a, const Span& b)
{
    return {a.low / b.high, a.high / b.low};
}

// A printed number: digits with at most one point between them.
struct Reading {
    double value = 0;
    Span span;
    bool ok = false;
};

inline Reading read(const char* text)
{
    double whole = 0;
    int digits = 0;
    int decimals = -1;
    for (const char* c = text; *c; ++c) {
        if (*c == '.' && decimals < 0 && digits > 0) {
            decimals = 0;
        } else if (*c >= '0' && *c <= '9') {
            whole = whole * 10 + (*c - '0');
            ++digits;
            decimals += decimals >= 0;
        } else {
            return {};
        }
    }
    constexpr std::array<double, 5> units{1, 0.1, 0.01, 0.001, 0.0001};
    if (digits == 0 || decimals == 0 || decimals >= int(units.size()))
        return {};
    const double unit = units[std::max(decimals, 0)];
    // A hair over half a unit, so that binary rounding never parts two
    // spans that meet exactly.
    const double half = unit * (0.5 + 1e-9);
    const double value = whole * unit;
    return {value, {value - half, value + half}, value - half > 0};
}

struct Cell {
    Reading q, v;
};

class PageCheck {
public:
    // `earlier` is the table's page before this one, if any: its rows run
    // on into this page. With firstOnly the check stops at its first finding.
    PageCheck(const TablePage& page, const TablePage* earlier, std::span<const BookBreak> listed, bool firstOnly)
        : page_(page), earlier_(earlier), firstOnly_(firstOnly)
    {
        for (int r = 0; r < kFillingRows; ++r) {
            filled_[r] = *page.rows[r].filling != '\0';
            if (!filled_[r])
                continue;
            filling_[r] = read(page.rows[r].filling).value;
            for (int k = 0; k < kSlopeColumns; ++k) {
                cells_[r][k] = {read(page.rows[r].cells[k].q), read(page.rows[r].cells[k].v)};
                if (!cells_[r][k].q.ok || !cells_[r][k].v.ok) {
                    readable_ = false;
                    report(r, k, 0, BookFinding::Kind::NotANumber);
                }
            }
        }
        for (const BookBreak& entry : listed) {
            if (earlier && entry.page == earlier->number && entry.column == kSlopeColumns - 1)
                excusedBefore_[entry.row] |= entry.invariants;
            if (entry.page != page.number)
                continue;
            const TableCell& texts = page.rows[entry.row].cells[entry.column];
            if (std::strcmp(texts.q, entry.q) != 0 || std::strcmp(texts.v, entry.v) != 0)
                report(entry.row, entry.column, entry.invariants, BookFinding::Kind::OtherTexts);
            excused_[entry.row][entry.column] |= entry.invariants;
        }
    }

    std::vector<BookFinding> run()
    {
        for (int r = 0; r < kFillingRows && going(); ++r)
            if (filled_[r])
                checkArea(r);
        if (going())
            checkChezy(kFlowChezy, &Cell::q);
        if (going())
            checkChezy(kVelocityChezy, &Cell::v);
        for (int r = 0; r < kFillingRows && going(); ++r) {
            if (filled_[r]) {
                checkAlongRow(kFlowAlong, &Cell::q, r);
                checkAlongRow(kVelocityAlong, &Cell::v, r);
            }
        }
        for (int k = 0; k < kSlopeColumns && going(); ++k) {
            checkDownColumn(kFlowDown, &Cell::q, k);
            checkDownColumn(kVelocityDown, &Cell::v, k);
        }
        if (going() && page_.number <= kLastPipeTablePage)
            checkFullPipe();
        return std::move(findings_);
    }

private:
    bool going() const { return readable_ && !(firstOnly_ && !findings_.empty()); }

    void report(int row, int column, unsigned invariant, BookFinding::Kind kind, int against = -1)
    {
        findings_.push_back({page_.number, row, column, against, invariant, kind});
    }

    bool counts(int row, int column, unsigned invariant) const
    {
        return filled_[row] && !(excused_[row][column] & invariant);
    }

    // Of the spans taken, those that share no value with the largest group
    // of spans that share one.
    template <std::size_t N>
    static std::array<bool, N> outliers(const std::array<Span, N>& spans, const std::array<bool, N>& taking)
    {
        double most = 0;
        int largest = 0;
        for (std::size_t i = 0; i < N; ++i) {
            int group = 0;
            for (std::size_t j = 0; j < N; ++j)
                group += taking[i] && taking[j] && spans[j].contains(spans[i].low);
            if (group > largest) {
                largest = group;
                most = spans[i].low;
            }
        }
        std::array<bool, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = taking[i] && !spans[i].contains(most);
        return out;
    }

    // q / v is the same in every slope column of the row: the columns not
    // listed share a value, and each listed one misses it.
    void checkArea(int r)
    {
        std::array<Span, kSlopeColumns> areas;
        std::array<bool, kSlopeColumns> taking{};
        Span shared;
        for (int k = 0; k < kSlopeColumns; ++k) {
            areas[k] = quotient(cells_[r][k].q.span, cells_[r][k].v.span);
            taking[k] = counts(r, k, kArea);
            if (taking[k])
                shared.narrowTo(areas[k]);
        }
        if (shared.empty()) {
            const auto out = outliers(areas, taking);
            for (int k = 0; k < kSlopeColumns; ++k)
                if (out[k])
                    report(r, k, kArea, BookFinding::Kind::Unlisted);
            return;
        }
        for (int k = 0; k < kSlopeColumns; ++k)
            if (!taking[k] && areas[k].meets(shared))
                report(r, k, kArea, BookFinding::Kind::Holds);
    }

    // The q (or v) of slope column k over that of slope column j is the same
    // in every row, for every pair j < k: the rows listed in neither column
    // share a ratio, and a listed cell misses the ratio to some column of its
    // row that is not listed.
    void checkChezy(unsigned invariant, Reading Cell::*text)
    {
        const auto ratio = [&](int r, int j, int k) {
            return quotient((cells_[r][k].*text).span, (cells_[r][j].*text).span);
        };
        std::array<std::array<Span, kSlopeColumns>, kSlopeColumns> shared;
        bool broken = false;
        for (int j = 0; j < kSlopeColumns && going(); ++j) {
            for (int k = j + 1; k < kSlopeColumns && going(); ++k) {
                std::array<Span, kFillingRows> ratios;
                std::array<bool, kFillingRows> taking{};
                for (int r = 0; r < kFillingRows; ++r) {
                    taking[r] = counts(r, j, invariant) && counts(r, k, invariant);
                    if (taking[r]) {
                        ratios[r] = ratio(r, j, k);
                        shared[j][k].narrowTo(ratios[r]);
                    }
                }
                if (shared[j][k].empty()) {
                    broken = true;
                    const auto out = outliers(ratios, taking);
                    for (int r = 0; r < kFillingRows; ++r)
                        if (out[r])
                            report(r, k, invariant, BookFinding::Kind::Unlisted, j);
                }
            }
        }
        if (broken || !going())
            return;
        for (int r = 0; r < kFillingRows; ++r) {
            for (int j = 0; j < kSlopeColumns; ++j) {
                if (!filled_[r] || counts(r, j, invariant))
                    continue;
                bool breaks = false;
                for (int k = 0; k < kSlopeColumns; ++k) {
                    const int a = std::min(j, k);
                    const int b = std::max(j, k);
                    breaks = breaks || (k != j && counts(r, k, invariant) && !ratio(r, a, b).meets(shared[a][b]));
                }
                if (!breaks)
                    report(r, j, invariant, BookFinding::Kind::Holds);
            }
        }
    }

    // Whether a step into the given row keeps the way of its invariant.
    bool stepHolds(unsigned invariant, int laterRow, double earlier, double later) const
    {
        if (invariant == kFlowAlong || invariant == kVelocityAlong || page_.number > kLastPipeTablePage)
            return later >= earlier;
        const double lastRising = invariant == kFlowDown ? 0.95 : 0.80;
        return filling_[laterRow] < lastRising + 0.01 ? later >= earlier : later <= earlier;
    }

    // A cell of a run of steps.
    struct RunCell {
        int row;
        int column;
        double value;
        bool counts;  // not listed for the run's invariant
        bool own;     // of this page, not of the table's earlier page
    };

    // Every step of the run keeps its way; a listed cell excuses both of
    // its steps and must break one.
    void checkRun(unsigned invariant, std::span<const RunCell> run)
    {
        std::array<bool, kFillingRows + 1> broken{};
        for (std::size_t i = 1; i < run.size(); ++i) {
            if (!stepHolds(invariant, run[i].row, run[i - 1].value, run[i].value)) {
                broken[i - 1] = broken[i] = true;
                if (run[i - 1].counts && run[i].counts)
                    report(run[i].row, run[i].column, invariant, BookFinding::Kind::Unlisted);
            }
        }
        for (std::size_t i = 0; i < run.size(); ++i)
            if (run[i].own && !run[i].counts && !broken[i])
                report(run[i].row, run[i].column, invariant, BookFinding::Kind::Holds);
    }

    // Along row r, on from the row's last cell on the table's earlier page.
    void checkAlongRow(unsigned invariant, Reading Cell::*text, int r)
    {
        std::array<RunCell, kSlopeColumns + 1> run;
        std::size_t length = 0;
        if (earlier_) {
            const char* before = invariant == kFlowAlong ? earlier_->rows[r].cells[kSlopeColumns - 1].q
                                                         : earlier_->rows[r].cells[kSlopeColumns - 1].v;
            run[length++] = {r, -1, read(before).value, !(excusedBefore_[r] & invariant), false};
        }
        for (int k = 0; k < kSlopeColumns; ++k)
            run[length++] = {r, k, (cells_[r][k].*text).value, counts(r, k, invariant), true};
        checkRun(invariant, std::span(run.data(), length));
    }

    // Down slope column k, blank rows left out.
    void checkDownColumn(unsigned invariant, Reading Cell::*text, int k)
    {
        std::array<RunCell, kFillingRows> run;
        std::size_t length = 0;
        for (int r = 0; r < kFillingRows; ++r)
            if (filled_[r])
                run[length++] = {r, k, (cells_[r][k].*text).value, counts(r, k, invariant), true};
        checkRun(invariant, std::span(run.data(), length));
    }

    int rowOfFilling(double filling) const
    {
        for (int r = 0; r < kFillingRows; ++r)
            if (filled_[r] && std::abs(filling_[r] - filling) < 1e-9)
                return r;
        return -1;
    }

    void checkFullPipe()
    {
        const int half = rowOfFilling(0.5);
        const int full = rowOfFilling(1.0);
        if (half < 0 || full < 0)
            return;
        for (int k = 0; k < kSlopeColumns; ++k) {
            const Cell& h = cells_[half][k];
            const Cell& f = cells_[full][k];
            const bool flowHolds = Span{2 * h.q.span.low, 2 * h.q.span.high}.meets(f.q.span);
            const bool velocityHolds = h.v.span.meets(f.v.span);
            for (const auto& [invariant, holds] :
                 {std::pair{kFullPipeFlow, flowHolds}, std::pair{kFullPipeVelocity, velocityHolds}}) {
                const bool listed = !counts(full, k, invariant);
                if (holds == listed)
                    report(full, k, invariant, holds ? BookFinding::Kind::Holds : BookFinding::Kind::Unlisted);
            }
        }
    }

    const TablePage& page_;
    const TablePage* earlier_;
    bool firstOnly_;
    std::array<bool, kFillingRows> filled_{};
    std::array<double, kFillingRows> filling_{};
    std::array<std::array<Cell, kSlopeColumns>, kFillingRows> cells_{};
    std::array<std::array<unsigned, kSlopeColumns>, kFillingRows> excused_{};
    std::array<unsigned, kFillingRows> excusedBefore_{};
    bool readable_ = true;
    std::vector<BookFinding> findings_;
};

inline const char* invariantName(unsigned invariant)
{
    switch (invariant) {
    case kArea: return "q / v along the row";
    case kFlowChezy: return "the ratio of the q of two slope columns";
    case kVelocityChezy: return "the ratio of the v of two slope columns";
    case kFullPipeFlow: return "q(1.00) = 2 q(0.50)";
    case kFullPipeVelocity: return "v(1.00) = v(0.50)";
    case kFlowDown: return "q down the column";
    case kVelocityDown: return "v down the column";
    case kFlowAlong: return "q along the row";
    default: return "v along the row";
    }
}

}  // namespace book_invariants

// Every way the page departs from the book's invariants and from the breaks
// listed for it; nothing for a page as the book prints it. `earlier` is the
// page before it in its table, or null on a table's first page.
inline std::vector<BookFinding> bookInvariantFindings(const TablePage& page, const TablePage* earlier,
                                                      std::span<const BookBreak> listed)
{
    return book_invariants::PageCheck(page, earlier, listed, false).run();
}

// Whether the page keeps the invariants but for its listed breaks; stops at
// the first finding.
inline bool keepsBookInvariants(const TablePage& page, const TablePage* earlier, std::span<const BookBreak> listed)
{
    return book_invariants::PageCheck(page, earlier, listed, true).run().empty();
}

// A finding in words, with the texts of its cell on the page.
inline std::string describe(const BookFinding& finding, const TablePage& page)
{
    const TableCell& cell = page.rows[finding.row].cells[finding.column];
    const std::string where = "page " + std::to_string(finding.page) + " row " + std::to_string(finding.row)
                              + " slope column " + std::to_string(finding.column) + " (\"" + cell.q + "\" / \""
                              + cell.v + "\"): ";
    const std::string invariant = book_invariants::invariantName(finding.invariant);
    switch (finding.kind) {
    case BookFinding::Kind::Unlisted:
        return where + invariant
               + (finding.against >= 0 ? " against slope column " + std::to_string(finding.against) : "")
               + " breaks, not listed";
    case BookFinding::Kind::Holds: return where + invariant + " holds, listed to break";
    case BookFinding::Kind::OtherTexts: return where + "listed with other texts";
    case BookFinding::Kind::NotANumber: return where + "a text that is no positive number";
    }
    return where;
}
