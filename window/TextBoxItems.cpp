#include "window/TextBoxItems.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

bool isLineWide(QAccessible::TextBoundaryType boundary)
{
    return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary
        && boundary != QAccessible::SentenceBoundary;
}

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    default:
        return QTextBoundaryFinder::Sentence;
    }
}

// Where the pieces start and end, in order: the text's start and end, and
// every break where a character, word or sentence starts or ends. The
// finder only ever moves forward, so the walk ends at the text's end.
std::vector<int> pieceBounds(const QString& text, QAccessible::TextBoundaryType boundary)
{
    std::vector<int> bounds{0};
    if (!isLineWide(boundary)) {
        QTextBoundaryFinder finder(finderType(boundary), text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
            if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                bounds.push_back(int(at));
    }
    bounds.push_back(int(text.size()));
    return bounds;
}

}  // namespace

TextItem textItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary, ItemPlace place)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (text.isEmpty() || offset < 0 || offset > length)
        return {};

    const std::vector<int> bounds = pieceBounds(text, boundary);
    const int pieces = int(bounds.size()) - 1;
    // The piece that holds the offset: the end of the text is a place after
    // the last piece, but in the line.
    int holding = pieces;
    if (offset < length)
        holding = int(std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin()) - 1;
    else if (isLineWide(boundary))
        holding = 0;

    const int found = holding + (place == ItemPlace::Before ? -1 : place == ItemPlace::After ? 1 : 0);
    if (found < 0 || found >= pieces)
        return {};
    const int start = bounds[size_t(found)];
    const int end = bounds[size_t(found) + 1];
    return {text.mid(start, end - start), start, end};
}
