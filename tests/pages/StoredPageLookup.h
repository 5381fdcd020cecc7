#pragma once

#include <stdexcept>
#include <string>

#include "pages/PageLinks.h"

// The stored page with the given book number, wherever its link keeps it.
inline const TablePage& storedPage(int number)
{
    for (const auto& link : storedPageLinks())
        for (const TablePage& page : link)
            if (page.number == number)
                return page;
    throw std::out_of_range("no stored page " + std::to_string(number));
}
