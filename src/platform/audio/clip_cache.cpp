/*
 * Turns a clip's samples into a self-checking binary file and back. Writing builds the complete
 * file image in memory, saves it under a temporary name and renames it; reading hands out samples
 * only when size, magic, key, rate, count and hash agree. Failures on both sides are quiet, so a
 * caller sees a miss and no error. Numbers are copied as they lie in memory, so the format follows
 * the machine's byte order.
 */
#include "platform/audio/clip_cache.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

namespace platform {
namespace {

// What a clip file holds, in order: the magic, the key, the rate, the sample count, the
// samples (32-bit floats), and a hash of the sample bytes.
constexpr char kMagic[8] = {'M', 'F', 'C', 'L', 'I', 'P', '1', '\0'};
// 8 + 8 + 4 + 8 = 28 bytes. The sum has to change together with the put calls in write and the
// take calls in read.
constexpr std::size_t kHeader = sizeof kMagic + 8 + 4 + 8;
// 11,520,000 samples, about 46 MB; read refuses larger counts before it sizes a buffer by them.
constexpr std::size_t kMostSamples = std::size_t{96000} * 120;  // the synthesizer's longest clip

// An unset, empty or relative value gives an empty path, so the cache does not depend on the
// directory the game was started from.
std::filesystem::path absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path{};
}

std::string_view bytesOf(const std::vector<float>& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies with memcpy because fields are not aligned in the file: the 8-byte count starts at offset
// 20.
template <class T>
T take(const char*& at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

}  // namespace

// Bytes are taken as unsigned char, since a signed char above 127 would be sign-extended and
// change the hash between platforms.
std::uint64_t stableHash(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::filesystem::path ClipCache::defaultFolder() {
    std::filesystem::path base = absoluteFolder("XDG_CACHE_HOME");
    if (base.empty()) {
        const std::filesystem::path home = absoluteFolder("HOME");
        if (home.empty()) return {};
        base = home / ".cache";
    }
    return base / "moonfang" / "clips";
}

std::filesystem::path ClipCache::fileOf(std::uint64_t key) const { return folder_ / fmt::format("{:016x}.clip", key); }

std::optional<std::vector<float>> ClipCache::read(std::uint64_t key, int sampleRate, std::size_t sampleCount) const {
    if (folder_.empty() || sampleCount > kMostSamples) return std::nullopt;
    const std::size_t expected = kHeader + sampleCount * sizeof(float) + 8;
    std::ifstream in(fileOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    // Asks for one byte more than expected, so that a longer file shows up. A file of the right
    // size therefore runs into its end and sets the stream's fail state, which is why gcount is
    // tested and not the stream.
    std::string data(expected + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (static_cast<std::size_t>(in.gcount()) != expected) return std::nullopt;  // cut short, or longer
    const char* at = data.data();
    if (std::memcmp(at, kMagic, sizeof kMagic) != 0) return std::nullopt;
    at += sizeof kMagic;
    if (take<std::uint64_t>(at) != key || take<std::int32_t>(at) != sampleRate || take<std::uint64_t>(at) != sampleCount)
        return std::nullopt;
    std::vector<float> samples(sampleCount);
    std::memcpy(samples.data(), at, sampleCount * sizeof(float));
    at += sampleCount * sizeof(float);
    if (take<std::uint64_t>(at) != stableHash(bytesOf(samples))) return std::nullopt;
    return samples;
}

void ClipCache::write(std::uint64_t key, int sampleRate, const std::vector<float>& samples) const {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return;
    std::string data(kMagic, sizeof kMagic);
    put<std::uint64_t>(data, key);
    put<std::int32_t>(data, sampleRate);
    put<std::uint64_t>(data, samples.size());
    data.append(bytesOf(samples));
    put<std::uint64_t>(data, stableHash(bytesOf(samples)));

    // Written beside the entry under a name no other writer uses, then renamed over it, so
    // a reader sees the whole file or none.
    static std::atomic<unsigned> written{0};
    const std::filesystem::path final = fileOf(key);
    std::filesystem::path part = final;
    // The process id keeps two running games apart and the counter two writes within one, as in
    // "00000000000000ff.clip.4120.0.part".
    part += fmt::format(".{}.{}.part", ::getpid(), written++);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Flushing brings out errors such as a full disk before the rename, so a half-written file
        // does not replace a good entry.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, final, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace platform
