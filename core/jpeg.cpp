#include "core/jpeg.h"

#include "core/failure.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace ferrovane {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
// It jumps back with the message already formatted, and decodeJpeg throws
// from there, so no C++ exception ever crosses the C library's frames.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
};

void exitWithMessage(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// A warning (level -1) means the data are damaged: a truncated file would
// leave the rest of the picture grey, corrupt data would show as smears. Such
// a picture is refused like one that cannot be decoded at all, with the first
// warning's message, unless the decoder gives up with an error of its own
// later ("JPEG datastream contains no image" after the end of a file cut
// short in its header). Trace messages (levels 0 and up) are neither printed
// nor reported.
void keepFirstWarning(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && errors->warning[0] == '\0')
        errors->base.format_message(info, errors->warning);
}

// The program's pictures are some 50,000 pixels. The decoder holds a whole
// progressive picture in memory before its first row, whatever part of it is
// shown, so a header that claims more is refused before anything is
// reserved for it.
constexpr unsigned long long kMaxPixels = 1ULL << 20;

// Real progressive pictures have some ten scans. The decoder goes over the
// whole picture for each one, however few bytes it takes, so a picture of
// scans beyond any encoder's would hold the program for seconds; it is
// refused as soon as its first scan too many begins.
constexpr int kMaxScans = 100;

// Called by the decoder before each step of its reading, also between the
// scans it reads for a progressive picture before its first row.
void refuseTooManyScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMaxScans)
        return;
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "Picture has too many scans (more than %d)", kMaxScans);
    std::longjmp(errors->escape, 1);
}

// setjmp sits in a function whose own locals never change after it, so
// nothing read after the jump is indeterminate; all state lives in the
// caller's objects.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, jpeg_progress_mgr& progress,
                std::span<const std::uint8_t> data, PixelSize visible, RgbImage& image,
                std::vector<std::uint8_t>& row) {
    if (setjmp(errors.escape))
        return false;
    jpeg_create_decompress(&info);
    // Creating the decoder clears all but its error manager.
    info.progress = &progress;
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

    const JDIMENSION width = std::min<JDIMENSION>(info.output_width, std::max(visible.width, 1));
    const JDIMENSION height = std::min<JDIMENSION>(info.output_height, std::max(visible.height, 1));
    // The decoder widens the columns it decodes to its blocks' edge; the
    // rows it gives are output_width wide from then on.
    JDIMENSION left = 0;
    JDIMENSION decodedWidth = width;
    jpeg_crop_scanline(&info, &left, &decodedWidth);

    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    const std::size_t stride = std::size_t{width} * 3;
    image.rgb.resize(stride * height);
    row.resize(std::size_t{info.output_width} * 3);
    while (info.output_scanline < height) {
        const std::size_t at = info.output_scanline;
        JSAMPROW rows = row.data();
        if (jpeg_read_scanlines(&info, &rows, 1) != 1) {
            info.err->msg_code = JWRN_JPEG_EOF;
            exitWithMessage(reinterpret_cast<j_common_ptr>(&info));
        }
        if (errors.warning[0] != '\0')
            break;
        std::copy_n(row.data(), stride, image.rgb.data() + stride * at);
    }
    // The rows below are not wanted; finishing would decode them.
    if (height < info.output_height || errors.warning[0] != '\0')
        jpeg_abort_decompress(&info);
    else
        jpeg_finish_decompress(&info);
    if (errors.warning[0] == '\0')
        return true;
    std::copy_n(errors.warning, sizeof errors.warning, errors.message);
    return false;
}

}  // namespace

RgbImage decodeJpeg(std::span<const std::uint8_t> data, PixelSize visible) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitWithMessage;
    errors.base.emit_message = keepFirstWarning;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = refuseTooManyScans;

    RgbImage image;
    std::vector<std::uint8_t> row;
    const bool decoded = decodeInto(info, errors, progress, data, visible, image, row);
    jpeg_destroy_decompress(&info);
    if (!decoded)
        throw Failure(errors.message);
    return image;
}

}  // namespace ferrovane
