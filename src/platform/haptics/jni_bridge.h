#pragma once
// JniBridge: the Java bridge over the Java Native Interface of a running Java VM — the
// phone's, or one a test embeds. Handles it returns are global references, released when
// the last copy goes; a Java exception raised by a call is logged and cleared, and the
// call yields nothing.

#include "platform/haptics/java_bridge.h"

namespace platform {

class JniBridge final : public JavaBridge {
public:
    // vm is a JavaVM*; the bridge does not own it and it must outlive every handle.
    explicit JniBridge(void* vm) : vm_(vm) {}

    JavaClass findClass(std::string_view name) override;
    JavaObject getStaticObjectField(const JavaClass& type, std::string_view field,
                                    std::string_view typeSignature) override;
    JavaObject callObjectMethod(const JavaObject& target, std::string_view method,
                                std::span<const JavaArg> args) override;
    void callVoidMethod(const JavaObject& target, std::string_view method, std::span<const JavaArg> args) override;

private:
    void* vm_;
};

}  // namespace platform
