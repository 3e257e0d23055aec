// The content codec and the object builder: a scene or template file as a modder could
// write it, read, built into objects (never woken) and thrown away, over the engine's own
// component types and the shipped templates and assets. Only ContentError may come out.

#include "fuzz_support.h"

#include "platform/content/content_error.h"
#include "platform/content/json_text.h"
#include "platform/content/object_builder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& engine = fuzzing::engine();
    platform::JsonTextError error;
    auto file = platform::parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!file) return 0;
    try {
        // A scene's objects, or a template's one object.
        if (file->is_object() && file->contains("object")) {
            platform::ObjectBuilder(engine, engine.content(), "fuzz.json", (*file)["object"], "object",
                                    platform::ObjectBuilder::OneRoot{})
                .check();
        } else {
            platform::ObjectBuilder builder(engine, engine.content(), "fuzz.json",
                                            file->is_object() && file->contains("objects") ? (*file)["objects"] : *file,
                                            "objects");
            builder.createSome(builder.total());
            builder.setFields();
        }
    } catch (const platform::ContentError&) {
    }
    return 0;
}
