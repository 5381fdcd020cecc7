// The pages whose texts are computed once by tools/generate_pages.
#include <QFile>
#include <QString>

#include "tests/TestSupport.h"
#include "tests/pages/StoredPageLookup.h"
#include "tools/pagegen/BookNumberText.h"
#include "tools/pagegen/GeneratedLinks.h"
#include "tools/pagegen/Pavlovsky.h"

TEST(GeneratedPages, TheCommittedPagesAreWhatTheGeneratorWrites)
{
    for (const GeneratedLink& link : generatedLinks()) {
        SCOPED_TRACE(link.name);
        // Each committed file is found by its link's name in the source tree's pages folder. A
        // file that cannot be opened stops only that link's check, while one whose text differs is
        // reported and the loop goes on to the next link.
        QFile committed(QStringLiteral(TRUBOMER_SOURCE_DIR "/pages/%1.cpp").arg(link.name));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(committed.readAll().toStdString() == linkUnitSource(link))
            << "run tools/generate_pages and commit its output";
    }
}

// The table below shows that the form follows the size of the rounded value, not the raw one:
// 0.9996 with three decimals rounds to "1.00", and 999.96 rounds to "1000" with no decimal.
TEST(GeneratedPages, TheFormulaAndTheBooksTextForms)
{
    // Page 15, row 0, slope 10: the book's "0.004" and "0.10".
    const Flow pipe = pipeFlow(0.05, 0.05, 10);
    EXPECT_EQ(flowText(pipe.q, true), "0.004");
    EXPECT_EQ(velocityText(pipe.v), "0.10");
    // Page 137, row 0, slope 0.1.
    const Flow channel = channelFlow(2.5, 0.1, 0.1);
    EXPECT_NEAR(channel.q, 158.4, 0.5);
    EXPECT_EQ(velocityText(channel.v), "0.25");
    // A full pipe carries twice the half-full flow at the same velocity.
    EXPECT_NEAR(pipeFlow(0.25, 1.0, 4).q, 2 * pipeFlow(0.25, 0.5, 4).q, 1e-9);

    const struct {
        double q;
        bool threeDecimals;
        const char* text;
    } forms[] = {
        {0.0044, true, "0.004"}, {0.0444, false, "0.04"}, {0.9996, true, "1.00"}, {9.996, false, "10.0"},
        {9.9, false, "9.90"},    {158.44, false, "158.4"}, {999.96, false, "1000"}, {14815.2, false, "14815"},
    };
    for (const auto& form : forms)
        EXPECT_EQ(flowText(form.q, form.threeDecimals), form.text) << form.q;
}

namespace {

// A cell text that is not a number parses as 0, so a broken cell shows up as a failed comparison
// in the checks below.
double number(const char* text)
{
    return QString::fromUtf8(text).toDouble();
}

}  // namespace

// Pages numbered above 114 are checked as channel pages with 10 rows, and the rest as pipe pages
// with kFillingRows rows. In each slope column the flow must rise row by row, up to row 9 on
// channel pages and row 18 on pipe pages.
TEST(GeneratedPages, PipePagesHaveTheShapeThePickingCountsOn)
{
    for (const GeneratedLink& link : generatedLinks()) {
        for (const PageHead& head : link.pages) {
            const TablePage& page = storedPage(head.number);
            const bool channel = head.number > 114;
            const int rows = channel ? 10 : kFillingRows;
            for (int k = 0; k < kSlopeColumns; ++k) {
                SCOPED_TRACE(testing::Message() << "page " << head.number << " column " << k);
                const auto q = [&](int r) { return number(page.rows[r].cells[k].q); };
                const auto v = [&](int r) { return number(page.rows[r].cells[k].v); };
                const int lastRising = channel ? 9 : 18;
                for (int r = 1; r <= lastRising; ++r) {
                    // The book's own departure: page 32, slope column 2, row 18.
                    if (head.number == 32 && k == 2 && r == 18)
                        EXPECT_LT(q(r), q(r - 1));
                    else
                        EXPECT_GT(q(r), q(r - 1)) << "row " << r;
                }
                // On a pipe page, row 19 has less flow than row 18, and the same velocity as row
                // 9.
                if (!channel) {
                    EXPECT_LT(q(19), q(18));
                    EXPECT_EQ(v(19), v(9));
                }
                // From the second slope column on, every row's flow and velocity must be at least
                // those of the column before it.
                if (k > 0)
                    for (int r = 0; r < rows; ++r) {
                        EXPECT_GE(q(r), number(page.rows[r].cells[k - 1].q)) << "row " << r;
                        EXPECT_GE(v(r), number(page.rows[r].cells[k - 1].v)) << "row " << r;
                    }
            }
        }
    }
}
