// The phone's vibrator path run for real: a Java VM embedded in the test loads stand-ins
// for the player activity and the system vibrator, and Vibrations reaches them through
// the JNI bridge.

#include "core/vibrations.h"
#include "platform/haptics/jni_bridge.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <array>
#include <string>

namespace {

using game::Vibrations;
using platform::Journal;
using platform::Log;

// One VM for the whole run: a process can make only one.
JavaVM* javaVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + MOONFANG_TEST_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the process's signals to it
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

JNIEnv* env() {
    JNIEnv* e = nullptr;
    javaVm()->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
    return e;
}

// Reads and writes the stand-ins' static fields.
long long staticLong(const char* type, const char* field) {
    jclass c = env()->FindClass(type);
    jlong v = env()->GetStaticLongField(c, env()->GetStaticFieldID(c, field, "J"));
    env()->DeleteLocalRef(c);
    return v;
}
int staticInt(const char* type, const char* field) {
    jclass c = env()->FindClass(type);
    jint v = env()->GetStaticIntField(c, env()->GetStaticFieldID(c, field, "I"));
    env()->DeleteLocalRef(c);
    return v;
}
void setRefuse(bool refuse) {
    jclass c = env()->FindClass("android/os/Vibrator");
    env()->SetStaticBooleanField(c, env()->GetStaticFieldID(c, "refuse", "Z"), refuse ? JNI_TRUE : JNI_FALSE);
    env()->DeleteLocalRef(c);
}
std::vector<long long> lastPattern() {
    jclass c = env()->FindClass("android/os/Vibrator");
    auto array = static_cast<jlongArray>(env()->GetStaticObjectField(c, env()->GetStaticFieldID(c, "lastPattern", "[J")));
    std::vector<long long> out;
    if (array) {
        std::vector<jlong> values(static_cast<std::size_t>(env()->GetArrayLength(array)));
        env()->GetLongArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
        out.assign(values.begin(), values.end());
        env()->DeleteLocalRef(array);
    }
    env()->DeleteLocalRef(c);
    return out;
}

class JvmVibratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaVm(), nullptr) << "no Java VM could be made";
        Log::clear();
        Journal::clear();
        Vibrations::resetHandles();
        platform::JavaBridge::install(std::make_unique<platform::JniBridge>(javaVm()));
    }
    void TearDown() override {
        setRefuse(false);
        Vibrations::resetHandles();  // the handles go before the bridge they came from
        platform::JavaBridge::install(nullptr);
    }
};

TEST_F(JvmVibratorTest, AVibrationOf45ReachesTheVibratorAndTheLookUpHappensOnce) {
    const int lookupsBefore = staticInt("com/moonfang/platform/PlayerActivity", "serviceLookups");
    const int callsBefore = staticInt("android/os/Vibrator", "timedCalls");

    Vibrations::Vibrate(45);
    EXPECT_EQ(staticLong("android/os/Vibrator", "lastMilliseconds"), 45);
    EXPECT_TRUE(Vibrations::playerClass);
    EXPECT_TRUE(Vibrations::currentActivity);
    EXPECT_TRUE(Vibrations::vibrator);

    Vibrations::Vibrate(120);
    Vibrations::Vibrate(45);
    EXPECT_EQ(staticInt("android/os/Vibrator", "timedCalls") - callsBefore, 3);
    EXPECT_EQ(staticLong("android/os/Vibrator", "lastMilliseconds"), 45);
    EXPECT_EQ(staticInt("com/moonfang/platform/PlayerActivity", "serviceLookups") - lookupsBefore, 1);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"vibrate 45", "vibrate 120", "vibrate 45"}));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(JvmVibratorTest, ThePlainPatternAndCancelCallsReachTheirOverloads) {
    const int plain = staticInt("android/os/Vibrator", "plainCalls");
    const int patterns = staticInt("android/os/Vibrator", "patternCalls");
    const int cancels = staticInt("android/os/Vibrator", "cancels");

    Vibrations::Vibrate();
    const std::array<std::int64_t, 4> pattern{0, 45, 100, 45};
    Vibrations::Vibrate(pattern, -1);
    Vibrations::Cancel();

    EXPECT_EQ(staticInt("android/os/Vibrator", "plainCalls") - plain, 1);
    EXPECT_EQ(staticInt("android/os/Vibrator", "patternCalls") - patterns, 1);
    EXPECT_EQ(lastPattern(), (std::vector<long long>{0, 45, 100, 45}));
    EXPECT_EQ(staticInt("android/os/Vibrator", "lastRepeat"), -1);
    EXPECT_EQ(staticInt("android/os/Vibrator", "cancels") - cancels, 1);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(JvmVibratorTest, AJavaExceptionIsLoggedAndClearedAndTheNextCallWorks) {
    setRefuse(true);
    Vibrations::Vibrate(45);
    EXPECT_FALSE(env()->ExceptionCheck());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(Log::lines()[0].text, "Java: vibrate raised java.lang.SecurityException: Requires VIBRATE permission");
    EXPECT_EQ(Journal::count("vibrate 45"), 1u);  // the player's request is still on record

    setRefuse(false);
    Vibrations::Vibrate(46);
    EXPECT_EQ(staticLong("android/os/Vibrator", "lastMilliseconds"), 46);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(JvmVibratorTest, MissingClassesMethodsAndFieldsAreLoggedNotLeftPending) {
    platform::JavaBridge& bridge = *platform::JavaBridge::current();
    EXPECT_FALSE(bridge.findClass("com.moonfang.platform.Nowhere"));
    EXPECT_FALSE(env()->ExceptionCheck());

    platform::JavaClass player = bridge.findClass("com.moonfang.platform.PlayerActivity");
    ASSERT_TRUE(player);
    EXPECT_FALSE(bridge.getStaticObjectField(player, "lastActivity", "Landroid/app/Activity;"));
    EXPECT_FALSE(env()->ExceptionCheck());

    platform::JavaObject activity = bridge.getStaticObjectField(player, "currentActivity", "Landroid/app/Activity;");
    ASSERT_TRUE(activity);
    const std::array<platform::JavaArg, 1> args{std::int32_t{3}};
    bridge.callVoidMethod(activity, "vibrate", args);
    EXPECT_FALSE(env()->ExceptionCheck());

    ASSERT_EQ(Log::lines().size(), 3u);
    EXPECT_NE(Log::lines()[0].text.find("java.lang.NoClassDefFoundError: com/moonfang/platform/Nowhere"),
              std::string::npos);
    EXPECT_NE(Log::lines()[1].text.find("java.lang.NoSuchFieldError: lastActivity"), std::string::npos);
    EXPECT_NE(Log::lines()[2].text.find("vibrate(I)V raised java.lang.NoSuchMethodError"), std::string::npos)
        << Log::lines()[2].text;
}

}  // namespace
