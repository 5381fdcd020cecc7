/*
 * real() wires in the desktop implementations: Qt message boxes, the CUPS printer and the
 * lock-file guard.
 */
#include "platform/PlatformServices.h"

PlatformServices PlatformServices::real()
{
    return {std::make_unique<QtMessageBoxes>(), std::make_unique<QtWindowPrinter>(),
            std::make_unique<LockFileGuard>()};
}
