/*
 * Tests what the framework keeps: the data store with its file, and the registries for colours,
 * languages and encryption. The store tests compare the raw file with the values read back after a
 * restart, which separates what was written from what was only in memory. Lookups that find
 * nothing return an empty result, so many expectations test just for that.
 */
#include "framework_test.hpp"
#include "platform/files/files.hpp"

namespace quimble::test {
namespace {

using namespace platform;
using Store = FrameworkTest;

const FilePath storeFile{"quimble.io", BaseDir::Documents};

TEST_F(Store, KeepsValuesAsBase64OfJsonAcrossRuns) {
    // This is the text that the file holds while the store is empty; the tests below use it as the
    // sign of a fresh or emptied store.
    EXPECT_EQ(files::read(storeFile), "e30=");
    const Json nested{{"list", {1, true, "text"}}};
    core().data.set("nested", nested);
    core().data.set("gone", 1);
    // Setting null removes the key, so it is missing after the restart, as is the value set with
    // autosave off.
    core().data.set("gone", nullptr);
    core().data.disableAutosave();
    core().data.set("unsaved", 1);
    restart();
    EXPECT_EQ(core().data.get(), (Json{{"nested", nested}}));

    core().data.deleteKey("nested");
    // Deleting a key does not rewrite the file at once; suspending the host does.
    EXPECT_NE(files::read(storeFile), "e30=");
    host->suspend();
    EXPECT_EQ(files::read(storeFile), "e30=");
}

TEST_F(Store, ConditionalWritesGoByTheStoredNumber) {
    Data& store = core().data;
    store.get() = {{"text", "12"}, {"word", "many"}, {"off", false}, {"zero", 0}};
    // Text that reads as a number is compared as one, and 12 is not higher than 12. The write of
    // 11 that follows stores a number in place of the text.
    EXPECT_FALSE(store.setIfHigher("text", 12));
    EXPECT_TRUE(store.setIfLower("text", 11));
    EXPECT_FALSE(store.setIfHigher("word", 1));
    EXPECT_FALSE(store.increment("word"));
    // False counts as 0, so taking away 2 gives -2, whereas a word has no number and is left
    // untouched.
    EXPECT_TRUE(store.decrement("off", 2));
    EXPECT_FALSE(store.setIfNew("zero", 5));
    // A missing key is not treated as 0: any number is higher, even -1.
    EXPECT_TRUE(store.setIfHigher("new", -1));
    EXPECT_EQ(store.get(), (Json{{"text", 11}, {"word", "many"}, {"off", -2}, {"zero", 0}, {"new", -1}}));
}

TEST_F(Store, ADamagedFileIsKeptAndAFailedWriteIsReported) {
    files::write(storeFile, "not Base64!");
    restart();
    EXPECT_EQ(files::read({"quimble.io.damaged", BaseDir::Documents}), "not Base64!");
    EXPECT_EQ(files::read(storeFile), "e30=");

    // The file has to go first, because the next line turns its name into a directory, which
    // save() cannot write to.
    files::remove(storeFile);
    files::write({"quimble.io/inTheWay", BaseDir::Documents}, "");
    EXPECT_FALSE(core().data.save());
}

TEST_F(Store, PreferenceStorageLeavesTheFileAlone) {
    core().data.enablePreferenceStorage();
    core().data.set("key", 7);
    restart();
    // A new run starts with the file again, so the value appears only after preference storage is
    // switched on and loaded.
    EXPECT_FALSE(core().data.isSet("key"));
    core().data.enablePreferenceStorage();
    EXPECT_TRUE(core().data.load());
    EXPECT_EQ(core().data.get("key"), 7);
}

using Registries = FrameworkTest;

TEST_F(Registries, PalettesNameColoursThatMayComeLater) {
    auto& colours = core().colour;
    EXPECT_FALSE(colours.getRandom());
    colours.createPalette("warm");
    colours.addToPalette("warm", "accent", "orange");
    // A palette entry holds the name of a colour, not its value, so it resolves only once "orange"
    // is added.
    EXPECT_FALSE(colours.get("accent", "warm"));
    colours.add("orange", "#FF8000");
    colours.add("blue", {0, 0, 1});
    EXPECT_EQ(colours.get("accent", "warm"), (platform::Colour{1, 128 / 255.0, 0, 1}));
    // "blue" is registered but not in the palette, so the draw has a single candidate.
    EXPECT_EQ(colours.getRandom("warm"), colours.get("orange"));
    EXPECT_FALSE(colours.getRandom("cold"));
}

TEST_F(Registries, TheFirstLanguageIsTheDefault) {
    files::writeJson({"text/en.language", BaseDir::Documents}, {{"Door", "door"}});
    files::writeJson({"text/de.language", BaseDir::Documents}, {{"Door", "Tür"}});
    Language& language = core().language;
    // There is no file for "xx", so its lookups give nothing, while an unknown key in a loaded
    // language gives the key itself.
    for (const char* id : {"en", "de", "xx"})
        language.load(id, "text/");
    EXPECT_EQ(language.get("Door"), "door");
    EXPECT_EQ(language.get("Door", "de"), "Tür");
    EXPECT_EQ(language.get("Unknown", "de"), "Unknown");
    EXPECT_FALSE(language.get("Door", "xx"));
}

TEST_F(Registries, OnlyTheRightKeyDeciphers) {
    Encryption& cipher = core().encryption;
    const std::string sealed = cipher.encrypt({{"gold", 3}}, "key").value();
    // Encrypting the same value twice gives different texts, so sealed texts cannot be compared to
    // see whether their contents match.
    EXPECT_NE(cipher.encrypt({{"gold", 3}}, "key"), sealed);
    EXPECT_EQ(cipher.decrypt(sealed, "key"), R"({"gold":3})");
    EXPECT_EQ(cipher.decrypt(cipher.encrypt("plain", "key").value(), "key"), "plain");
    EXPECT_FALSE(cipher.decrypt(sealed, "other"));
    EXPECT_FALSE(cipher.decrypt("<garbage>", "key"));
    cipher.setCipherSuite("rot-13");
    EXPECT_FALSE(cipher.encrypt("plain", "key"));
}

} // namespace
} // namespace quimble::test
