/*
 * Runs one conversation at a time: sentences in turn, then the answers after a short wait, then
 * the reply to the listener. The running conversation is held in current_, and wait_ holds the
 * single timer that leads to the next step. A scene blocker goes up at the start and comes down
 * when an answer is chosen or when there is none to choose. Counts of answered blocks live in a
 * map, which is written to a flag on save and reset and read back on load.
 */
#include "adventure/managers/dialogue/core.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/hud/answer_panel.hpp"
#include "adventure/hud/message_bar.hpp"
#include "adventure/script.hpp"
#include "platform/display/image.hpp"

namespace adventure::managers {
namespace {

constexpr std::string_view viewedFlag = "dialogue-viewedConversations";
constexpr std::string_view activeFlag = "dialogue-conversationActive";
// Used when a block names no delay of its own. It is multiplied by the text speed and then
// lengthened by the additional time: at speed 2 with 300 extra, a sentence stays for 2500 * 2 +
// 300 = 5300.
constexpr double usualSentenceDelay = 2500;
constexpr double optionsDelay = 500;
constexpr Size faceSize{55, 55};

} // namespace

Dialogue::Dialogue() : ManagerOf("dialogue"), blocks_(content::readTable("dialogues.dat")) {
    scope_.listen<event::GameSaved>([this](const auto&) { save(); });
    scope_.listen<event::GameLoaded>([this](const auto&) { load(); });
    scope_.listen<event::GameReset>([this](const auto&) { reset(); });
}

void Dialogue::cleanUp() {
    scope_.clear();
}

// Whatever was running is dropped first, even if the new id turns out to be unknown, and its
// listener is not called.
void Dialogue::startConversationBlock(const std::string& id, ReplyListener onReply) {
    current_.reset();
    wait_.cancel();
    Hud_RemoveCurrentDialogueOptions();
    if (!blocks_.contains(id))
        return;
    Inventory_Close();
    const Json& question = json::at(blocks_, id, "question");
    const Json& questions = json::at(blocks_, id, "questions");
    if (question.is_null() && questions.is_null())
        return;

    // The block is known to exist by now. A current scene is required, as its weak pointer is
    // taken without a test.
    current_ = Conversation{
        .id = id,
        .onReply = std::move(onReply),
        .sentences = json::list<std::string>(question),
        .sentenceDelay = json::get(blocks_[id], "sentenceDelay", usualSentenceDelay) * MessageBar::getTextSpeed(),
        .scene = Game_GetCurrentScene()->weak_from_this(),
    };
    Game_CreateSceneBlocker();
    // An array is told sentence by sentence, while other forms are said at once and followed by
    // the answers. The "questions" entry counts only when "question" is missing.
    if (question.is_array())
        return showNextSentence();
    say(drawText(question.is_null() ? questions : question));
    showOptions();
}

void Dialogue::skipCurrentSentence() {
    // Covers both having no conversation and having one whose scene is gone. The scene is held
    // weakly, so a conversation does not keep it alive.
    const auto scene = current_ ? current_->scene.lock() : nullptr;
    if (scene && !scene->isDestroyed())
        showNextSentence();
}

// A message takes its icon with it, so each gets a face of its own.
void Dialogue::say(const std::string& text) const {
    Visual face;
    if (const auto file = json::get<std::string>(block(), "face"))
        face = display::newImageRect(FilePath{content::directory + "images/faces/" + *file}, faceSize);
    Hud_CreateMessage(text, 0, face);
}

// Needs a running conversation. It calls itself through the timer until no sentence is left, and
// then turns to the answers.
void Dialogue::showNextSentence() {
    auto& sentences = current_->sentences;
    if (sentences.empty())
        return showOptions();
    // After a skip the old timer is still pending; left alone, it would cut the next sentence
    // short.
    wait_.cancel();
    Hud_RemoveCurrentMessage();
    say(sentences.front());
    sentences.erase(sentences.begin());
    Game_SetFlag(activeFlag, true);
    const double delay = current_->sentenceDelay + MessageBar::getAdditionalTime();
    const auto goOn = [this] { showNextSentence(); };
    wait_ = scope_.keep(Scene_NewTimer(delay, goOn, 1, "nextMessage"));
    Inventory_Close();
}

void Dialogue::showOptions() {
    wait_.cancel();
    const Json& answers = json::at(block(), "answers");
    // With nothing to answer the conversation is over, and its last words stay until they are touched.
    if (json::elements(answers).empty()) {
        // The listener goes with the conversation: without an answer there is no reply, and the
        // block does not count as seen.
        current_.reset();
        Game_SetFlag(activeFlag, false);
        return Game_RemoveSceneBlocker();
    }
    // The answers are captured by reference. They lie in blocks_, which is const and lives as long
    // as the manager, and not in current_.
    const auto offer = [this, &answers] { Hud_ShowDialogueOptions(answers, [this](int chosen) { answer(chosen); }); };
    wait_ = scope_.keep(Scene_NewTimer(optionsDelay, offer, 1, "showOptions"));
}

void Dialogue::answer(int position) {
    // The conversation is moved out before the listener runs, so the listener may start another
    // one without it being wiped here. For the same reason the HUD is cleared and the block
    // counted first.
    const Conversation finished = *std::exchange(current_, std::nullopt);
    wait_.cancel();
    Hud_RemoveCurrentDialogueOptions();
    Hud_RemoveCurrentMessage();
    Game_RemoveSceneBlocker();
    ++viewedConversations_[finished.id];
    if (finished.onReply)
        finished.onReply(finished.id, position);
}

std::optional<bool> Dialogue::hasConversationBeenSeen(const std::string& id) const {
    const auto count = getConversationSeenCount(id);
    return count ? std::optional(*count > 0) : std::nullopt;
}

// A known block that was never answered gives 0, while an unknown one gives nothing, even if a
// loaded game holds a count for it.
std::optional<int> Dialogue::getConversationSeenCount(const std::string& id) const {
    if (!blocks_.contains(id))
        return std::nullopt;
    const auto found = viewedConversations_.find(id);
    return found == viewedConversations_.end() ? 0 : found->second;
}

void Dialogue::save() const {
    Game_SetFlag(viewedFlag, viewedConversations_);
}

void Dialogue::load() {
    const Value stored = Game_GetFlag(viewedFlag);
    viewedConversations_.clear();
    // A count that is not a whole number is read as 0.
    for (const auto& [id, count] : json::members(stored.json()))
        viewedConversations_[id] = json::as<int>(count).value_or(0);
}

void Dialogue::reset() {
    viewedConversations_.clear();
    // The flag is written at once, so that it does not keep the old counts until the next save.
    save();
}

} // namespace adventure::managers
