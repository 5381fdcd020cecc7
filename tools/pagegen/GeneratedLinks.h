#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/TablePage.h"

// The links of the page display whose pages the book quotes only in part:
// their other texts are computed by Pavlovsky's formula.

struct PageHead {
    int number;
    const char* sizeCaption;
    const char* tableCaption;
    const char* bareSize;
    std::array<const char*, kSlopeColumns> slopes;
};

struct GeneratedLink {
    const char* name;  // ShowPages15To20
    const char* next;  // what the link calls last
    const char* comment;
    std::vector<PageHead> pages;
};

const std::vector<GeneratedLink>& generatedLinks();

// The whole source of the link's unit, pages/<name>.cpp.
std::string linkUnitSource(const GeneratedLink& link);
