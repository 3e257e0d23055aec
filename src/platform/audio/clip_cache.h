#pragma once
// ClipCache: clips made in earlier runs, kept in the user's cache folder so a later run
// need not make them again. An entry is found by a key (a hash of what the clip is made
// from and of the synthesizer's version) and is written whole or not at all; one that is
// missing, cut short or damaged is not found, so it is made again and never played.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class ClipCache {
public:
    // A cache in this folder (made when first written); an empty path keeps nothing.
    explicit ClipCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // $XDG_CACHE_HOME/moonfang/clips, else ~/.cache/moonfang/clips, else none.
    static std::filesystem::path defaultFolder();

    // The samples stored under the key, when they are whole and of this rate and count.
    std::optional<std::vector<float>> read(std::uint64_t key, int sampleRate, std::size_t sampleCount) const;
    // Stores the samples under the key; a failure only means the next run makes them again.
    void write(std::uint64_t key, int sampleRate, const std::vector<float>& samples) const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileOf(std::uint64_t key) const;

private:
    std::filesystem::path folder_;
};

// A stable 64-bit hash (FNV-1a), the same in every run and on every machine.
std::uint64_t stableHash(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);

}  // namespace platform
