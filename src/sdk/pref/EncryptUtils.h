#pragma once

#include <optional>
#include <string>

namespace Quoril {

/// The cipher of the stored preference records: Triple DES (two keys) in ECB mode with PKCS#7
/// padding, keyed by the MD5 digest of the passphrase, written as Base64. It is weak, but it is the
/// format the records were stored in, so it stays; the passphrase is a deployment setting.
namespace EncryptUtils {

[[nodiscard]] std::string Encrypt(const std::string& text, const std::string& passphrase);
/// None when `cipher` is not Base64 of a record enciphered with this passphrase.
[[nodiscard]] std::optional<std::string> Decrypt(const std::string& cipher, const std::string& passphrase);
[[nodiscard]] inline bool IsNullOrEmpty(const std::string* text) { return !text || text->empty(); }

}  // namespace EncryptUtils
}  // namespace Quoril
