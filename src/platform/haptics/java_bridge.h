#pragma once
// JavaBridge: the platform's way to the objects of the phone's Java runtime — find a class,
// read a static object field, call a method that returns an object, call a method without
// a result. Arguments are boxed: 64-bit and 32-bit integers, arrays of 64-bit integers and
// strings. A call that raises a Java exception logs it, clears it and yields nothing.
//
// Only the phone (or a test that embeds a Java runtime) installs one; elsewhere current()
// is null.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A handle on a Java class or object that keeps it alive; empty is Java's null.
class JavaRef {
public:
    JavaRef() = default;
    explicit JavaRef(std::shared_ptr<void> handle) : handle_(std::move(handle)) {}
    void* get() const { return handle_.get(); }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    std::shared_ptr<void> handle_;
};

using JavaClass = JavaRef;
using JavaObject = JavaRef;
using JavaArg = std::variant<std::int64_t, std::int32_t, std::vector<std::int64_t>, std::string>;

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // By its binary name with dots or slashes ("com.moonfang.platform.PlayerActivity").
    virtual JavaClass findClass(std::string_view name) = 0;
    // typeSignature as the Java runtime writes it ("Landroid/app/Activity;").
    virtual JavaObject getStaticObjectField(const JavaClass& type, std::string_view field,
                                            std::string_view typeSignature) = 0;
    // A method whose result is a java.lang.Object.
    virtual JavaObject callObjectMethod(const JavaObject& target, std::string_view method,
                                        std::span<const JavaArg> args) = 0;
    virtual void callVoidMethod(const JavaObject& target, std::string_view method, std::span<const JavaArg> args) = 0;

    static JavaBridge* current();
    static void install(std::unique_ptr<JavaBridge> bridge);
};

// The Java signature of a method taking the arguments: "(JI[JLjava/lang/String;)" + result.
std::string javaSignature(std::span<const JavaArg> args, std::string_view result);

}  // namespace platform
