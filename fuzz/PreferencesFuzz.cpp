// The preferences file and the enciphered records kept in it.
#include "FuzzSupport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "sdk/pref/EncryptUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [choice, bytes] = fuzz::Choose(data, size, 2);
    if (choice == 0) {
        // A launch reads the file once, into the application's own preferences.
        static const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("hopyard-fuzz-prefs-" + std::to_string(::getpid()));
        fuzz::WriteFile(dir / "preferences.json", bytes);
        engine::Application app(engine::ApplicationOptions{.dataDir = dir, .seed = 1});
        auto& preferences = engine::AppStore<engine::Preferences>();
        if (preferences.path() != dir / "preferences.json") __builtin_trap();
        (void)preferences.GetString("remote_pref");
        (void)preferences.GetInt("count");
        (void)preferences.GetFloat("volume");
    } else {
        // A record that does not decipher is none, whatever its text.
        const auto text = Quoril::EncryptUtils::Decrypt(bytes, "ExamplePassphrase123");
        if (text && Quoril::EncryptUtils::Decrypt(Quoril::EncryptUtils::Encrypt(*text, "ExamplePassphrase123"),
                                                  "ExamplePassphrase123") != text)
            __builtin_trap();
    }
    return 0;
}
