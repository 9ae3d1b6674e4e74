// The preferences file and the enciphered records kept in it.
#include "FuzzSupport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "sdk/pref/EncryptUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::App();
    const auto [choice, bytes] = fuzz::Choose(data, size, 2);
    if (choice == 0) {
        fuzz::WriteFile(engine::DataFolder() / "preferences.json", bytes);
        const engine::Preferences preferences;  // reads the file as a launch would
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
