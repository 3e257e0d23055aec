// The slot of a run-wide service: installs, loans and overrides that put back what was
// there before, however they nest.

#include "platform/base/run_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::RunService;
using platform::ServiceOverride;

// A service of this test's own, so no other test's slot is touched.
struct Kennel {
    // The counter is optional and is raised in the destructor, so it must outlive the service that
    // points to it.
    explicit Kennel(std::string name, int* closed = nullptr) : name(std::move(name)), closed(closed) {}
    ~Kennel() {
        if (closed) ++*closed;
    }
    std::string name;
    int* closed;
};

class RunServiceTest : public testing::Test {
protected:
    // The slot belongs to the type and outlives a test, so it is emptied for the next one.
    ~RunServiceTest() override { RunService<Kennel>::install(nullptr); }
};

TEST_F(RunServiceTest, OverridesNestAndPutBackOwnedAndLentServices) {
    int closed = 0;
    RunService<Kennel>::install(std::make_unique<Kennel>("installed", &closed));
    // Lives on the stack and is passed by reference below, so an override only borrows it. One
    // given a unique_ptr owns its service.
    Kennel lent("lent", &closed);
    {
        ServiceOverride<Kennel> first(std::make_unique<Kennel>("first", &closed));
        EXPECT_EQ(RunService<Kennel>::get()->name, "first");
        {
            ServiceOverride<Kennel> second(lent);
            EXPECT_EQ(second->name, "lent");
        }
        // Nothing has closed yet: the lent service went back to its owner, and the first
        // override's was only covered, not destroyed.
        EXPECT_EQ(closed, 0) << "a lent service is the lender's to close";
        EXPECT_EQ(RunService<Kennel>::get()->name, "first");
    }
    EXPECT_EQ(closed, 1) << "the first override's own service closes with it";
    ASSERT_NE(RunService<Kennel>::get(), nullptr);
    EXPECT_EQ(RunService<Kennel>::get()->name, "installed") << "the installed service outlived the overrides";

    RunService<Kennel>::install(nullptr);
    // Emptying the slot destroys the installed service, which brings the count from 1 to 2.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(RunService<Kennel>::get(), nullptr);
    {
        ServiceOverride<Kennel> over(lent);
        EXPECT_EQ(RunService<Kennel>::get(), &lent);
    }
    EXPECT_EQ(RunService<Kennel>::get(), nullptr) << "an empty slot is empty again";
}

TEST_F(RunServiceTest, EveryInstallCountsSoHoldersNoticeANewBackend) {
    const auto before = RunService<Kennel>::generation();
    RunService<Kennel>::install(std::make_unique<Kennel>("a"));
    {
        ServiceOverride<Kennel> over(std::make_unique<Kennel>("b"));
        // The install accounts for one step, so more than one means that the override raised the
        // number too. Its end must raise it a third time, to at least before + 3.
        EXPECT_GT(RunService<Kennel>::generation(), before + 1);
    }
    EXPECT_GT(RunService<Kennel>::generation(), before + 2) << "putting one back is a change too";
}

}  // namespace
