/*
 * Hands out clips at once and fills them later. A load plans the recipe on the caller's thread to
 * learn the clip's length, registers the empty clip in a table and queues an order; a single
 * worker thread then takes the samples from the cache or synthesizes them. Recipe faults found
 * while planning are thrown to the caller, while those found only in rendering are logged by the
 * worker. The table and the queue each have their own mutex, and the two are not held together.
 */
#include "platform/audio/clip_library.h"

#include "platform/audio/clip_cache.h"
#include "platform/audio/clip_synthesizer.h"
#include "platform/content/content.h"
#include "platform/content/content_error.h"
#include "platform/log/log.h"

#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

// A clip waiting for its samples, and what it is made from.
struct Order {
    std::shared_ptr<AudioClip> clip;
    nlohmann::json recipe;
    std::size_t variant;
    std::string reference;
    std::uint64_t key;
};

// The worker that makes clips, one at a time, in the order they were asked for.
class Maker {
public:
    // The order being made is finished, since run looks at stopping_ only between orders; those
    // still queued are dropped. The flag is set under the mutex so the worker cannot miss it
    // between testing its condition and going to sleep.
    ~Maker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // The thread starts with the first order, so a run that loads no clips has none. It may start
    // while the mutex is held: run waits for the lock until the order is queued.
    void post(Order order) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        orders_.push_back(std::move(order));
        wake_.notify_all();
    }

    // An empty queue is not enough: run takes an order out before making it, and busy_ covers that
    // time.
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return orders_.empty() && !busy_; });
    }

    // Waiting first lets the orders already posted finish with the old folder.
    void setCacheFolder(std::filesystem::path folder) {
        waitUntilIdle();
        std::lock_guard lock(mutex_);
        cache_ = ClipCache(std::move(folder));
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !orders_.empty(); });
            if (stopping_) return;
            Order order = std::move(orders_.front());
            orders_.pop_front();
            busy_ = true;
            // The copy is taken under the lock, so setCacheFolder can replace cache_ while make
            // works on its own. Making runs unlocked, so post does not have to wait for a render.
            const ClipCache cache = cache_;
            lock.unlock();
            make(order, cache);
            lock.lock();
            busy_ = false;
            if (orders_.empty()) idle_.notify_all();
        }
    }

    static void make(Order& order, const ClipCache& cache) {
        AudioClip& clip = *order.clip;
        if (auto stored = cache.read(order.key, clip.sampleRate(), clip.sampleCount())) {
            clip.fill(std::move(*stored));
            return;
        }
        try {
            std::vector<float> samples = ClipSynthesizer::render(order.recipe, order.variant);
            // Storing comes before filling, because fill is given the samples by move.
            cache.write(order.key, clip.sampleRate(), samples);
            clip.fill(std::move(samples));
        } catch (const std::exception& e) {
            // The clip stays silent; the recipe's fault is told once.
            log::error("{}: the sound cannot be made: {}", order.reference, e.what());
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Order> orders_;
    bool busy_ = false;
    bool stopping_ = false;
    ClipCache cache_{ClipCache::defaultFolder()};
    std::thread thread_;
};

// The second map is keyed by bare address, which holds only while the first map keeps the clip
// alive. Both are filled and cleared together; otherwise a new clip at a reused address could
// inherit an old reference.
struct LibraryState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> byFullReference;
    std::map<const AudioClip*, std::string> references;
};

// The maker is made after the state and goes first at exit, so its thread never outlives
// what it fills.
LibraryState& state() {
    static LibraryState s;
    return s;
}
Maker& maker() {
    // Function statics are destroyed in reverse order of construction, so this call is what fixes
    // the order.
    state();
    static Maker m;
    return m;
}

// "sounds/duck.json#2" → path "sounds/duck.json", variant 2.
void split(std::string_view reference, std::string& path, std::size_t& variant) {
    const auto hash = reference.rfind('#');
    path = std::string(reference.substr(0, hash));
    variant = 0;
    if (hash == std::string_view::npos) return;
    const std::string_view digits = reference.substr(hash + 1);
    // Parsing must use up all the text after the '#': "#", "#-1" and "#1x" are all refused.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), variant);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw ContentError(path, "", "\"" + std::string(digits) + "\" is not a variant number");
}

// "sounds/duck.json" → "duck"; variants after the first get their number: "duck#1".
std::string clipName(const std::string& path, std::size_t variant) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return variant == 0 ? name : name + "#" + std::to_string(variant);
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::load(Content& content, std::string_view reference) {
    std::string path;
    std::size_t variant = 0;
    split(reference, path, variant);
    // The variant is written out even when it is 0, so "sounds/duck.json" and "sounds/duck.json#0"
    // share one clip.
    const std::string key = content.fullPath(path) + "#" + std::to_string(variant);

    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.byFullReference.find(key); it != s.byFullReference.end()) return it->second;
    }
    // No lock is held while reading and planning, so two threads may both do this for one key. The
    // emplace below decides whose clip counts, and the other thread posts no order.
    nlohmann::json recipe = content.readJson(path);
    ClipSynthesizer::Plan plan;
    try {
        plan = ClipSynthesizer::plan(recipe, variant);
    } catch (const std::invalid_argument& e) {
        throw ContentError(path, "", e.what());
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(path, "", e.what());
    }
    const std::string shortReference = variant == 0 ? path : path + "#" + std::to_string(variant);
    auto clip = std::make_shared<AudioClip>(clipName(path, variant), plan.sampleRate, plan.sampleCount);
    {
        std::lock_guard lock(s.mutex);
        auto [it, added] = s.byFullReference.emplace(key, clip);
        if (!added) return it->second;  // another thread asked first
        s.references[clip.get()] = shortReference;
    }
    // The cache key: what the clip is made from, and by which synthesizer.
    const std::uint64_t cacheKey =
        stableHash(recipe.dump() + "#" + std::to_string(variant) + "@" + std::to_string(ClipSynthesizer::kVersion));
    // The recipe is moved away here, so the cache key has to be computed before this.
    maker().post({clip, std::move(recipe), variant, shortReference, cacheKey});
    return clip;
}

std::string ClipLibrary::referenceOf(const AudioClip& clip) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.references.find(&clip);
    return it == s.references.end() ? std::string() : it->second;
}

void ClipLibrary::waitUntilMade() { maker().waitUntilIdle(); }

void ClipLibrary::setCacheFolder(std::filesystem::path folder) { maker().setCacheFolder(std::move(folder)); }

void ClipLibrary::clear() {
    // Clips held elsewhere live on through their shared pointers, but referenceOf no longer knows
    // them and loading them again makes new ones.
    maker().waitUntilIdle();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.byFullReference.clear();
    s.references.clear();
}

}  // namespace platform
