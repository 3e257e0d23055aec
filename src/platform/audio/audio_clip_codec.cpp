/*
 * Translates between JSON and shared audio clips by way of ClipLibrary. Null stands for no clip in
 * both directions, and a string is handed to the library as a reference.
 */
#include "platform/audio/audio_clip_codec.h"

#include "platform/audio/clip_library.h"

namespace platform {

void Codec<std::shared_ptr<const AudioClip>>::read(const nlohmann::json& j, std::shared_ptr<const AudioClip>& out,
                                                   ResolveContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail("expected a sound recipe path, found " + describeJson(j));
    // The code below relies on fail() not returning, because it dereferences ctx.content and reads
    // j as a string.
    if (!ctx.content) ctx.fail("sounds cannot be loaded here");
    try {
        out = ClipLibrary::load(*ctx.content, j.get<std::string>());
    } catch (const ContentError& e) {
        ctx.fail(e.what());
    }
}

nlohmann::json Codec<std::shared_ptr<const AudioClip>>::write(const std::shared_ptr<const AudioClip>& v,
                                                              const Registry&) {
    if (!v) return nullptr;
    const std::string reference = ClipLibrary::referenceOf(*v);
    // A clip for which the library gives no reference is written by its own name.
    return reference.empty() ? nlohmann::json(v->name()) : nlohmann::json(reference);
}

}  // namespace platform
