/*
 * Owns the application a test runs in: SetUp creates it over a randomly named temporary folder,
 * Run and Frames step it, and TearDown destroys it before deleting the folder.
 */
#include "support/EngineFixture.h"

#include <random>

namespace testing_support {

void EngineTest::SetUp() {
    std::random_device device;
    _dataDir = std::filesystem::temp_directory_path() / ("hopyard-test-" + std::to_string(device()));
    std::filesystem::create_directories(_dataDir);
    _app = std::make_unique<engine::Application>(
        engine::ApplicationOptions{.dataDir = _dataDir, .seed = 7, .assetDir = HOPYARD_ASSET_DIR});
}

void EngineTest::TearDown() {
    _app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void EngineTest::Run(double seconds, double dt) {
    // The small margin absorbs rounding in the summed t, so 1 s at 1/60 s gives 60 frames, not a
    // stray 61st.
    for (double t = 0; t < seconds - 1e-9; t += dt) _app->Frame(dt);
}

void EngineTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) _app->Frame(dt);
}

void EngineTest::Relaunch() {
    // The old application must be gone first; assigning directly would build the new one while the
    // old still lived on the same folder.
    _app.reset();
    _app = std::make_unique<engine::Application>(
        engine::ApplicationOptions{.dataDir = _dataDir, .seed = 7, .assetDir = HOPYARD_ASSET_DIR});
}

}  // namespace testing_support
