#include "core/jpeg.h"
#include "core/failure.h"
#include "memory/many_scans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> shippedPicture(const std::string& name) {
    std::ifstream file(std::string(FERROVANE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string failureOf(const std::vector<std::uint8_t>& data) {
    try {
        ferrovane::decodeJpeg(data);
    } catch (const ferrovane::Failure& failure) {
        return failure.what();
    }
    return "decoded";
}

TEST(DecodeJpeg, ShippedPictureDecodesToItsSize) {
    const ferrovane::RgbImage image = ferrovane::decodeJpeg(shippedPicture("plates.jpg"));
    EXPECT_EQ(image.width, 244);
    EXPECT_EQ(image.height, 195);
    ASSERT_EQ(image.rgb.size(), 244u * 195u * 3u);
    // The pictures are drawn on white: the bottom-right corner stays plain.
    EXPECT_GT(image.rgb.back(), 240);
}

struct Visible {
    const char* name;
    const char* picture;
    ferrovane::PixelSize visible;
    int width;  // of the part decoded
    int height;
};

class DecodeJpegPart : public testing::TestWithParam<Visible> {};

// Only the visible part is decoded, and it is exactly the top-left of the
// whole picture, up to its last column and row, where the decoder's blocks
// and its smoothing of colour end.
TEST_P(DecodeJpegPart, IsTheTopLeftOfTheWholePicture) {
    const std::vector<std::uint8_t> data = shippedPicture(GetParam().picture);
    const ferrovane::RgbImage whole = ferrovane::decodeJpeg(data);
    const ferrovane::RgbImage part = ferrovane::decodeJpeg(data, GetParam().visible);
    ASSERT_EQ(part.width, GetParam().width);
    ASSERT_EQ(part.height, GetParam().height);
    ASSERT_EQ(part.rgb.size(), std::size_t(part.width) * part.height * 3);
    const std::size_t partStride = std::size_t(part.width) * 3;
    const std::size_t wholeStride = std::size_t(whole.width) * 3;
    for (int row = 0; row < part.height; ++row) {
        const auto* wholeRow = whole.rgb.data() + wholeStride * row;
        ASSERT_TRUE(std::equal(wholeRow, wholeRow + partStride, part.rgb.data() + partStride * row)) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DecodeJpegPart,
                         testing::Values(Visible{"BoxAt96Dpi", "plates.jpg", {195, 156}, 195, 156},
                                         Visible{"WiderThanHigh", "parallel.jpg", {195, 156}, 195, 143},
                                         Visible{"OddCorner", "sphere.jpg", {17, 9}, 17, 9},
                                         Visible{"OnePixel", "plates.jpg", {1, 1}, 1, 1},
                                         Visible{"OneColumn", "cylinder.jpg", {1, 1000}, 1, 195},
                                         Visible{"OneRow", "cylinder.jpg", {1000, 1}, 244, 1},
                                         Visible{"NothingVisibleStillOnePixel", "charge.jpg", {0, 0}, 1, 1},
                                         Visible{"BoxLargerThanThePicture", "plates.jpg", {293, 234}, 244, 195}),
                         [](const testing::TestParamInfo<Visible>& info) { return info.param.name; });

struct Broken {
    const char* name;
    std::vector<std::uint8_t> data;
    const char* message;
};

class DecodeJpegFailure : public testing::TestWithParam<Broken> {};

TEST_P(DecodeJpegFailure, ThrowsTheDecodersMessage) {
    EXPECT_EQ(failureOf(GetParam().data), GetParam().message);
}

// The picture with its frame header claiming side x side pixels.
std::vector<std::uint8_t> withHugeFrame(unsigned side) {
    std::vector<std::uint8_t> data = shippedPicture("plates.jpg");
    for (std::size_t i = 0; i + 9 < data.size(); ++i) {
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
            for (std::size_t b = i + 5; b < i + 9; b += 2) {
                data[b] = static_cast<std::uint8_t>(side >> 8);
                data[b + 1] = static_cast<std::uint8_t>(side);
            }
            break;
        }
    }
    return data;
}

std::vector<std::uint8_t> firstBytes(const std::string& name, std::size_t count) {
    std::vector<std::uint8_t> data = shippedPicture(name);
    data.resize(count);
    return data;
}

// A restart marker in the middle of the picture's data, where the picture
// has no restart intervals: the data after it are out of step.
std::vector<std::uint8_t> withMarkerInTheMiddle() {
    std::vector<std::uint8_t> data = shippedPicture("plates.jpg");
    data.insert(data.begin() + static_cast<std::ptrdiff_t>(data.size() / 2), {0xFF, 0xD0});
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    BrokenData, DecodeJpegFailure,
    testing::Values(Broken{"Empty", {}, "Empty input file"},
                    Broken{"NotJpeg", {'n', 'o', ' ', 'p', 'i', 'c'}, "Not a JPEG file: starts with 0x6e 0x6f"},
                    Broken{"StartOfImageOnly", {0xFF, 0xD8}, "JPEG datastream contains no image"},
                    // 60000 is within the format's limit of 65535.
                    Broken{"HugeFrame", withHugeFrame(60000), "Picture too large (60000x60000)"},
                    Broken{"HeaderOf8192x8192", withHugeFrame(8192), "Picture too large (8192x8192)"},
                    // Pictures cut short or damaged would be drawn half grey
                    // or smeared: the decoder's warnings are failures.
                    Broken{"PlatesFirst1500Bytes", firstBytes("plates.jpg", 1500), "Premature end of JPEG file"},
                    Broken{"PlatesFirst3072Bytes", firstBytes("plates.jpg", 3072), "Premature end of JPEG file"},
                    Broken{"SeriesWithoutItsEndMarker", firstBytes("series.jpg", 3704), "Premature end of JPEG file"},
                    Broken{"MarkerInTheMiddle", withMarkerInTheMiddle(),
                           "Corrupt JPEG data: premature end of data segment"}),
    [](const testing::TestParamInfo<Broken>& info) { return info.param.name; });

struct Scans {
    const char* name;
    int scans;
    const char* outcome;
};

void PrintTo(const Scans& c, std::ostream* os) {
    *os << c.name;
}

class DecodeJpegScans : public testing::TestWithParam<Scans> {};

// Real progressive pictures have some ten scans. The decoder goes over the
// whole picture for each scan, however small, so a picture of more than a
// hundred is refused as soon as its first scan too many begins: at the
// largest size let through, scans of 12 bytes that fill 1 MiB would take
// seconds.
TEST_P(DecodeJpegScans, AreAtMostAHundred) {
    const std::vector<std::uint8_t> picture = pictureOfScans(1024, GetParam().scans);
    ASSERT_LE(picture.size(), std::size_t{1} << 20);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf(picture), GetParam().outcome);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(Pictures, DecodeJpegScans,
                         testing::Values(Scans{"Four", 4, "decoded"}, Scans{"AHundred", 100, "decoded"},
                                         Scans{"AHundredAndOne", 101, "Picture has too many scans (more than 100)"},
                                         Scans{"AsManyAsFitInAMebibyte", 87000,
                                               "Picture has too many scans (more than 100)"}),
                         [](const testing::TestParamInfo<Scans>& info) { return info.param.name; });

}  // namespace
