// Made clips kept between runs: an entry is found only when it is whole, a damaged one is
// made again, and a load hands out its clip before the samples are made.

#include "platform/audio/clip_cache.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_synthesizer.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ClipCacheTest : public testing_support::EngineTest {
protected:
    // The process id keeps runs at the same time out of each other's folder, and removing it first
    // clears what an earlier process with that id left. The library is cleared so that clips from
    // other tests cannot answer a load here.
    ClipCacheTest() : folder(fs::temp_directory_path() / ("moonfang-clip-cache-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        ClipLibrary::setCacheFolder(folder);
        ClipLibrary::clear();
        writeContent("sounds/beep.json", R"({"sampleRate": 8000, "variants": [
            {"length": 0.25, "layers": [{"wave": "sine", "freq": [440, 440]}]}]})");
    }
    // The cache folder is a setting of the whole library, so the default is put back for the tests
    // that follow.
    ~ClipCacheTest() override {
        ClipLibrary::clear();
        ClipLibrary::setCacheFolder(ClipCache::defaultFolder());
        fs::remove_all(folder);
    }

    // Renders variant 0 past both library and cache, as the reference for what a made clip must
    // hold. The comparisons are exact, so rendering must give the same floats each time.
    std::vector<float> synthesized() {
        return ClipSynthesizer::render(engine.content().readJson("sounds/beep.json"), 0);
    }

    fs::path folder;
};

TEST_F(ClipCacheTest, AnEntryIsFoundOnlyWhenWhole) {
    const ClipCache cache(folder);
    const std::vector<float> samples = {0.5f, -0.25f, 1.0f, 0.0f};
    cache.write(42, 8000, samples);
    EXPECT_EQ(cache.read(42, 8000, 4), samples);

    struct Case {
        const char* what;
        std::uint64_t key;
        int rate;
        std::size_t count;
        std::function<void(const fs::path&)> damage;
    };
    const auto cut = [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 3); };
    // Opening for both reading and writing keeps the contents, where writing alone would empty the
    // file. The size stays the same, so only a check of the contents can notice the changed byte.
    const auto flip = [](const fs::path& f) {
        std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(40);
        io.put('\x7f');
    };
    const auto grow = [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "x"; };
    // The first three cases ask a whole entry for something it is not, the last three ask
    // correctly for a damaged one. Each round writes the entry anew, so damage does not carry
    // over.
    for (const Case& c : {Case{"another key", 43, 8000, 4, nullptr}, Case{"another rate", 42, 22050, 4, nullptr},
                          Case{"another length", 42, 8000, 5, nullptr}, Case{"cut short", 42, 8000, 4, cut},
                          Case{"a changed byte", 42, 8000, 4, flip}, Case{"bytes after it", 42, 8000, 4, grow}}) {
        cache.write(42, 8000, samples);
        if (c.damage) c.damage(cache.fileOf(42));
        EXPECT_FALSE(cache.read(c.key, c.rate, c.count).has_value()) << c.what;
    }
    EXPECT_FALSE(ClipCache({}).read(42, 8000, 4).has_value()) << "no folder keeps nothing";
}

TEST_F(ClipCacheTest, ALoadHandsOutTheClipAtOnceAndTheWorkerFillsIt) {
    auto clip = ClipLibrary::load(engine.content(), "sounds/beep.json");
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    // 8000 samples per second for 0.25 s is 2000, known from the recipe before any sample is made.
    EXPECT_EQ(clip->sampleCount(), 2000u);
    if (!clip->ready()) EXPECT_TRUE(clip->samples().empty()) << "nothing to play before it is made";
    ClipLibrary::waitUntilMade();
    ASSERT_TRUE(clip->ready());
    EXPECT_EQ(clip->samples(), synthesized());
    // A default-made directory_iterator is the end, so being unequal to it means the folder holds
    // something.
    EXPECT_EQ(fs::directory_iterator(folder) == fs::directory_iterator(), false) << "kept for the next run";
}

TEST_F(ClipCacheTest, ALaterRunReadsTheCacheAndRemakesADamagedEntry) {
    ClipLibrary::load(engine.content(), "sounds/beep.json");
    ClipLibrary::waitUntilMade();
    ClipLibrary::clear();  // as a new run
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    const fs::path entry = fs::directory_iterator(folder)->path();

    // A stored entry with other samples under the same key shows the cache is what is read.
    const ClipCache cache(folder);
    // Rate and count must match the recipe, 8000 and 2000, or the entry would be refused. A
    // constant 0.125 is nothing the sine would give, so it can only have come from the file.
    std::vector<float> marked(2000, 0.125f);
    // The file is named after its key in hexadecimal, which gives the test the key without working
    // it out itself.
    const std::string name = entry.stem().string();
    const std::uint64_t key = std::stoull(name, nullptr, 16);
    cache.write(key, 8000, marked);
    auto fromCache = ClipLibrary::load(engine.content(), "sounds/beep.json");
    ClipLibrary::waitUntilMade();
    EXPECT_EQ(fromCache->samples(), marked);

    // Damaged, it is made again, and stored whole again.
    ClipLibrary::clear();
    // 100 bytes cannot hold 2000 samples, so the entry is no longer whole.
    fs::resize_file(entry, 100);
    auto remade = ClipLibrary::load(engine.content(), "sounds/beep.json");
    ClipLibrary::waitUntilMade();
    EXPECT_EQ(remade->samples(), synthesized());
    EXPECT_EQ(cache.read(key, 8000, 2000), synthesized());
}

}  // namespace
}  // namespace platform
