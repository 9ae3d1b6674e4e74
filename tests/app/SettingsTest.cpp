/*
 * Lays an override file over a defaults file through LoadSettings and checks both the merged JSON
 * and the refusals. The fixture writes a small defaults file into a temporary folder; a test then
 * writes its own override beside it and hands both paths over, defaults first. One test reads
 * values out of the result, the other feeds in faulty files and searches the text of the
 * SettingsError that comes back. Real files are used throughout, so reading, parsing, merging and
 * checking are exercised together.
 */
#include "app/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process share the name, which works because TearDown removes
        // the folder before the next SetUp.
        _dir = std::filesystem::temp_directory_path() / ("hopyard-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        Write("defaults.json", R"({"logServerUrl": "https://localhost:8181/log/v2", "caFile": null,
                                  "remoteConfig": {"adsBreakEnable": "false"}, "ads": "normal",
                                  "adUnits": {"banner": "b", "interstitial": "i"}})");
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. Writing a name again replaces the old text, which the loop
        // over bad.json relies on.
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
    // Comparing the whole object catches a lost default as well as a stray extra: one key comes
    // from the defaults, the other from the override.
    EXPECT_EQ(settings["remoteConfig"], nlohmann::json({{"adsBreakEnable", "false"}, {"miniGameEnable", "EasyObby"}}));
    EXPECT_EQ(settings["logServerUrl"], "https://localhost:8181/log/v2");

    // One remote value over the shipped settings keeps the shipped others: no app-open ad over the splash.
    const auto shipped = app::LoadSettings(std::filesystem::path(HOPYARD_ASSET_DIR) / "settings.json",
                                           Write("one.json", R"({"remoteConfig": {"adsBreakEnable": "true"}})"));
    EXPECT_EQ(shipped["remoteConfig"]["adsBreakEnable"], "true");
    // The value is a text that happens to hold JSON, so it is compared unparsed.
    EXPECT_EQ(shipped["remoteConfig"]["adsConfigStr"], R"({"showAppOpenFirst":false})");
}

TEST_F(SettingsTest, RefusesWhatItCannotUseInOneLineNamingTheFault) {
    const struct {
        const char* text;
        // A fragment to be found anywhere in the message, so the wording around it may change
        // freely.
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
        // Values the game could not use, caught as the file is read rather than at start-up.
        {R"({"ads": "NoFill"})", "bad.json: 'ads' must be normal, no-fill or fail-display, not 'NoFill'"},
        {R"({"logServerUrl": "ftp://localhost/log"})", "bad.json: 'logServerUrl' must be an http or https address"},
        {R"({"logServerUrl": "localhost:8181"})", "bad.json: 'logServerUrl' must be an http or https address"},
        {R"({"caFile": "/no/such/authority.pem"})", "bad.json: 'caFile' names no file"},
        {R"({"adUnits": {"bannr": "b"}})", "bad.json: unknown key 'adUnits.bannr'"},
    };
    for (const auto& c : cases) {
        const auto file = Write("bad.json", c.text);
        try {
            (void)app::LoadSettings(defaults(), file);
            // Records the failure and goes on, so the remaining rows are still tried.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const app::SettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // Holds for the parser's own complaints too: whatever detail the message carries, it
            // may not break the line.
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
    EXPECT_THROW((void)app::LoadSettings(defaults(), _dir / "missing.json"), app::SettingsError);
    // A fault in the defaults is the defaults' own.
    const auto broken = Write("broken-defaults.json", R"({"ads": "sometimes"})");
    // The override is valid here, so the message has to name the defaults file and not fine.json.
    try {
        (void)app::LoadSettings(broken, Write("fine.json", R"({"ads": "normal"})"));
        ADD_FAILURE() << "accepted broken defaults";
    } catch (const app::SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("broken-defaults.json: 'ads'"), std::string::npos) << error.what();
    }
    // What the game can use passes: a certificate file that exists, http as well as https.
    const auto ca = Write("ca.pem", "-----BEGIN CERTIFICATE-----");
    // Building the text with dump() escapes whatever the temporary path contains, such as
    // backslashes. The ca.pem written above is a bare header line, so the file's existence is
    // enough to pass, and an empty banner is accepted as well.
    const auto good = Write("good.json", nlohmann::json{{"caFile", ca.string()},
                                                        {"logServerUrl", "http://127.0.0.1:8181/log/v2"},
                                                        {"adUnits", {{"banner", ""}}}}
                                             .dump());
    EXPECT_EQ(app::LoadSettings(defaults(), good)["caFile"], ca.string());
}

}  // namespace
