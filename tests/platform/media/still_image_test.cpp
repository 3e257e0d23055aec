#include "platform/media/picture_limits.h"
#include "platform/media/still_image.h"
#include "support/picture_files.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const platform::Texture> decode(const std::string& bytes, std::string& error) {
    return platform::decodeStillImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error);
}

TEST(StillImage, APngBecomesASmoothTexture) {
    std::string error;
    const auto texture = decode(testing_support::pngBytes(3, 2, {10, 20, 30, 255}), error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->filter, platform::TextureFilter::Linear);
    EXPECT_EQ(texture->picture.at(2, 1)[2], 30);
}

TEST(StillImage, WhatIsNotAPictureThatMayBeShownIsRefused) {
    const int side = platform::kLargestPictureSide;
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"nothing", "", "neither PNG nor JPEG"},
        {"garbage", std::string(200, '\x17'), "neither PNG nor JPEG"},
        {"a GIF", testing_support::gifBytes(2, 2, {testing_support::filledFrame(2, 2, 1)}), "neither PNG nor JPEG"},
        {"a PNG cut short", testing_support::pngBytes(8, 8).substr(0, 40), "does not decode"},
        {"a PNG header and garbage", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\x01'), "does not decode"},
        {"too tall", testing_support::pngBytes(1, side + 1), "1 × 2049 pixels, more than 2048 a side"},
        {"over the file limit", std::string(platform::kLargestPictureBytes + 1, '\x89'), "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decode(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
