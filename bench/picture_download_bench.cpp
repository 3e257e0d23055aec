// What the cross-promotion pictures cost the frame: one frame while eight picture downloads
// wait on a server that never answers (the frame must not wait for the network), and the
// decoding of an animated banner when its bytes arrive (640 × 100, 12 frames).
//
//   build/bench/picture_download_bench

#include "platform/media/gif_decoder.h"
#include "platform/net/web_request.h"
#include "platform/runtime/engine.h"
#include "support/raw_server.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <optional>
#include <string>
#include <vector>

namespace {

void BM_FrameWithPicturesInFlight(benchmark::State& state) {
    platform::Engine engine;
    // A loopback port that takes connections and never answers.
    const testing_support::RawServer silent(testing_support::RawServer::Behaviour::NeverAnswers);
    std::vector<std::optional<platform::WebRequest>> pictures;
    for (int i = 0; i < 8; ++i) pictures.emplace_back(platform::WebRequest::getTexture(silent.url("/" + std::to_string(i) + ".png")));
    engine.runFrames(10);  // the connections are made
    for (auto _ : state) engine.tick();
    benchmark::DoNotOptimize(pictures.front()->isDone());
}
BENCHMARK(BM_FrameWithPicturesInFlight);

void BM_FrameWithNothingInFlight(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) engine.tick();
}
BENCHMARK(BM_FrameWithNothingInFlight);

// Twelve frames of a river whose waves move along.
std::string animatedBanner() {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, [](GifFileType* g, const GifByteType* data, int size) {
        static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
        return size;
    }, &error);
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i * 8), 200};
    ColorMapObject* palette = GifMakeMapObject(16, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 640, 100, 4, 0, palette);
    std::vector<GifPixelType> line(640);
    for (int frame = 0; frame < 12; ++frame) {
        EGifPutImageDesc(gif, 0, 0, 640, 100, false, nullptr);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 640; ++x) line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(((x / 8 + frame) % 4) + (y > 60 ? 8 : 0));
            EGifPutLine(gif, line.data(), 640);
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(palette);
    return out;
}

void BM_DecodeAnimatedBanner(benchmark::State& state) {
    const std::string bytes = animatedBanner();
    const std::span<const std::uint8_t> view{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeGif(view, error));
}
BENCHMARK(BM_DecodeAnimatedBanner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
