#pragma once
// Screenshot tests, with and without a display: a clean log and journal, a folder for the
// scripts and pictures, and the screen size put back afterwards.

#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/ui/screen.h"
#include "platform/store/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        platform::Log::clear();
        platform::Journal::clear();
    }
    ~ScreenshotTest() override { platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight); }

    std::string script(const std::string& text) {
        const std::string path = folder.file("shots.scn");
        platform::testing::writeBytes(path, text);
        return path;
    }

    platform::testing::TempFolder folder;
};

}  // namespace testing_support
