/*
 * Checks the helpers beneath the rest of the platform: Base64 and JSON reading, file access that
 * is confined to base directories, and the choice of the data directory. The file tests go through
 * FilePath for the behaviour under test, and use paths under data.path to plant or inspect what is
 * really on disk. Several first arrange a bad situation, such as a full disk, a planted link or a
 * held lock, and then compare both the result of the call and what it left behind.
 */
#include "platform/base/strings.hpp"
#include "platform/files/files.hpp"
#include "support/full_disk.hpp"
#include "support/platform_test.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

#include <future>

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Base64, MatchesTheStandardVectorsAndRefusesOtherText) {
    // The last vector gives its length because it begins with a zero byte, at which a plain
    // literal would end. Its bytes 00 FF FE encode to the two symbols of the alphabet that are
    // neither letters nor digits.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(strings::encodeBase64(bytes), text);
        // A trailing line break is tolerated. For the empty vector the text is nothing but that
        // break, and it must decode to an empty string, which differs from a refusal.
        EXPECT_EQ(strings::decodeBase64(text + "\r\n"), bytes);
    }
    // In turn: characters outside the alphabet, data after the padding, one symbol that carries
    // too few bits for a byte, and one padding sign too many.
    for (const char* text : {"<html>", "Zg==Zg==", "Z", "Zg==="})
        EXPECT_FALSE(strings::decodeBase64(text)) << text;
}

TEST(JsonReading, GivesNothingForWhatDoesNotFit) {
    // A whole number written as 3.0 still counts as an int, while 1e30 is whole too but exceeds
    // the range of int.
    const Json value = json::parse(R"({"whole": 3.0, "half": 0.5, "huge": 1e30, "list": [1, "two", 3]})").value();
    EXPECT_EQ(json::get<int>(value, "whole"), 3);
    for (const char* key : {"half", "huge", "list", "missing"})
        EXPECT_FALSE(json::get<int>(value, key)) << key;
    // An element of the wrong type is skipped and does not spoil the rest of the list.
    EXPECT_THAT(json::list<int>(json::at(value, "list")), ElementsAre(1, 3));
    // Indices count from zero, so 3 is one past the end. The next check steps into a number by key
    // and then by a negative index; both give null and do not throw.
    EXPECT_TRUE(json::at(value, "list", 3).is_null());
    EXPECT_TRUE(json::at(value, "half", "deeper", -1).is_null());
}

TEST(JsonReading, AbsurdNestingIsInvalidButBracketsInTextAreNot) {
    // A parser that calls itself for each level would run out of stack at a million levels.
    const std::string open(1'000'000, '[');
    EXPECT_FALSE(json::parse(open + std::string(open.size(), ']')));
    // The text starts with an escaped quote. A depth check that took it for the end of the string
    // would count the brackets that follow.
    EXPECT_TRUE(json::parse("\"\\\"" + open + "\""));
}

using Files = PlatformTest;

TEST_F(Files, APathCannotLeaveItsBaseDirectory) {
    ASSERT_TRUE(files::write({"secret", BaseDir::Documents}, "x"));
    // The directory must exist, or the system itself would fail to resolve inner/../../secret and
    // the check would prove nothing.
    ASSERT_TRUE(files::makeDirectory({"inner", BaseDir::Temporary}));
    // The last name has a zero byte in it. A system call would stop there and see "inner", which
    // does exist.
    for (const std::string& name : {std::string("../secret"), std::string("inner/../../secret"),
                                    (data.path / "secret").string(), std::string("inner\0x", 7)}) {
        const FilePath outside{name, BaseDir::Temporary};
        EXPECT_FALSE(files::exists(outside)) << name;
        EXPECT_FALSE(files::write(outside, "y")) << name;
        EXPECT_FALSE(files::remove(outside)) << name;
    }
    // An empty name stands for the base directory itself, which must not be removed.
    EXPECT_FALSE(files::remove({"", BaseDir::Documents}));
    EXPECT_FALSE(files::write({"new"}, "y")) << "the resources are read-only";
    EXPECT_EQ(files::read({"secret", BaseDir::Documents}), "x");
}

TEST_F(Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const FilePath file{"boxes/save", BaseDir::Documents};
    ASSERT_TRUE(files::write(file, "old"));

    // The lambda ends the life of FullDisk before the checks, so that they run under normal
    // conditions.
    const bool written = [&] {
        const FullDisk full(1 << 20);
        // Two mebibytes against the one given to FullDisk, so the content cannot fit.
        return files::write(file, std::string(2 << 20, 'n'));
    }();

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(file), "old");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("boxes/save")));
    // One entry means that no partial draft was left beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path / "boxes"), {}), 1);
}

