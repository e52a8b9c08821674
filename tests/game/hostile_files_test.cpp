/*
 * Feeds the game damaged slots, stores and imported saves, and checks after each that it still
 * starts, plays and saves. A clean slot is recorded once, and every round damages fresh copies of
 * it, restarts the game on them and then imports another through a local server. All the damage
 * comes from one seeded generator, so the same seed repeats the same run as long as the order of
 * the draws is kept.
 */
#include "game/modules.hpp"
#include "quimble/core.hpp"
#include "support/environment.hpp"
#include "support/game_session.hpp"
#include "support/save_server.hpp"

#include <random>

namespace game::test {
namespace {

using namespace adventure::test;
namespace fs = std::filesystem;

/// Gives the game damaged forms of its own files. HOSTILE_SEED and HOSTILE_ROUNDS make for other, longer runs.
class HostileFiles : public GameTest {
protected:
    // The limit must be above zero, as the remainder of a division by zero is undefined. Callers
    // therefore pass only texts and records that are not empty.
    std::size_t below(std::size_t limit) { return dice_() % limit; }

    /// Still a record, with some values that the game would never have written.
    std::string withOddValues(Json record) {
        static const Json oddities = Json::parse(R"([-1, 0.5, 1e308, -1e308, 2147483647, 9223372036854775807, true,
            "", "../../escaped", "/escaped", "a\u0000b", "{}", [], [[], null], {"../escaped": {"": 1e99}}])");
        for (int count = 0; count < 4; ++count) {
            Json* value = &record;
            // Goes down at least one level, so the record itself is never replaced. At a filled
            // list or object it goes deeper two times in three, and otherwise stops there and
            // swaps that value.
            do {
                value = &*std::next(value->begin(), below(value->size()));
            } while (value->is_structured() && !value->empty() && below(3) > 0);
            *value = oddities[below(oddities.size())];
        }
        return record.dump();
    }

    /// Half of the time the text stays as it is.
    std::string withOddBytes(std::string text) {
        // Drawn before the kind of damage, even when the text is then kept. Moving it would change
        // what a given seed produces.
        const std::size_t at = below(text.size());
        switch (below(10)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, below(20));
        case 2: return text.replace(at, 1, 1, static_cast<char>(below(256)));
        case 3: return text.insert(at, text.substr(below(text.size()), 40));
        case 4: return text.insert(at, 100'000, '[');
        default: return text;
        }
    }

    std::string encodedDamage(const Json& record) {
        const std::string text = withOddValues(record);
        // Half of the time the encoded text is exposed to damage, which tries the decoder.
        // Otherwise the damage goes in before encoding, so it reaches the parser behind it.
        return below(2) ? withOddBytes(strings::encodeBase64(text)) : strings::encodeBase64(withOddBytes(text));
    }

    /// The shipped resources, but for the server's address.
    void pointResourcesAtServer() {
        const fs::path shipped = programDirectory() / "resources";
        Json config = Json::parse(files::readAt(shipped / "game/config").value());
        config["network"].update({{"saveServer", server_.url()}, {"probePort", server_.port()}});
        // Writing this file also creates the game folder, which has to exist before game/content
        // can be linked into it.
        files::writeAt(resources_.path / "game/config", config.dump());
        for (const char* folder : {"adventure", "game/content"})
            fs::create_directory_symlink(shipped / folder, resources_.path / folder);
    }

    void start() {
        // The data lies two folders deep, so a path that climbs out of it lands in a folder that
        // the test counts at the end.
        launch(modules(), {.data = data.path / "home/data", .resources = resources_.path, .width = 569, .height = 320});
    }

    static void expectStoreUsable() {
        EXPECT_TRUE(quimble::Core().data.setIfNew("proof", 1));
        EXPECT_EQ(quimble::Core().data.get("proof"), 1);
    }

    void import(const std::string& text) {
        const std::string code = "ABCDEFGHJK";
        files::writeAt(server_.data.path / "saves" / code, text);
        // Kept to compare with later: an import that reports failure must leave the slot file
        // exactly as it was.
        const auto before = files::read(slotFile);
        std::optional<bool> imported;
        Game_ImportSaveSlot(1, code, [&](bool result) { imported = result; });
        // Ends the function if no answer came, since reading the empty optional below would be
        // undefined.
        ASSERT_TRUE(runUntil(*pilot, [&] { return imported.has_value(); }));
        EXPECT_TRUE(*imported || files::read(slotFile) == before);
    }

    void expectPlayable() {
        play();
        pilot->wait(300);
        // The number grows with each call, so a value saved by an earlier round cannot pass for
        // this one.
        Game_SetFlag("proof", ++proof_);
        Game_Save(true);
        EXPECT_EQ(Game_GetFlag("proof", 1), proof_);
    }

    const FilePath slotFile{"boxes/slot-1.box", BaseDir::Documents};
    // Must stay declared before the generator, because members are initialised in that order and
    // the generator takes its seed from here.
    const int seed = fromEnvironment("HOSTILE_SEED", 1);

private:
    SaveServer server_;
    TemporaryDirectory resources_;
    std::mt19937 dice_{static_cast<unsigned>(seed)};
    int proof_ = 0;
};

TEST_F(HostileFiles, NoSlotStoreOrImportedTextStopsPlayOrReachesOutside) {
    // Printed first, so that the seed is known even if the run dies later.
    fmt::print(stderr, "HOSTILE_SEED={}\n", seed);
    pointResourcesAtServer();
    start();
    play("mainRoom");
    Game_StartTimer("candle", 6000);
    expectPlayable();
    const Json slot = files::readJson(slotFile).value();
    const Json store{{"launches", 3}, {"settings", {{"volume", 0.5}, {"names", {"a", "b"}}}}};

    // Stops at the first round that fails, so later rounds do not overwrite the files that caused
    // it.
    for (int round = fromEnvironment("HOSTILE_ROUNDS", 3); round > 0 && !HasFailure(); --round) {
        files::write(slotFile, withOddBytes(withOddValues(slot)));
        // The store is kept in encoded form, unlike the slot above, which is written as plain
        // text.
        files::write({"quimble.io", BaseDir::Documents}, encodedDamage(store));
        start();
        expectStoreUsable();
        expectPlayable();
        import(encodedDamage(slot));
        expectPlayable();
    }
    // Each of the two folders may hold only the one leading down to the data. A second entry would
    // be a file written outside it.
    for (const auto& folder : {data.path, data.path / "home"})
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1) << folder;
}

} // namespace
} // namespace game::test
