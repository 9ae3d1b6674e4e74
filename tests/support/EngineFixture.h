#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"

namespace testing_support {

/// A fresh application on the virtual clock, with its own data folder, for each test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames of `dt` seconds until `seconds` have passed.
    void Run(double seconds, double dt = 1.0 / 60.0);
    void Frames(int count, double dt = 1.0 / 60.0);
    /// Quits and starts a new application on the same data folder.
    void Relaunch();

    engine::Application& app() { return *_app; }
    const std::filesystem::path& dataDir() const { return _dataDir; }

private:
    std::unique_ptr<engine::Application> _app;
    std::filesystem::path _dataDir;
};

}  // namespace testing_support
