/*
 * Reads a printer's default paper from the description the print server sent: the size and margins
 * from its media-col-default collection and the name from its media-default keyword, all in
 * hundredths of a millimetre. A size outside 50 mm to 5 m falls back to A4, and margins that do
 * not fit fall back to 4 mm on each edge. The result is a portrait QPageLayout in millimetres,
 * together with the paper's name.
 */
#include "platform/printing/PrinterPaper.h"

#include <QSizeF>

namespace {

// The print server measures paper in hundredths of a millimetre.
constexpr int kA4Width = 21000;
constexpr int kA4Length = 29700;
constexpr int kOfficeMargin = 400;

// Paper that printers take: from a receipt roll to a plotter's sheet.
constexpr int kShortestSide = 5000;
constexpr int kLongestSide = 500000;

int dimension(ipp_t* collection, const char* name)
{
    // A missing collection or attribute reads as 0 here, which realSide refuses, so a description
    // without a size ends up as A4.
    return ippGetInteger(ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

bool realSide(int side)
{
    return side >= kShortestSide && side <= kLongestSide;
}

// Each margin takes less than half of the side it cuts.
bool realMargins(const QMargins& margins, int width, int length)
{
    // margin < side - margin means twice the margin is less than the side: on a sheet 21000 wide,
    // a left margin of 10499 fits and 10500 does not.
    const auto fits = [](int margin, int side) { return margin >= 0 && margin < side - margin; };
    return fits(margins.left(), width) && fits(margins.right(), width) && fits(margins.top(), length)
        && fits(margins.bottom(), length);
}

}  // namespace

PrinterPaper defaultPaper(ipp_t* printerDescription)
{
    ipp_t* media =
        ippGetCollection(ippFindAttribute(printerDescription, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0);
    ipp_t* size = ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    int width = dimension(size, "x-dimension");
    int length = dimension(size, "y-dimension");
    QMargins margins(dimension(media, "media-left-margin"), dimension(media, "media-top-margin"),
                     dimension(media, "media-right-margin"), dimension(media, "media-bottom-margin"));
    const char* named =
        ippGetString(ippFindAttribute(printerDescription, "media-default", IPP_TAG_KEYWORD), 0, nullptr);
    // The printer's word is taken only for paper that printers take.
    const bool realPaper = realSide(width) && realSide(length);
    if (!realPaper) {
        width = kA4Width;
        length = kA4Length;
        // The printer's name belonged to the refused size, so the name is looked up for the A4
        // size below instead.
        named = nullptr;
    }
    if (!realPaper || !realMargins(margins, width, length))
        margins = QMargins(kOfficeMargin, kOfficeMargin, kOfficeMargin, kOfficeMargin);
    const pwg_media_t* standard = pwgMediaForSize(width, length);
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    return {QPageLayout(QPageSize(QSizeF(mm(width), mm(length)), QPageSize::Millimeter), QPageLayout::Portrait,
                        QMarginsF(mm(margins.left()), mm(margins.top()), mm(margins.right()), mm(margins.bottom())),
                        QPageLayout::Millimeter),
            named ? named : standard ? standard->pwg : ""};
}
