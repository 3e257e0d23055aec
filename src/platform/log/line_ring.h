#pragma once
// LineRing: the newest lines of a long run, in a fixed number of slots. Every line gets a
// number that keeps rising when old lines are dropped, so a reader that noted where it
// began can tell exactly which lines it still has.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

template <class Line>
class LineRing {
public:
    explicit LineRing(std::size_t capacity) : slots_(capacity) {}

    void push(Line line) {
        slots_[recorded_ % slots_.size()] = std::move(line);  // a slot's old storage is reused
        ++recorded_;
    }
    void clear() {
        cleared_ = recorded_;
    }

    // How many lines were pushed since the last clear; the number the next line gets.
    std::uint64_t recorded() const { return recorded_ - cleared_; }
    // The number of the oldest line still held.
    std::uint64_t firstKept() const {
        const std::uint64_t held = std::min<std::uint64_t>(recorded_ - cleared_, slots_.size());
        return recorded() - held;
    }
    std::size_t capacity() const { return slots_.size(); }

    // Calls visit(line) for the lines numbered from `from` on that are still held, oldest first.
    template <class Visit>
    void each(std::uint64_t from, Visit visit) const {
        for (std::uint64_t n = std::max(from, firstKept()); n < recorded(); ++n)
            visit(slots_[(n + cleared_) % slots_.size()]);
    }
    std::vector<Line> since(std::uint64_t from) const {
        std::vector<Line> out;
        each(from, [&](const Line& line) { out.push_back(line); });
        return out;
    }

private:
    std::vector<Line> slots_;
    std::uint64_t recorded_ = 0;  // pushed since the ring was made
    std::uint64_t cleared_ = 0;   // value of recorded_ at the last clear
};

}  // namespace platform
