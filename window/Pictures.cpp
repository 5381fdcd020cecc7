/*
 * Builds the window's icons from the XPM pixmap data compiled into the program. Each icon holds a
 * larger and a smaller pixmap, from which QIcon picks by the size requested; the printer icon has
 * only one.
 */
#include "window/Pictures.h"

#include <QPixmap>

#include "window/pictures/book16.xpm"
#include "window/pictures/book32.xpm"
#include "window/pictures/info16.xpm"
#include "window/pictures/info32.xpm"
#include "window/pictures/pageturn16.xpm"
#include "window/pictures/pageturn32.xpm"
#include "window/pictures/printer32.xpm"
#include "window/pictures/question16.xpm"
#include "window/pictures/question32.xpm"

namespace {

QIcon iconOf(const char* const* large, const char* const* small)
{
    // QIcon chooses among the pixmaps it holds by the size requested.
    QIcon icon{QPixmap(large)};
    icon.addPixmap(QPixmap(small));
    return icon;
}

}  // namespace

QIcon bookPicture()
{
    return iconOf(book32_xpm, book16_xpm);
}

QIcon pageTurningPicture()
{
    return iconOf(pageturn32_xpm, pageturn16_xpm);
}

QIcon questionMarkPicture()
{
    return iconOf(question32_xpm, question16_xpm);
}

QIcon informationPicture()
{
    return iconOf(info32_xpm, info16_xpm);
}

QIcon printerPicture()
{
    // Only one pixmap is given, so it serves every size of the printer icon.
    return QIcon(QPixmap(printer32_xpm));
}
