/*
 * Gives access to the one installed bridge and spells out method signatures from argument values,
 * with one visitor overload for each type an argument can hold.
 */
#include "platform/haptics/java_bridge.h"

#include "platform/base/run_service.h"

namespace platform {
namespace {

struct SignatureOf {
    std::string& out;
    void operator()(std::int64_t) const { out += 'J'; }
    void operator()(std::int32_t) const { out += 'I'; }
    void operator()(const std::vector<std::int64_t>&) const { out += "[J"; }
    void operator()(const std::string&) const { out += "Ljava/lang/String;"; }
};

}  // namespace

JavaBridge* JavaBridge::current() { return RunService<JavaBridge>::get(); }

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) { RunService<JavaBridge>::install(std::move(bridge)); }

// The result type is appended as given: a 64-bit integer and a string with "V" make
// "(JLjava/lang/String;)V".
std::string javaSignature(std::span<const JavaArg> args, std::string_view result) {
    std::string out = "(";
    for (const JavaArg& arg : args) std::visit(SignatureOf{out}, arg);
    out += ')';
    out += result;
    return out;
}

}  // namespace platform
