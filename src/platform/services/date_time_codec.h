#pragma once
// A DateTime field in content and scripts: the decimal text of its encoded form, as the
// game stores it ("-8584…").

#include "platform/content/codec.h"
#include "platform/services/date_time.h"

namespace platform {

template <>
struct Codec<DateTime> {
    static std::string typeName() { return "date-time"; }
    static void read(const nlohmann::json& j, DateTime& out, ResolveContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a date-time as decimal text, found " + describeJson(j));
        const auto value = DateTime::fromText(j.get<std::string>());
        if (!value) ctx.fail(describeJson(j) + " is not an encoded date-time");
        out = *value;
    }
    static nlohmann::json write(const DateTime& v, const Registry&) { return v.toText(); }
};

}  // namespace platform
