/*
 * Checks how defaultPaper turns a printer's default media into a page layout and a paper name. The
 * media arrives as media-col-default, with sizes and margins in hundredths of a millimetre, plus a
 * media-default keyword. Sizes outside the accepted range fall back to A4 and its name. Margins
 * out of range fall back to 4 mm on every side, while the size and name stay. A description that
 * names no paper gets that same A4 default.
 */
#include <QMarginsF>
#include <QSizeF>

#include <climits>

#include <gtest/gtest.h>

#include "platform/printing/PrinterPaper.h"
#include "platform/printing/PrintServer.h"

namespace {

// A printer's description whose default paper has the size and margins
// given, in hundredths of a millimetre as the print server gives them.
IppMessage describedPaper(int width, int length, int left, int top, int right, int bottom, const char* name)
{
    // media-size goes inside the media collection, which goes into the printer group as
    // media-col-default; media-default names the paper on its own.
    IppMessage description(ippNew());
    ipp_t* size = ippNew();
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", width);
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", length);
    ipp_t* media = ippNew();
    ippAddCollection(media, IPP_TAG_ZERO, "media-size", size);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-left-margin", left);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-top-margin", top);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-right-margin", right);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-bottom-margin", bottom);
    ippAddCollection(description.get(), IPP_TAG_PRINTER, "media-col-default", media);
    ippAddString(description.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, name);
    // size and media are released here once they have been added to their collections.
    ippDelete(size);
    ippDelete(media);
    return description;
}

}  // namespace

TEST(PrinterPaper, ThePrintersPaperIsTakenOnlyWithinTheSizesAndMarginsThatPaperHas)
{
    constexpr int huge = INT_MAX;
    const QSizeF a4(210, 297);
    // These 4 mm on each side are the margins expected whenever the given ones are rejected.
    const QMarginsF office(4, 4, 4, 4);
    // Accepted sides run from 50 mm to 5000 mm: 5000 and 500000 hundredths pass, while 4999 and
    // 500001 fall back to A4. A margin must be non-negative and under half of its side: 14849 of
    // 29700 passes, but 10500 of 21000 does not.
    const struct {
        const char* what;
        int width, length, left, top, right, bottom;
        const char* named;
        QSizeF size;  // in millimetres
        QMarginsF margins;
        // name follows the size: it becomes A4's whenever the size falls back, and stays when only
        // the margins do, as with Letter and a negative margin.
        const char* name;
    } cases[] = {
        {"A4", 21000, 29700, 423, 423, 423, 423, "iso_a4_210x297mm", a4, {4.23, 4.23, 4.23, 4.23},
         "iso_a4_210x297mm"},
        {"Letter without margins", 21590, 27940, 0, 0, 0, 0, "na_letter_8.5x11in", {215.9, 279.4}, {},
         "na_letter_8.5x11in"},
        {"a receipt roll 50 mm wide", 5000, 29700, 300, 0, 300, 0, "roll_max_50x297mm", {50, 297}, {3, 0, 3, 0},
         "roll_max_50x297mm"},
        {"a plotter's sheet 5 m long", 91400, 500000, 500, 500, 500, 500, "roll_max_914x5000mm", {914, 5000},
         {5, 5, 5, 5}, "roll_max_914x5000mm"},
        {"the largest numbers", huge, huge, 0, 0, 0, 0, "custom_huge", a4, office, "iso_a4_210x297mm"},
        {"a hundredth of a millimetre", 1, 1, 0, 0, 0, 0, "custom_tiny", a4, office, "iso_a4_210x297mm"},
        {"a negative size", -21000, 29700, 0, 0, 0, 0, "iso_a4_210x297mm", a4, office, "iso_a4_210x297mm"},
        {"a side just under 50 mm", 4999, 29700, 0, 0, 0, 0, "custom_narrow", a4, office, "iso_a4_210x297mm"},
        {"a side just over 5 m", 21000, 500001, 0, 0, 0, 0, "custom_long", a4, office, "iso_a4_210x297mm"},
        {"margins of the largest number", 21000, 29700, huge, huge, huge, huge, "iso_a4_210x297mm", a4, office,
         "iso_a4_210x297mm"},
        {"a negative margin", 21590, 27940, -1, 635, 635, 635, "na_letter_8.5x11in", {215.9, 279.4}, office,
         "na_letter_8.5x11in"},
        {"a margin of half the width", 21000, 29700, 10500, 0, 0, 0, "iso_a4_210x297mm", a4, office,
         "iso_a4_210x297mm"},
        {"a margin just under half the length", 21000, 29700, 0, 14849, 0, 0, "iso_a4_210x297mm", a4,
         {0, 148.49, 0, 0}, "iso_a4_210x297mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PrinterPaper paper =
            defaultPaper(describedPaper(c.width, c.length, c.left, c.top, c.right, c.bottom, c.named).get());

        // Sizes are compared in millimetres to within 0.01, one hundredth as the server counts, so
        // 21590 must read as 215.9.
        const QSizeF size = paper.layout.pageSize().size(QPageSize::Millimeter);
        EXPECT_NEAR(size.width(), c.size.width(), 0.01);
        EXPECT_NEAR(size.height(), c.size.height(), 0.01);
        // Margins are read in millimetres too, so 423 hundredths must read as 4.23.
        const QMarginsF margins = paper.layout.margins(QPageLayout::Millimeter);
        EXPECT_NEAR(margins.left(), c.margins.left(), 0.01);
        EXPECT_NEAR(margins.top(), c.margins.top(), 0.01);
        EXPECT_NEAR(margins.right(), c.margins.right(), 0.01);
        EXPECT_NEAR(margins.bottom(), c.margins.bottom(), 0.01);
        EXPECT_EQ(paper.name, c.name) << "the job names the paper of its page";
    }
}

TEST(PrinterPaper, APrinterThatNamesNoPaperGetsA4WithTheMarginsOfOfficePrinters)
{
    // This is an empty message, with no media-col-default and no media-default.
    const IppMessage description(ippNew());

    const PrinterPaper paper = defaultPaper(description.get());

    // The fallback must be the standard A4 page size itself, not merely a page of its dimensions.
    EXPECT_EQ(paper.layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(paper.layout.margins(QPageLayout::Millimeter), QMarginsF(4, 4, 4, 4));
    EXPECT_EQ(paper.name, "iso_a4_210x297mm");
}
