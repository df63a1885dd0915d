#include "core/jpeg.h"

#include "core/failure.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ferrovane {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
// It jumps back with the message already formatted, and decodeJpeg throws
// from there, so no C++ exception ever crosses the C library's frames.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void exitWithMessage(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Warnings (a truncated file, say) still give a picture; they are neither
// printed nor reported.
void ignoreMessage(j_common_ptr) {}

// The program's pictures are a few hundred pixels wide; a header that claims
// far more is refused before memory is reserved for it.
constexpr unsigned long kMaxPixels = 1UL << 26;

// setjmp sits in a function whose own locals never change after it, so
// nothing read after the jump is indeterminate; all state lives in the
// caller's objects.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::uint8_t> data,
                RgbImage& image) {
    if (setjmp(errors.escape))
        return false;
    jpeg_create_decompress(&info);
    // libjpeg-turbo 2.1 takes a non-const buffer but only reads it.
    jpeg_mem_src(&info, const_cast<unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    if (static_cast<unsigned long long>(info.output_width) * info.output_height > kMaxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "Picture too large (%ux%u)", info.output_width,
                      info.output_height);
        return false;
    }
    jpeg_start_decompress(&info);

    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    const std::size_t stride = std::size_t{info.output_width} * 3;
    image.rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

RgbImage decodeJpeg(std::span<const std::uint8_t> data) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitWithMessage;
    errors.base.output_message = ignoreMessage;

    RgbImage image;
    const bool decoded = decodeInto(info, errors, data, image);
    jpeg_destroy_decompress(&info);
    if (!decoded)
        throw Failure(errors.message);
    return image;
}

}  // namespace ferrovane
