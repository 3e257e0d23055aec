// Pictures: the built-in patterns, textures read from PNG files in content, PNG writing
// and the row flip of read-back frames.

#include "support/engine_fixture.h"

#include "platform/render/picture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PictureTest : public testing_support::EngineTest {};

TEST_F(PictureTest, BuiltInPatternsAreOpaqueAndNotFlat) {
    for (const char* name : {"checker", "stripes", "noise", "grass", "water", "bark", "dots"}) {
        SCOPED_TRACE(name);
        const auto p = platform::builtInPattern(name);
        ASSERT_TRUE(p);
        // Four bytes a pixel with no padding between rows, which lets the loop below step through
        // the pixels by 4.
        ASSERT_EQ(p->rgba.size(), static_cast<std::size_t>(p->width * p->height * 4));
        int lo = 255, hi = 0;
        for (std::size_t i = 0; i < p->rgba.size(); i += 4) {
            EXPECT_EQ(p->rgba[i + 3], 255);
            // Only the red byte is compared, so a pattern has to vary in red by more than 10 of
            // 255.
            lo = std::min<int>(lo, p->rgba[i]);
            hi = std::max<int>(hi, p->rgba[i]);
        }
        EXPECT_GT(hi - lo, 10);
    }
    EXPECT_FALSE(platform::builtInPattern("marble"));
}

TEST_F(PictureTest, PngWrittenIsReadBackAsATexture) {
    platform::Picture p;
    p.width = 2;
    p.height = 2;
    // Rows run from the top: red and green, then blue and white.
    p.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const std::string root = engine.content().root();
    // writePng takes a full path while loadTexture takes a name under the root, so the two calls
    // spell the same file differently.
    ASSERT_TRUE(platform::writePng(root + "/pictures/tile.png", p)) << "missing folders are made";
    const auto read = platform::loadTexture("pictures/tile.png", root);
    ASSERT_TRUE(read);
    // PNG is lossless, so the bytes must match exactly.
    EXPECT_EQ(read->rgba, p.rgba);

    p.flipRows();
    EXPECT_EQ(p.at(0, 0)[2], 255) << "the blue bottom row is now on top";
    EXPECT_EQ(p.at(1, 1)[1], 255);
}

TEST_F(PictureTest, MissingTexturesAndUnwritablePathsAreLoggedFailures) {
    EXPECT_FALSE(platform::loadTexture("nowhere.png", engine.content().root()));
    platform::Picture empty;
    EXPECT_FALSE(platform::writePng(engine.content().root() + "/x.png", empty));
    platform::Picture one{1, 1, {1, 2, 3, 4}};
    // Missing folders are normally created, so failure needs a place where that is impossible:
    // /proc on Linux takes no new folders.
    EXPECT_FALSE(platform::writePng("/proc/no-such-place/x.png", one));
    int errors = 0;
    for (const auto& l : platform::Log::lines()) errors += l.level == platform::LogLevel::Error;
    // One error for each of the three failures; an extra error logged by any of the calls would
    // break the count too.
    EXPECT_EQ(errors, 3);
}

}  // namespace
