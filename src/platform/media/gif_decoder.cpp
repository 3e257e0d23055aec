#include "platform/media/gif_decoder.h"

#include "platform/media/picture_limits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

int readBytes(GifFileType* gif, GifByteType* into, int wanted) {
    auto& r = *static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), r.bytes.size() - r.position);
    std::memcpy(into, r.bytes.data() + r.position, n);
    r.position += n;
    return static_cast<int>(n);
}

struct GifFile {
    GifFileType* gif = nullptr;
    ~GifFile() {
        int ignored = 0;
        if (gif) DGifCloseFile(gif, &ignored);
    }
};

// Rows of an interlaced frame arrive in four passes: every 8th from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

class Composer {
public:
    Composer(int width, int height) : width_(width), height_(height), canvas_(std::size_t(width) * height * 4, 0) {}

    // Reads the frame's rows from the file onto the canvas; false on a broken file.
    bool drawFrame(GifFileType* gif, const GraphicsControlBlock& control) {
        const GifImageDesc& d = gif->Image;
        const ColorMapObject* colours = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!colours) return false;
        if (control.DisposalMode == DISPOSE_PREVIOUS) saved_ = canvas_;
        std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(d.Width, 0)));
        for (int row : rowOrder(d.Height, d.Interlace)) {
            if (DGifGetLine(gif, line.data(), d.Width) != GIF_OK) return false;
            const int y = d.Top + row;
            if (y < 0 || y >= height_) continue;
            for (int x = 0; x < d.Width; ++x) {
                const int cx = d.Left + x;
                const int index = line[static_cast<std::size_t>(x)];
                if (cx < 0 || cx >= width_ || index == control.TransparentColor || index >= colours->ColorCount) continue;
                const GifColorType c = colours->Colors[index];
                std::uint8_t* p = &canvas_[(std::size_t(y) * width_ + cx) * 4];
                p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
            }
        }
        return true;
    }

    Picture picture() const {
        Picture p;
        p.width = width_;
        p.height = height_;
        p.rgba = canvas_;
        return p;
    }

    // What the frame leaves for the next one.
    void dispose(const GifImageDesc& d, int mode) {
        if (mode == DISPOSE_BACKGROUND) {
            // The background is shown through: transparent, as players of such files do.
            for (int y = std::max(d.Top, 0); y < std::min(d.Top + d.Height, height_); ++y)
                for (int x = std::max(d.Left, 0); x < std::min(d.Left + d.Width, width_); ++x)
                    std::memset(&canvas_[(std::size_t(y) * width_ + x) * 4], 0, 4);
        } else if (mode == DISPOSE_PREVIOUS && !saved_.empty()) {
            canvas_.swap(saved_);
            saved_.clear();
        }
    }

private:
    int width_, height_;
    std::vector<std::uint8_t> canvas_, saved_;
};

GraphicsControlBlock noControl() {
    GraphicsControlBlock c{};
    c.DisposalMode = DISPOSAL_UNSPECIFIED;
    c.TransparentColor = NO_TRANSPARENT_COLOR;
    return c;
}

std::string gifError(const char* what, int code) {
    const char* reason = GifErrorString(code);
    return std::string(what) + (reason ? std::string(": ") + reason : std::string());
}

}  // namespace

std::shared_ptr<const Animation> decodeGif(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > kLargestPictureBytes) {
        error = "the animation is larger than " + std::to_string(kLargestPictureBytes) + " bytes";
        return nullptr;
    }
    Reader reader{bytes};
    int code = 0;
    GifFile file{DGifOpen(&reader, &readBytes, &code)};
    if (!file.gif) {
        error = gifError("the animation is not a GIF", code);
        return nullptr;
    }
    GifFileType* gif = file.gif;
    const int width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0 || width > kLargestPictureSide || height > kLargestPictureSide) {
        error = "the animation is " + std::to_string(width) + " × " + std::to_string(height) + " pixels, not 1 to " +
                std::to_string(kLargestPictureSide) + " a side";
        return nullptr;
    }

    auto animation = std::make_shared<Animation>();
    animation->width = width;
    animation->height = height;
    Composer composer(width, height);
    GraphicsControlBlock control = noControl();
    std::size_t pixels = 0;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) {
            error = gifError("the animation is broken", gif->Error);
            return nullptr;
        }
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int extension = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &extension, &block) != GIF_OK) {
                error = gifError("the animation is broken", gif->Error);
                return nullptr;
            }
            if (extension == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                DGifExtensionToGCB(block[0], block + 1, &control);
            while (block)
                if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
                    error = gifError("the animation is broken", gif->Error);
                    return nullptr;
                }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) != GIF_OK) {
            error = gifError("the animation is broken", gif->Error);
            return nullptr;
        }
        const GifImageDesc& d = gif->Image;
        if (animation->frames.size() == static_cast<std::size_t>(kMostAnimationFrames)) {
            error = "the animation has more than " + std::to_string(kMostAnimationFrames) + " frames";
            return nullptr;
        }
        pixels += std::max(std::size_t(width) * height, std::size_t(std::max(d.Width, 0)) * std::max(d.Height, 0));
        if (d.Width > kLargestPictureSide || d.Height > kLargestPictureSide || pixels > kMostAnimationPixels) {
            error = "the animation's frames are larger than a phone can hold";
            return nullptr;
        }
        if (!composer.drawFrame(gif, control)) {
            error = gifError("a frame of the animation is broken", gif->Error);
            return nullptr;
        }
        AnimationFrame frame;
        frame.sprite = spriteOf(makeTexture(composer.picture(), TextureFilter::Point));
        frame.seconds = std::max(control.DelayTime, 0) / 100.0;
        animation->frames.push_back(std::move(frame));
        composer.dispose(d, control.DisposalMode);
        control = noControl();
    }
    if (animation->frames.empty()) {
        error = "the animation has no frames";
        return nullptr;
    }
    return animation;
}

}  // namespace platform