TEST_F(Files, ASecondDamagedFileDoesNotReplaceTheFirst) {
    const FilePath file{"boxes/save", BaseDir::Documents};
    for (const char* contents : {"first", "second"}) {
        files::write(file, contents);
        EXPECT_TRUE(files::setAsideDamaged(file));
    }
    // Setting aside moves the file, so "save" itself is gone. The second one takes a number, and
    // is listed first because '2' sorts before 'd'.
    EXPECT_THAT(files::list({"boxes", BaseDir::Documents}), ElementsAre("save.2.damaged", "save.damaged"));
    EXPECT_EQ(files::read({"boxes/save.damaged", BaseDir::Documents}), "first");
}

TEST_F(Files, AWriteGoesThroughNoDraftThatWasPlantedForIt) {
    namespace fs = std::filesystem;
    const TemporaryDirectory outside;
    ASSERT_TRUE(files::writeAt(outside.path / "precious", "precious"));
    fs::create_directories(data.path / "boxes");
    // A writer that used the plain draft name would follow this link and overwrite the file
    // outside; through the dangling one it would create a file there.
    fs::create_symlink(outside.path / "precious", data.path / "boxes/.linked.part");
    fs::create_symlink(outside.path / "missing", data.path / "boxes/.dangling.part");
    const fs::path pipe = data.path / "boxes/.piped.part";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string name : {"linked", "dangling", "piped"}) {
        const FilePath file{"boxes/" + name, BaseDir::Documents};
        // Opening a pipe for writing blocks until someone reads, so the write runs on its own
        // thread and is given ten seconds.
        auto written = std::async(std::launch::async, [&] { return files::write(file, "save"); });
        if (written.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            // Lets a writer that waits for a reader go on, so that the test ends.
            const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            // The reader stays open until the writer is done, since writing to a pipe without a
            // reader raises SIGPIPE.
            written.wait();
            ::close(reader);
            ADD_FAILURE() << name << " waited on the pipe";
        }
        EXPECT_TRUE(written.get()) << name;
        EXPECT_EQ(files::read(file), "save") << name;
        // Had the planted link been renamed into place, the file would still read back as "save";
        // this tells the two apart.
        EXPECT_FALSE(fs::is_symlink(data.path / file.name)) << name;
    }
    EXPECT_EQ(files::readAt(outside.path / "precious"), "precious");
    EXPECT_FALSE(fs::exists(outside.path / "missing"));
}

TEST_F(Files, OnlyTheDraftsThatAWriteCutShortAreRemovedAtStart) {
    namespace fs = std::filesystem;
    const TemporaryDirectory outside;
    // Drafts have a leading dot, a middle part of six characters and the ending .part. The files
    // that must stay lack some of these, are links, or lie beyond a link.
    ASSERT_TRUE(files::writeAt(outside.path / ".kept.Ab12Cd.part", "outside"));
    for (const char* name : {"boxes/.slot-1.box.Xy34Zw.part", "photos/1/full/.a.jpg.Qr56St.part"})
        ASSERT_TRUE(files::writeAt(data.path / name, "cut short"));
    for (const char* name : {"boxes/slot-1.box", "boxes/.hidden", "boxes/slot.part"})
        ASSERT_TRUE(files::writeAt(data.path / name, "whole"));
    fs::create_symlink(outside.path / ".kept.Ab12Cd.part", data.path / "boxes/.linked.Ef78Gh.part");
    fs::create_directory_symlink(outside.path, data.path / "elsewhere");
    // Held until the test ends, and so during boot(): a matching draft in a locked folder may
    // belong to a running writer and is left.
    const FolderLock server(data.path / "server");
    ASSERT_TRUE(files::writeAt(data.path / "server/saves/.ABCDEFGHJK.Ij90Kl.part", "under way"));

    boot();

    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(data.path)) {
        // is_directory() follows links, so a link to a directory has to be let in by the second
        // condition.
        if (!entry.is_directory() || entry.is_symlink())
            left.push_back(entry.path().lexically_relative(data.path).string());
    }
    EXPECT_THAT(left, ::testing::UnorderedElementsAre("boxes/slot-1.box", "boxes/.hidden", "boxes/slot.part",
                                                      "boxes/.linked.Ef78Gh.part", "elsewhere",
                                                      "server/saves/.ABCDEFGHJK.Ij90Kl.part"));
    EXPECT_EQ(files::readAt(outside.path / ".kept.Ab12Cd.part"), "outside");
}

TEST(Directories, WithoutHomeInTheEnvironmentTheUsersOwnIsTaken) {
    const char* home = std::getenv("HOME");
    // Copied, because the pointer from getenv may not outlive the change to the environment.
    const std::string kept = home ? home : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const Directories located = Directories::locate({}, {});
    if (home)
        setenv("HOME", kept.c_str(), 1);
    // The home directory then comes from the password database.
    EXPECT_EQ(located.documents, std::filesystem::path(getpwuid(getuid())->pw_dir) / ".local/share/hollowmere");
}

} // namespace
} // namespace platform::test
