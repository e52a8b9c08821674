/*
 * Checks that a save which is cut short leaves the old slot or the new one, never a mixture. The
 * first test puts its own write, fsync and rename before the C library's and lets one call of a
 * save fail per round. The second forks a process that only saves, kills it after a random delay
 * and compares the slot with the last number that came through a pipe.
 */
#include "adventure/data_box.hpp"
#include "support/environment.hpp"
#include "support/game_session.hpp"

#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace {

/// While set, it is asked before each write, sync and rename of this thread whether that call is to fail.
thread_local const std::function<bool(std::string_view call)>* saboteur = nullptr;

// The real function is looked up once per instantiation, not once per name. The three callers have
// different signatures and so a pointer each; a fourth with the signature of one of them would
// share its pointer and call the wrong function.
template <class Function, class... Arguments>
auto unlessSabotaged(const char* call, Arguments... arguments) {
    static auto* const real = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, call));
    // The hook is off while it runs, because it reads the slot and may print, and a write of its
    // own would otherwise ask it again without end.
    const auto* const asked = std::exchange(saboteur, nullptr);
    const bool fails = asked && (*asked)(call);
    saboteur = asked;
    if (fails)
        errno = ENOSPC;
    return fails ? -1 : real(arguments...);
}

} // namespace

// These three stand in front of the C library's for the whole test program.
extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    // Under a hook a write takes at most 1000 bytes, so the diary of 3000 needs several, and a
    // failure can strike a half-written file.
    constexpr size_t shortWrite = 1000;
    return unlessSabotaged<ssize_t(int, const void*, size_t)>("write", file, bytes,
                                                              saboteur ? std::min(count, shortWrite) : count);
}

extern "C" int fsync(int file) {
    return unlessSabotaged<int(int)>("fsync", file);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return unlessSabotaged<int(const char*, const char*)>("rename", from, to);
}

namespace adventure::test {
namespace {

using namespace ::testing;

using FailingDisk = GameTest;

TEST_F(FailingDisk, WhicheverCallFailsTheSlotIsTheOldOneOrTheNewOneAndALossIsLogged) {
    launchSampler();
    play("hall", {{"diary", std::string(3000, 'x')}});
    const auto stored = [] { return Game_GetFlag("progress", 1).valueOr(0); };
    std::vector<std::string> failed;
    // Round n fails the nth call. If a save makes six calls, rounds 1 to 6 each add a name, round
    // 7 adds none, and the loop ends with six names against a victim of 8.
    for (int victim = 1; std::ssize(failed) == victim - 1; ++victim) {
        SCOPED_TRACE(victim);
        const int old = stored();
        int calls = 0;
        const std::function<bool(std::string_view)> failOne = [&](std::string_view call) {
            EXPECT_THAT(stored(), AnyOf(old, victim)) << "had the process died before this " << call;
            if (++calls == victim)
                failed.emplace_back(call);
            return calls == victim;
        };
        warnings.clear();
        Game_SetFlag("progress", victim);
        saboteur = &failOne;
        Game_Save(true);
        saboteur = nullptr;
        const bool isReported = Matches(Contains(HasSubstr("slot-1.box")))(warnings);
        EXPECT_EQ(stored(), isReported ? old : victim);
        // The flag is still in memory after a failed save, so an undisturbed one must store it.
        // That also gives the next round its old value.
        Game_Save(true);
        ASSERT_EQ(stored(), victim);
    }
    EXPECT_THAT(fmt::format("{}", fmt::join(failed, " ")), HasSubstr("write write fsync rename fsync"));
    fmt::print("failed {} calls in turn\n", failed.size());
}

/// Kills a process that does nothing but save. SAVE_SEED and SAVE_KILLS make for other, longer runs.
/// There is no platform, since a process with threads cannot be forked safely.
class KilledWhileSaving : public Test {
protected:
    // Length and letter both follow from the number, so a diary that belongs to another save
    // shows: number 8 gives 1200 times "i".
    static std::string diaryOf(int number) { return std::string(500 + number % 7 * 700, 'a' + number % 26); }

    // Runs in the child and goes on from the number in the slot. A number is reported only after
    // its save succeeded, and the death signal ends the child should the parent die first.
    [[noreturn]] static void saveForEver(int reports) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        DataBox slot("slot-1");
        for (int number = json::as<int>(slot.get("number")).value_or(0) + 1;; ++number) {
            slot.set("number", number);
            slot.set("diary", diaryOf(number));
            if (!slot.save() || write(reports, &number, sizeof number) < 0)
                _exit(EXIT_FAILURE);
        }
    }

    /// The number of the last save that was reported as done.
    static int saveAndKill(std::chrono::microseconds delay) {
        std::array<int, 2> reports{};
        const pid_t saver = pipe(reports.data()) == 0 ? fork() : -1;
        if (saver < 0)
            throw std::system_error(errno, std::generic_category());
        if (saver == 0)
            saveForEver(reports[1]);
        // While the parent held this end open, the reads below would never meet the end of the
        // pipe and would block after the child's death.
        close(reports[1]);
        int number = 0;
        const auto readReport = [&] { return read(reports[0], &number, sizeof number) > 0; };
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        while (readReport()) {
        }
        close(reports[0]);
        return number;
    }

    TemporaryDirectory data;
    FileSystem fileSystem{Directories::locate(data.path, {})};
};

TEST_F(KilledWhileSaving, TheSlotIsTheOldOneOrTheNewOne) {
    const int seed = fromEnvironment("SAVE_SEED", 1);
    const int kills = fromEnvironment("SAVE_KILLS", 20);
    SCOPED_TRACE(fmt::format("SAVE_SEED={}", seed));
    std::mt19937 dice(seed);
    int newOnes = 0;
    int drafts = 0;
    for (int round = 0; round < kills; ++round) {
        const int reported = saveAndKill(std::chrono::microseconds(dice() % 10'000));
        const DataBox slot("slot-1");
        const int number = json::as<int>(slot.get("number")).value_or(-1);
        // The kill may fall between a save and its report, so after a report of 41 the slot may
        // hold 41 or 42. A 40 would be a lost save.
        ASSERT_THAT(number, AnyOf(reported, reported + 1));
        ASSERT_TRUE(slot.get("diary") == diaryOf(number));
        ASSERT_THAT(files::list({"boxes", BaseDir::Documents}), ElementsAre("slot-1.box"));
        newOnes += number - reported;
        drafts += files::exists({"boxes/.slot-1.box.part", BaseDir::Documents});
    }
    fmt::print("{} kills: {} old slots ({} beside a draft), {} new\n", kills, kills - newOnes, drafts, newOnes);
}

} // namespace
} // namespace adventure::test
