#include "sdk/pref/EncryptUtils.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace Quoril::EncryptUtils {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes KeyOf(const std::string& passphrase) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_Digest(passphrase.data(), passphrase.size(), digest.data(), &length, EVP_md5(), nullptr);
    digest.resize(length);
    return digest;
}

std::optional<Bytes> Run(const Bytes& input, const std::string& passphrase, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    const Bytes key = KeyOf(passphrase);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    Bytes out(input.size() + 16);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::string Encrypt(const std::string& text, const std::string& passphrase) {
    const auto sealed = Run(Bytes(text.begin(), text.end()), passphrase, true);
    if (!sealed) return {};
    std::string base64(4 * ((sealed->size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), sealed->data(),
                                       static_cast<int>(sealed->size()));
    base64.resize(static_cast<std::size_t>(length));
    return base64;
}

std::optional<std::string> Decrypt(const std::string& cipher, const std::string& passphrase) {
    if (cipher.empty() || cipher.size() % 4 != 0) return std::nullopt;
    Bytes raw(cipher.size() / 4 * 3);
    const int length = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(cipher.data()),
                                       static_cast<int>(cipher.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding characters as zero bytes.
    std::size_t size = static_cast<std::size_t>(length);
    if (cipher.ends_with("=="))
        size -= 2;
    else if (cipher.ends_with("="))
        size -= 1;
    raw.resize(size);
    const auto opened = Run(raw, passphrase, false);
    if (!opened) return std::nullopt;
    return std::string(opened->begin(), opened->end());
}

}  // namespace Quoril::EncryptUtils
