#pragma once

#include <memory>

#include "platform/SingleCopyGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/printing/WindowPrinter.h"

// What the window asks of the desktop beyond its own widgets.
struct PlatformServices {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<WindowPrinter> printer;
    std::unique_ptr<SingleCopyGuard> singleCopy;

    static PlatformServices real();
};
