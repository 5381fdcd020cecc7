#pragma once

#include <QStringView>

// The characters that typing never puts into the calculator's fields or the
// search field: signs, lower-case Latin letters with the signs of their
// keyboard rows, and the lower-case Cyrillic letters but ё.
inline constexpr QStringView kRejectedKeys =
    u"!@#$%^&*()_+=qwertyuiop[]asdfghjkl;'zxcvbnmйцукенгшщзхъфывапролджэячсмитьбю";

inline bool isRejectedKey(char16_t key)
{
    return kRejectedKeys.contains(QChar(key));
}
