/*
 * Carries calls from C++ into Java. Each bridge method gets the calling thread's environment,
 * looks up a class, field or method by name, uses it, and wraps an object it gets back in a shared
 * global reference. The bridge methods run raised() after each lookup by name and each call,
 * because JNI forbids most further calls while an exception is pending. Failures are logged, and
 * the methods that return a handle then return an empty one, so callers test the handle instead of
 * catching anything.
 */
#include "platform/haptics/jni_bridge.h"

#include "platform/log/log.h"

#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

JavaVM* javaVm(void* vm) { return static_cast<JavaVM*>(vm); }

// The calling thread's environment, attaching the thread when it is not yet known.
JNIEnv* environment(void* vm) {
    JNIEnv* env = nullptr;
    // GetEnv succeeds only on a thread that is already attached, so the attach below runs just for
    // a thread the VM does not know yet.
    if (javaVm(vm)->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (javaVm(vm)->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
    log::error("Java: this thread cannot reach the Java runtime");
    return nullptr;
}

// A global reference to a local one (which is released), shared by every copy of the handle.
JavaRef keep(void* vm, JNIEnv* env, jobject local) {
    // A Java null becomes an empty handle, the same value a failed call gives.
    if (local == nullptr) return {};
    // The global reference is made before the local one is dropped, so the object stays reachable
    // throughout. Unlike a local reference, it is valid on other threads and after the current
    // native call returns.
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    // The deleter captures the VM and not env: a JNIEnv belongs to one thread, and the last copy
    // of the handle may go on another.
    return JavaRef(std::shared_ptr<void>(global, [vm](void* ref) {
        JNIEnv* e = nullptr;
        if (javaVm(vm)->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK)
            e->DeleteGlobalRef(static_cast<jobject>(ref));
    }));
}

std::string text(JNIEnv* env, jstring value) {
    if (value == nullptr) return "null";
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return out;
}

// True when the last call raised: the exception is described in the log and cleared.
bool raised(JNIEnv* env, std::string_view where) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the description is fetched, since looking up and calling toString is not
    // allowed with an exception pending.
    env->ExceptionClear();
    std::string description = "an exception";
    if (thrown) {
        jclass type = env->GetObjectClass(thrown);
        jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
        if (toString) {
            auto message = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // toString can itself throw; the general description "an exception" is then kept.
            if (env->ExceptionCheck()) env->ExceptionClear();
            else description = text(env, message);
            if (message) env->DeleteLocalRef(message);
        } else {
            // A failed lookup leaves an exception of its own pending.
            env->ExceptionClear();
        }
        env->DeleteLocalRef(type);
        env->DeleteLocalRef(thrown);
    }
    log::error("Java: {} raised {}", where, description);
    return true;
}

// Arguments as the Java runtime takes them; arrays and strings are local references
// released with the call.
class Arguments {
public:
    Arguments(JNIEnv* env, std::span<const JavaArg> args) : env_(env) {
        for (const JavaArg& arg : args) {
            // A jvalue is a union, so the member written has to match the type the method's
            // signature gives for this argument: j for a long, i for an int, l for an array or
            // string.
            jvalue v{};
            if (auto* l = std::get_if<std::int64_t>(&arg)) {
                v.j = static_cast<jlong>(*l);
            } else if (auto* i = std::get_if<std::int32_t>(&arg)) {
                v.i = static_cast<jint>(*i);
            } else if (auto* a = std::get_if<std::vector<std::int64_t>>(&arg)) {
                jlongArray array = env->NewLongArray(static_cast<jsize>(a->size()));
                // Converted element by element because SetLongArrayRegion reads jlong, which need
                // not be the same C++ type as std::int64_t.
                std::vector<jlong> copy(a->begin(), a->end());
                if (array) env->SetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
                v.l = array;
                locals_.push_back(array);
            } else if (auto* s = std::get_if<std::string>(&arg)) {
                v.l = env->NewStringUTF(s->c_str());
                locals_.push_back(v.l);
            }
            values_.push_back(v);
        }
    }
    ~Arguments() {
        for (jobject local : locals_)
            if (local) env_->DeleteLocalRef(local);
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    const jvalue* data() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jobject> locals_;
};

// The method of the target's class, or null (logged).
jmethodID methodOf(JNIEnv* env, jobject target, std::string_view method, const std::string& signature) {
    jclass type = env->GetObjectClass(target);
    // JNI needs null-terminated text, which a string_view does not promise, hence the std::string
    // copy. Inherited methods are found too.
    jmethodID id = env->GetMethodID(type, std::string(method).c_str(), signature.c_str());
    env->DeleteLocalRef(type);
    if (raised(env, std::string(method) + signature)) return nullptr;
    return id;
}

}  // namespace

JavaClass JniBridge::findClass(std::string_view name) {
    JNIEnv* env = environment(vm_);
    if (!env) return {};
    std::string path(name);
    // FindClass takes slashes: "java.lang.String" becomes "java/lang/String".
    std::replace(path.begin(), path.end(), '.', '/');
    jclass type = env->FindClass(path.c_str());
    if (raised(env, "finding class " + path)) return {};
    return keep(vm_, env, type);
}

JavaObject JniBridge::getStaticObjectField(const JavaClass& type, std::string_view field,
                                           std::string_view typeSignature) {
    JNIEnv* env = environment(vm_);
    if (!env) return {};
    if (!type) {
        log::error("Java: static field {} asked of a missing class", field);
        return {};
    }
    auto cls = static_cast<jclass>(type.get());
    jfieldID id = env->GetStaticFieldID(cls, std::string(field).c_str(), std::string(typeSignature).c_str());
    if (raised(env, "static field " + std::string(field))) return {};
    jobject value = env->GetStaticObjectField(cls, id);
    if (raised(env, "reading static field " + std::string(field))) return {};
    return keep(vm_, env, value);
}

JavaObject JniBridge::callObjectMethod(const JavaObject& target, std::string_view method,
                                       std::span<const JavaArg> args) {
    JNIEnv* env = environment(vm_);
    if (!env) return {};
    if (!target) {
        log::error("Java: {} called on null", method);
        return {};
    }
    auto object = static_cast<jobject>(target.get());
    // JNI matches the return type exactly, so this asks for a method declared to return
    // java.lang.Object, not one declared to return a subclass.
    jmethodID id = methodOf(env, object, method, javaSignature(args, "Ljava/lang/Object;"));
    if (!id) return {};
    // Has to outlive the call below; its destructor then releases the argument references on every
    // return path.
    Arguments values(env, args);
    jobject result = env->CallObjectMethodA(object, id, values.data());
    if (raised(env, std::string(method))) return {};
    return keep(vm_, env, result);
}

void JniBridge::callVoidMethod(const JavaObject& target, std::string_view method, std::span<const JavaArg> args) {
    JNIEnv* env = environment(vm_);
    if (!env) return;
    if (!target) {
        log::error("Java: {} called on null", method);
        return;
    }
    auto object = static_cast<jobject>(target.get());
    jmethodID id = methodOf(env, object, method, javaSignature(args, "V"));
    if (!id) return;
    Arguments values(env, args);
    env->CallVoidMethodA(object, id, values.data());
    // The result is ignored, but the check clears an exception that would otherwise stay pending
    // for this thread's next JNI call.
    raised(env, std::string(method));
}

}  // namespace platform
