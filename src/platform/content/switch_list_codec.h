#pragma once
// A list of on/off switches (std::vector<bool>) as a JSON array of true/false, for
// components whose scene sets which of their moments or contacts they act on.

#include "platform/content/codec.h"

#include <vector>

namespace platform {

template <>
struct Codec<std::vector<bool>> {
    static std::string typeName() { return "list of bool"; }
    static void read(const nlohmann::json& j, std::vector<bool>& out, ResolveContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list, found " + describeJson(j));
        std::vector<bool> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.at(i);
            bool value = false;
            Codec<bool>::read(j[i], value, ctx);
            values[i] = value;
        }
        out = std::move(values);
    }
    static nlohmann::json write(const std::vector<bool>& v, const Registry&) {
        auto a = nlohmann::json::array();
        for (const bool e : v) a.push_back(e);
        return a;
    }
};

}  // namespace platform
