#pragma once

#include <cstdint>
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

// Decodes JPEG data with libjpeg-turbo. Throws Failure carrying the
// decoder's own message when the data cannot be decoded; the decoder's
// warnings are neither printed nor reported.
RgbImage decodeJpeg(std::span<const std::uint8_t> data);

}  // namespace ferrovane
