#pragma once
// A table keyed by name (std::map<std::string, T>) as a JSON object, for components whose
// scene gives a value per name, e.g. which motion a model plays in each animator state.

#include "platform/content/codec.h"

#include <map>
#include <string>

namespace platform {

template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
    using Table = std::map<std::string, T, std::less<>>;
    static std::string typeName() { return "table of " + Codec<T>::typeName(); }
    static void read(const nlohmann::json& j, Table& out, ResolveContext& ctx) {
        if (!j.is_object()) ctx.fail("expected a table of names, found " + describeJson(j));
        Table values;
        for (const auto& [key, value] : j.items()) {
            auto scope = ctx.at(key);
            T entry{};
            Codec<T>::read(value, entry, ctx);
            values.emplace(key, std::move(entry));
        }
        out = std::move(values);
    }
    static nlohmann::json write(const Table& v, const Registry& r) {
        auto o = nlohmann::json::object();
        for (const auto& [key, value] : v) o[key] = Codec<T>::write(value, r);
        return o;
    }
};

}  // namespace platform
