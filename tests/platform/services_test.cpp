/*
 * Checks encryption, stored preferences and the opening of web addresses. The preferences are read
 * back after a second boot, so they must have come from the disk. Addresses are only recorded in
 * one test, while another puts a small script in the place of the desktop's opener and reads what
 * it was given.
 */
#include "platform/crypto/cipher.hpp"
#include "platform/files/preferences.hpp"
#include "platform/native/system.hpp"
#include "support/platform_test.hpp"

namespace platform::test {
namespace {

using Services = PlatformTest;

TEST(CipherSuites, OpenOnlyWhatTheySealedUnderTheSameKey) {
    // The length of 22 includes the zero byte in the middle, which must survive the round trip.
    const std::string plain("the vault\0code is 7351", 22);
    for (const std::string suite : {"aes-256-cbc", "aes-128-gcm", "chacha20"}) {
        const Cipher cipher = Cipher::find(suite).value();
        const std::string sealed = cipher.encrypt(plain, "key");
        EXPECT_EQ(cipher.decrypt(sealed, "key"), plain) << suite;
        EXPECT_EQ(sealed.find("7351"), std::string::npos);
    }
    const Cipher cipher = Cipher::find("aes-256-cbc").value();
    std::string sealed = cipher.encrypt(plain, "key");
    // The same text and key must give a different result each time.
    EXPECT_NE(sealed, cipher.encrypt(plain, "key"));
    EXPECT_FALSE(cipher.decrypt(sealed, "Key"));
    EXPECT_FALSE(cipher.decrypt("short", "key"));
    // What one suite has sealed, another must refuse, even with the right key.
    EXPECT_FALSE(Cipher::find("aes-256-ctr")->decrypt(sealed, "key"));
    // CBC by itself does not notice a flipped bit, so the sealed text has to carry a check of its
    // own.
    sealed[20] ^= 1;
    EXPECT_FALSE(cipher.decrypt(sealed, "key"));
    EXPECT_FALSE(Cipher::find("aes-256-ecb") || Cipher::find("rot13"));
}

TEST_F(Services, PreferencesOutliveTheRunAndADamagedFileIsKept) {
    EXPECT_TRUE(preferences::set("app", "kept", "text"));
    preferences::set("app", "dropped", 1);
    // Setting null removes the entry.
    preferences::set("app", "dropped", nullptr);
    boot();
    EXPECT_EQ(preferences::get("app", "kept"), "text");
    EXPECT_TRUE(preferences::get("app", "dropped").is_null() && preferences::get("other", "kept").is_null());

    // JSON that breaks off in the middle. The next set must notice it, put the file aside
    // unchanged and still store its value.
    files::write({"preferences.json", BaseDir::Documents}, "{\"app\":");
    EXPECT_TRUE(preferences::set("app", "new", true));
    EXPECT_EQ(files::read({"preferences.json.damaged", BaseDir::Documents}), "{\"app\":");
}

TEST_F(Services, OnlyWebAndMailAddressesAreOpened) {
    // The first of these would be read as an option by the opener, not as an address.
    for (const std::string refused : {"--help", "/etc/passwd", "file:///etc/passwd", "twitter://user", ""})
        EXPECT_FALSE(device::openUrl(refused)) << refused;
    EXPECT_TRUE(device::openUrl("https://example.org/"));
    EXPECT_THAT(SystemRequests::get().openedUrls, testing::ElementsAre("https://example.org/"));
}

TEST(DesktopOpener, GetsTheAddressUntouchedByAShell) {
    const TemporaryDirectory programs;
    const auto opener = programs.path / "xdg-open";
    // The script writes to a draft and then renames it, so the wait below cannot see a
    // half-written file. It calls mv by its full path, as PATH holds only this directory.
    files::writeAt(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.draft\" && /bin/mv \"$0.draft\" \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = getenv("PATH");
    // A shell would run or split parts of this, so any change in the result gives it away.
    const std::string url = "https://example.org/?a=$(id);b='c d'";

    const SystemRequests desktop(false);
    setenv("PATH", programs.path.c_str(), 1);
    EXPECT_TRUE(device::openUrl(url));
    // This directory does not exist, so there is no opener to be found.
    setenv("PATH", (programs.path / "empty").c_str(), 1);
    EXPECT_FALSE(device::openUrl(url));
    setenv("PATH", path.c_str(), 1);

    // The opener runs on its own after openUrl has returned. The wait ends after 30 seconds at the
    // latest.
    for (int tries = 0; tries < 3000 && !std::filesystem::exists(programs.path / "xdg-open.got"); ++tries)
        usleep(10'000);
    EXPECT_EQ(files::readAt(programs.path / "xdg-open.got"), url);
}

} // namespace
} // namespace platform::test
