#include "memory/many_scans.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

std::vector<std::uint8_t> pictureOfScans(int side, int scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &encoded, &size);
    info.image_width = static_cast<JDIMENSION>(side);
    info.image_height = static_cast<JDIMENSION>(side);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // An AC scan that follows no refinement gives no warning when it comes
    // again, as a refinement scan would.
    static const jpeg_scan_info script[] = {
        {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    info.scan_info = script;
    info.num_scans = 4;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * 3, 200);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> picture(encoded, encoded + size);
    std::free(encoded);

    // The last scan runs from its marker to the end-of-image marker.
    std::size_t last = picture.size() - 2;
    while (last > 0 && !(picture[last] == 0xFF && picture[last + 1] == 0xDA))
        --last;
    if (last == 0)
        throw std::runtime_error("no scan in the encoded picture");
    const std::vector<std::uint8_t> scan(picture.begin() + static_cast<std::ptrdiff_t>(last), picture.end() - 2);
    picture.resize(picture.size() - 2);
    for (int more = 4; more < scans; ++more)
        picture.insert(picture.end(), scan.begin(), scan.end());
    picture.insert(picture.end(), {0xFF, 0xD9});
    return picture;
}
