#include "core/jpeg.h"
#include "core/failure.h"

#include <gtest/gtest.h>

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

TEST(DecodeJpeg, TruncatedPictureStillDecodes) {
    std::vector<std::uint8_t> data = shippedPicture("plates.jpg");
    data.resize(data.size() * 2 / 3);
    EXPECT_EQ(ferrovane::decodeJpeg(data).width, 244);
}

struct Broken {
    const char* name;
    std::vector<std::uint8_t> data;
    const char* message;
};

class DecodeJpegFailure : public testing::TestWithParam<Broken> {};

TEST_P(DecodeJpegFailure, ThrowsTheDecodersMessage) {
    EXPECT_EQ(failureOf(GetParam().data), GetParam().message);
}

std::vector<std::uint8_t> withHugeFrame() {
    std::vector<std::uint8_t> data = shippedPicture("plates.jpg");
    for (std::size_t i = 0; i + 9 < data.size(); ++i) {
        if (data[i] == 0xFF && (data[i + 1] == 0xC0 || data[i + 1] == 0xC2)) {
            // height and width 60000, within the format's limit
            for (std::size_t b = i + 5; b < i + 9; b += 2) {
                data[b] = 0xEA;
                data[b + 1] = 0x60;
            }
            break;
        }
    }
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    BrokenData, DecodeJpegFailure,
    testing::Values(Broken{"Empty", {}, "Empty input file"},
                    Broken{"NotJpeg", {'n', 'o', ' ', 'p', 'i', 'c'}, "Not a JPEG file: starts with 0x6e 0x6f"},
                    Broken{"StartOfImageOnly", {0xFF, 0xD8}, "JPEG datastream contains no image"},
                    Broken{"HugeFrame", withHugeFrame(), "Picture too large (60000x60000)"}),
    [](const testing::TestParamInfo<Broken>& info) { return info.param.name; });

}  // namespace
