#include "platform/media/gif_decoder.h"
#include "platform/media/picture_limits.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

using testing_support::filledFrame;
using testing_support::GifFrame;
using testing_support::gifBytes;

std::shared_ptr<const platform::Animation> decode(const std::string& bytes, std::string* error = nullptr) {
    std::string why;
    auto animation =
        platform::decodeGif({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, why);
    if (error) *error = why;
    return animation;
}

std::array<std::uint8_t, 4> pixel(const platform::Animation& a, std::size_t frame, int x, int y) {
    const std::uint8_t* p = a.frames[frame].sprite->texture->picture.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

constexpr std::array<std::uint8_t, 4> kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kClear{0, 0, 0, 0};

TEST(GifDecoder, FramesAreWholePicturesWithTheirTimesAndHardEdges) {
    GifFrame patch;  // a 2 × 1 patch whose left pixel is transparent
    patch.left = 1;
    patch.top = 1;
    patch.width = 2;
    patch.height = 1;
    patch.indices = {0, 3};
    patch.transparent = 0;
    patch.delayCentiseconds = 1;
    const auto a = decode(gifBytes(3, 2, {filledFrame(3, 2, 1, 25), patch}));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 3);
    EXPECT_EQ(a->height, 2);
    ASSERT_EQ(a->frames.size(), 2u);
    EXPECT_DOUBLE_EQ(a->frames[0].seconds, 0.25);
    EXPECT_DOUBLE_EQ(a->frames[1].seconds, 0.01);
    for (const auto& f : a->frames) {
        EXPECT_EQ(f.sprite->texture->filter, platform::TextureFilter::Point);
        EXPECT_EQ(f.sprite->size, glm::vec2(3, 2));
    }
    EXPECT_EQ(pixel(*a, 1, 1, 1), kRed) << "a transparent pixel shows the frame below";
    EXPECT_EQ(pixel(*a, 1, 2, 1), kBlue);
    EXPECT_EQ(pixel(*a, 1, 0, 0), kRed);
}

TEST(GifDecoder, EachFramesDisposalDecidesWhatTheNextOneDrawsOver) {
    struct Case {
        int disposal;
        std::array<std::uint8_t, 4> leftBehind;  // at (0, 0) in the third frame
    };
    const Case cases[] = {
        {DISPOSAL_UNSPECIFIED, kBlue},
        {DISPOSE_DO_NOT, kBlue},
        {DISPOSE_BACKGROUND, kClear},
        {DISPOSE_PREVIOUS, kRed},
    };
    for (const Case& c : cases) {
        GifFrame blue = filledFrame(2, 1, 3);  // over the top-left of a red picture
        blue.disposal = c.disposal;
        GifFrame dot = filledFrame(1, 1, 2);  // the bottom-right pixel turns green
        dot.left = 1;
        dot.top = 1;
        const auto a = decode(gifBytes(2, 2, {filledFrame(2, 2, 1), blue, dot}));
        ASSERT_TRUE(a) << c.disposal;
        ASSERT_EQ(a->frames.size(), 3u);
        EXPECT_EQ(pixel(*a, 1, 0, 0), kBlue) << c.disposal;
        EXPECT_EQ(pixel(*a, 2, 0, 0), c.leftBehind) << "disposal " << c.disposal;
        EXPECT_EQ(pixel(*a, 2, 1, 1), kGreen) << c.disposal;
        EXPECT_EQ(pixel(*a, 2, 0, 1), kRed) << c.disposal;
    }
}

TEST(GifDecoder, InterlacedRowsLandInPlace) {
    GifFrame column;
    column.width = 1;
    column.height = 8;
    column.indices = {0, 1, 2, 3, 0, 1, 2, 3};
    column.interlaced = true;
    const auto a = decode(gifBytes(1, 8, {column}));
    ASSERT_TRUE(a);
    const std::array<std::uint8_t, 4> colours[] = {{0, 0, 0, 255}, kRed, kGreen, kBlue};
    for (int y = 0; y < 8; ++y) EXPECT_EQ(pixel(*a, 0, 0, y), colours[column.indices[y]]) << "row " << y;
}

TEST(GifDecoder, WhatCannotBeShownIsRefusedWhole) {
    std::vector<GifFrame> many(10000, filledFrame(1, 1, 1));
    std::vector<GifFrame> oneTooMany(platform::kMostAnimationFrames + 1, filledFrame(1, 1, 1));
    const std::string good = gifBytes(4, 4, {filledFrame(4, 4, 1), filledFrame(4, 4, 2)});
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"nothing", "", "the animation is not a GIF"},
        {"garbage", std::string(300, '\x5a'), "the animation is not a GIF"},
        {"a PNG", testing_support::pngBytes(2, 2), "the animation is not a GIF"},
        {"ten thousand frames", gifBytes(1, 1, many), "the animation has more than 300 frames"},
        {"301 frames", gifBytes(1, 1, oneTooMany), "the animation has more than 300 frames"},
        {"too wide", gifBytes(platform::kLargestPictureSide + 1, 1, {filledFrame(1, 1, 1)}),
         "the animation is 2049 × 1 pixels, not 1 to 2048 a side"},
        {"cut short", good.substr(0, good.size() - 12), "broken"},
        {"no frames", gifBytes(4, 4, {}), "the animation has no frames"},
        {"over the file limit", std::string(platform::kLargestPictureBytes + 1, 'G'),
         "the animation is larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decode(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_TRUE(decode(gifBytes(1, 1, std::vector<GifFrame>(platform::kMostAnimationFrames, filledFrame(1, 1, 1)))))
        << "300 frames are allowed";
}

}  // namespace
