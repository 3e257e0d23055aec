#pragma once
// The banner network's published test units, one set per phone platform, its fixed id
// for simulators and emulators, and the test device of this game's team. A test unit
// always serves a test advert; a request from a listed test device is served test adverts
// whatever its unit.

namespace platform::adnet::test_ids {

struct UnitSet {
    const char* banner;
    const char* interstitial;
    const char* rewarded;
    const char* rewardedInterstitial;
};

inline constexpr UnitSet kAndroid{
    "bn-test-android/0000000001",
    "bn-test-android/0000000002",
    "bn-test-android/0000000003",
    "bn-test-android/0000000004",
};

inline constexpr UnitSet kIos{
    "bn-test-ios/0000000001",
    "bn-test-ios/0000000002",
    "bn-test-ios/0000000003",
    "bn-test-ios/0000000004",
};

// Every test unit id starts with this.
inline constexpr const char* kTestUnitPrefix = "bn-test-";

// Requests from simulators and emulators carry this device id.
inline constexpr const char* kSimulatorDeviceId = "SIMULATOR";

// The team's test phone, as registered with the banner network.
inline constexpr const char* kTestDeviceId = "3F2A9C1E-7B4D-4E8A-9C61-0D5E8B7A2F14";

}  // namespace platform::adnet::test_ids
