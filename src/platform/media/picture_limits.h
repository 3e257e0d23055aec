#pragma once
// How large a downloaded picture may be: what a phone can hold of pictures from a host
// it does not control. Larger ones are refused, never partly kept.

#include <cstddef>

namespace platform {

inline constexpr std::size_t kLargestPictureBytes = 4 << 20;  // the file as downloaded
inline constexpr int kLargestPictureSide = 2048;              // pixels, either side
inline constexpr int kMostAnimationFrames = 300;
// Every frame of an animation is a whole picture: frames × width × height at most this.
inline constexpr std::size_t kMostAnimationPixels = std::size_t{1} << 25;

}  // namespace platform
