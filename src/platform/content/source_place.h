#pragma once
// SourcePlace: the file and line a call was written at, taken as a default argument.
// std::source_location would do, but clang 14 on libstdc++ (the fuzz builds) lacks it; the
// builtins below are what it rests on, and both compilers have them.

namespace platform {

struct SourcePlace {
    const char* file = "";
    unsigned line = 0;

    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

}  // namespace platform
