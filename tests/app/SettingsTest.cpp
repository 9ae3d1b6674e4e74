#include "app/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("hopyard-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        Write("defaults.json", R"({"logServerUrl": "https://localhost:8181/log/v2", "caFile": null,
                                  "remoteConfig": {"adsBreakEnable": "false"}, "ads": "normal"})");
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(_dir / name) << text;
        return _dir / name;
    }
    std::filesystem::path defaults() const { return _dir / "defaults.json"; }
    std::filesystem::path _dir;
};

TEST_F(SettingsTest, OverrideReplacesTopLevelKeysAndRemoteValuesOneByOne) {
    const auto file = Write("o.json", R"({"ads": "no-fill", "remoteConfig": {"miniGameEnable": "EasyObby"}})");
    const auto settings = app::LoadSettings(defaults(), file);
    EXPECT_EQ(settings["ads"], "no-fill");
    EXPECT_EQ(settings["remoteConfig"], nlohmann::json({{"adsBreakEnable", "false"}, {"miniGameEnable", "EasyObby"}}));
    EXPECT_EQ(settings["logServerUrl"], "https://localhost:8181/log/v2");

    // One remote value over the shipped settings keeps the shipped others: no app-open ad over the splash.
    const auto shipped = app::LoadSettings(std::filesystem::path(HOPYARD_ASSET_DIR) / "settings.json",
                                           Write("one.json", R"({"remoteConfig": {"adsBreakEnable": "true"}})"));
    EXPECT_EQ(shipped["remoteConfig"]["adsBreakEnable"], "true");
    EXPECT_EQ(shipped["remoteConfig"]["adsConfigStr"], R"({"showAppOpenFirst":false})");
}

TEST_F(SettingsTest, RefusesWhatItCannotUseInOneLineNamingTheFault) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"adz": "normal"})", "unknown key 'adz'"},
        {R"({"ads": 3})", "'ads' must be a text"},
        {R"({"remoteConfig": {"adsBreakEnable": false}})", "'remoteConfig.adsBreakEnable' must be a text"},
        {R"({"ads": )", "is not valid JSON"},
        {R"([1, 2])", "must hold a JSON object"},
        {"", "is not valid JSON"},
        {R"({"a":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         "nested too deeply"},
    };
    for (const auto& c : cases) {
        const auto file = Write("bad.json", c.text);
        try {
            (void)app::LoadSettings(defaults(), file);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const app::SettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    EXPECT_THROW((void)app::LoadSettings(defaults(), _dir / "missing.json"), app::SettingsError);
}

}  // namespace
