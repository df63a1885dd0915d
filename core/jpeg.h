#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace ferrovane {

// A decoded picture: width * height pixels, three bytes (R, G, B) each, rows
// top to bottom without padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// How much of a picture is wanted, in pixels from its top-left corner.
struct PixelSize {
    int width = std::numeric_limits<int>::max();
    int height = std::numeric_limits<int>::max();
};

// Decodes the top-left part of JPEG data, at most visible in each direction,
// with libjpeg-turbo; columns and rows beyond it are never decoded. Throws
// Failure carrying the decoder's own message when the data cannot be
// decoded, and also when the decoder warns (a truncated file, corrupt data),
// since then the picture could only be decoded in part; and
// "Picture too large (WxH)" when the header claims more than a million
// pixels, far beyond any picture of the program, and "Picture has too many
// scans (more than 100)" once a progressive picture begins its 101st scan.
RgbImage decodeJpeg(std::span<const std::uint8_t> data, PixelSize visible = {});

}  // namespace ferrovane
