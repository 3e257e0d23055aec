// The real sound path without a sound card: OpenAL Soft writes its output to a wave file
// (its "wave" output, chosen in a config file of the test's own), the game plays "Duck"
// through its sound manager, and the file must hold the quack.

#include "audio_test_scene.h"

#include "platform/audio/clip_library.h"
#include "platform/audio/openal_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved
};

std::uint32_t u32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t u16(const char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Reads 16-bit, 32-bit integer or 32-bit float samples from a RIFF wave file.
WaveFile readWave(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WaveFile wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
    int format = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = u32(bytes.data() + at + 4);
        const char* body = bytes.data() + at + 8;
        if (id == "fmt ") {
            format = u16(body);
            wave.channels = u16(body + 2);
            wave.sampleRate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
            if (format == 0xFFFE) format = u16(body + 24);  // the sub-format of an extensible header
        } else if (id == "data") {
            size = std::min(size, bytes.size() - at - 8);
            const std::size_t step = static_cast<std::size_t>(bits / 8);
            for (std::size_t i = 0; step > 0 && i + step <= size; i += step) {
                if (format == 3 && bits == 32) {
                    float f;
                    std::memcpy(&f, body + i, 4);
                    wave.samples.push_back(f);
                } else if (format == 1 && bits == 16) {
                    wave.samples.push_back(static_cast<std::int16_t>(u16(body + i)) / 32768.0f);
                } else if (format == 1 && bits == 32) {
                    wave.samples.push_back(static_cast<std::int32_t>(u32(body + i)) / 2147483648.0f);
                } else if (format == 1 && bits == 8) {
                    wave.samples.push_back((static_cast<unsigned char>(body[i]) - 128) / 128.0f);
                }
            }
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

class OpenAlDuckTest : public AudioSceneTest {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("moonfang-openal-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        output = folder / "out.wav";
        std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers = wave\n\n[wave]\nfile = " << output.string()
                                              << "\n";
        ::setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    }
    void TearDown() override {
        platform::AudioDevice::install(nullptr);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder, output;
};

TEST_F(OpenAlDuckTest, TheDuckIsHeardInTheWaveOutput) {
    auto device = platform::OpenAlAudioDevice::open();
    ASSERT_NE(device, nullptr) << "OpenAL Soft opened no wave output";
    platform::AudioDevice::install(std::move(device));

    platform::Content content(MOONFANG_TEST_CONTENT_DIR);
    auto duck = platform::ClipLibrary::load(content, "sounds/duck.json");
    platform::ClipLibrary::waitUntilMade();
    AudioManager& manager = makeManager({sound("Duck", {duck})}, 4);
    GlobalAudioPlayer::Play("Duck");
    ASSERT_TRUE(manager.source[0]->isPlaying());

    // The wave output mixes in real time: wait for the quack to end (a bounded wait, not a
    // measure of speed).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager.source[0]->isPlaying() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(manager.source[0]->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    engine.destroy(manager.gameObject());
    engine.runFrames(1);
    platform::AudioDevice::install(nullptr);  // closing the device finishes the file

    const WaveFile wave = readWave(output);
    ASSERT_GT(wave.channels, 0);
    ASSERT_FALSE(wave.samples.empty());
    float peak = 0;
    double energy = 0;
    for (float s : wave.samples) {
        peak = std::max(peak, std::abs(s));
        energy += static_cast<double>(s) * s;
    }
    // Heard at full volume, the quack's 0.3 s reach well above any noise floor.
    const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.sampleRate;
    EXPECT_GT(seconds, 0.25);
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(energy / wave.channels / wave.sampleRate, 0.002);
}

}  // namespace
}  // namespace game::testing
