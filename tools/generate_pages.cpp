// Writes the page units of the links whose texts are computed, into the
// pages/ folder of the source tree given as the only argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/pagegen/GeneratedLinks.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_pages SOURCE_DIR\n");
        return 2;
    }
    for (const GeneratedLink& link : generatedLinks()) {
        const std::string path = std::string(argv[1]) + "/pages/" + link.name + ".cpp";
        std::ofstream file(path, std::ios::binary);
        file << linkUnitSource(link);
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
