#pragma once

#include <QAccessible>
#include <QString>

// A piece of a text box's one-line text that assistive technology asks
// for: a character, a word, a sentence or the line, with where it starts
// and ends. No piece: an empty text from -1 to -1.
struct TextItem {
    QString text;
    int start = -1;
    int end = -1;
};

enum class ItemPlace { Before, At, After };

// The piece of the kind asked for that holds the offset, or the one just
// before or after that piece. Between two words, the blanks and signs
// there make a piece of their own. An offset of -1 means the text's end,
// which lies after the last character, word and sentence but still in the
// line. An offset outside the text, or an empty text, finds nothing.
TextItem textItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary, ItemPlace place);
