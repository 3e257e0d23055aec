#pragma once
// A headless engine for one test, set up as the programs set theirs up (every engine type
// registered, the UI layout in its frame), a temporary content folder to write scene files
// into, and a clean log and journal.

#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene_manager.h"
#include "platform/setup/engine_setup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        platform::Log::clear();
        platform::Journal::clear();
        contentDir_ = std::filesystem::temp_directory_path() /
                      ("moonfang-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(contentDir_);
        platform::setUpEngine(engine);
        engine.content().setRoot(contentDir_.string());
    }
    ~EngineTest() override { std::filesystem::remove_all(contentDir_); }

    // Writes a content file (path relative to the content folder).
    void writeContent(const std::string& path, const std::string& text) {
        auto full = contentDir_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    platform::Engine engine;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path contentDir_;
};

}  // namespace testing_support
