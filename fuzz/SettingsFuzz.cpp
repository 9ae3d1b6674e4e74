// The deployment settings: a bad file is refused with one line, nothing else escapes.
#include "FuzzSupport.h"
#include "app/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // files.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hopyard-fuzz-settings-" + std::to_string(::getpid()));
    const auto [choice, bytes] = fuzz::Choose(data, size, 2);
    const std::filesystem::path fuzzed = dir / "settings.json";
    fuzz::WriteFile(fuzzed, bytes);
    try {
        // Choice 0 loads the fuzzed file alone; choice 1 loads it as the second file, over fixed
        // defaults.
        if (choice == 0) {
            (void)app::LoadSettings(fuzzed);
        } else {
            // Written once, by the first input that gets here, and reused after that; only
            // settings.json changes between inputs.
            static const std::filesystem::path defaults = [] {
                const std::filesystem::path path = dir / "defaults.json";
                fuzz::WriteFile(path,
                                R"({"ads": "normal", "freeAds": false, "remoteConfig": {}, "appVersion": "1.1"})");
                return path;
            }();
            (void)app::LoadSettings(defaults, fuzzed);
        }
    } catch (const app::SettingsError&) {
    }
    return 0;
}
