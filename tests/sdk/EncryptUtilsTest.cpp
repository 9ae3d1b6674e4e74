/*
 * Holds the record encryption to the result of the openssl command line, so that either side can
 * read what the other wrote. Each sample is encrypted both ways, compared, and decrypted again;
 * input that cannot be deciphered must give no value.
 */
#include "sdk/pref/EncryptUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

using namespace Quoril::EncryptUtils;

namespace {

constexpr const char* kPassphrase = "ExamplePassphrase123";

/// What the command-line tool makes of the same text: key = MD5 of the passphrase, no IV.
std::string OpensslEncrypt(const std::string& text) {
    // Text and passphrase stand inside single quotes in a shell command, so neither may contain
    // one. The 32 hex digits kept by cut are the 16-byte key.
    const std::string command = "printf '%s' '" + text + "' | openssl enc -des-ede-ecb -base64 -A -K $(printf '%s' '" +
                                kPassphrase + "' | openssl md5 -r | cut -c1-32) 2>/dev/null";
    // If the pipe cannot be opened, the loop is skipped and the result is empty.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

TEST(EncryptUtilsTest, AgreesWithTheOpensslCommandAndRoundTrips) {
    EXPECT_EQ(Encrypt("remote_pref", kPassphrase), "CFJB06UH8I+oXxSZVsXVvf==");
    // "12345678" fills one 8-byte cipher block exactly, the case where padding adds a whole
    // further block.
    for (const char* text : {"remote_pref", "{}", R"({"AccessToken":"abc","LaunchCount":3})", "12345678"}) {
        SCOPED_TRACE(text);
        const std::string sealed = Encrypt(text, kPassphrase);
        EXPECT_EQ(sealed, OpensslEncrypt(text));
        EXPECT_EQ(Decrypt(sealed, kPassphrase), text);
    }
}

TEST(EncryptUtilsTest, ARecordThatCannotBeDecipheredReadsAsNone) {
    EXPECT_FALSE(Decrypt("not base64!", kPassphrase));
    EXPECT_FALSE(Decrypt("", kPassphrase));
    EXPECT_FALSE(Decrypt(Encrypt("{}", kPassphrase), "OtherPassphrase"));
}

}  // namespace
