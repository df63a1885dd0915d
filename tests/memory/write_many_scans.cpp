// Writes the picture of many scans to a file: write_many_scans FILE SIDE SCANS.
#include "memory/many_scans.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: write_many_scans FILE SIDE SCANS\n", stderr);
        return 2;
    }
    const std::vector<std::uint8_t> picture = pictureOfScans(std::atoi(argv[2]), std::atoi(argv[3]));
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    return file ? 0 : 1;
}
