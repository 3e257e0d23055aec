#include "platform/haptics/java_bridge.h"

namespace platform {
namespace {

std::unique_ptr<JavaBridge>& slot() {
    static std::unique_ptr<JavaBridge> bridge;
    return bridge;
}

struct SignatureOf {
    std::string& out;
    void operator()(std::int64_t) const { out += 'J'; }
    void operator()(std::int32_t) const { out += 'I'; }
    void operator()(const std::vector<std::int64_t>&) const { out += "[J"; }
    void operator()(const std::string&) const { out += "Ljava/lang/String;"; }
};

}  // namespace

JavaBridge* JavaBridge::current() { return slot().get(); }

void JavaBridge::install(std::unique_ptr<JavaBridge> bridge) { slot() = std::move(bridge); }

std::string javaSignature(std::span<const JavaArg> args, std::string_view result) {
    std::string out = "(";
    for (const JavaArg& arg : args) std::visit(SignatureOf{out}, arg);
    out += ')';
    out += result;
    return out;
}

}  // namespace platform
