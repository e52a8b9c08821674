#pragma once

#include "game/rooms/computer/console.hpp"

namespace game {

/// The computer's programs. Each screen is a function, which shows its text at once when it is being restored.
class Terminal : public Console {
public:
    void onActivate() override;

private:
    using Screen = void (Terminal::*)(bool restoring);

    void bootUp(bool restoring);
    void failedLogin(bool restoring);
    void login(bool restoring);
    void showHome(bool restoring);
    void runDiagnostics(bool restoring);
    void checkEmail(bool restoring);
    void showSystemInfo(bool restoring);
    void resetWaterPump(bool restoring);
    void logout(bool restoring);
    void runOverride(bool restoring);
    void enterComfirmation(bool restoring);
    void doActualOverride(bool restoring);
    void showDateInput(bool restoring);
    void doActualDateReset(const std::string& date);

    void chooseScreen();
    Prompt passwordPrompt();
    Prompt menuPrompt(std::string position, std::vector<Screen> options);
    Prompt mainMenuPrompt(std::string position);
    void submitPassword(const std::string& entry);
    void submitCode(const std::string& entry);
    void submitDate(const std::string& entry);
    void onCorrectCode();

    /// Acknowledges an entry and goes on to a screen.
    void accept(Screen next);
    /// What a screen without a prompt does when it has been typed.
    Action clearAndShow(Screen next, double delay);
    bool isMarked(std::string_view name) const { return static_cast<bool>(flag(name, computer)); }
    void mark(std::string_view name, bool value = true) const { setFlag(name, value, computer); }
};

} // namespace game
