#pragma once

#include "driver/Census.hpp"
#include "stress/random_user/Hands.hpp"

#include <list>

namespace platform {
class FailingWrites;
}

namespace stress {

/// Uses the application at random and watches for faults. The seed decides everything, the screen and the edition too.
class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed);
    ~RandomUser();

    /// Takes one action and describes it. Throws at a logged error, a leak or a screen that cannot be left.
    std::string act();
    /// Goes home and quits, with the same checks.
    void finish();

    /// The screen and the edition.
    std::string setting() const;
    const driver::Driver& app() const { return app_; }
    /// The places seen, each with how often.
    const std::map<std::string, int>& reached() const { return reached_; }
    /// The dice are thrown more or less often by what is on the screen, so only runs that went the same way share it.
    int fingerprint() const { return Dice(dice_).below(std::numeric_limits<int>::max()); }

private:
    std::string chooseAction();
    std::string openModule();
    std::string pause();
    std::string wait();
    std::string goHome();
    std::string restart();
    std::string loseContext();
    std::string resizeWindow();
    std::string sendToBackground();
    std::string fillDisk();

    void measureHome();
    void tapHome();
    void quit();
    void checkForErrors() const;
    void checkForLeaks();

    Dice dice_;
    driver::Options options_;
    const char* screenName_;
    driver::Driver app_;
    Hands hands_{app_, dice_};
    /// What the select screen holds once every module has been open.
    driver::Census atHome_;
    /// Whether the module that the scaling-only edition starts with is still open.
    bool lacksHomeButton_ = false;
    std::list<platform::FailingWrites> fullDisk_;
    std::map<std::string, int> reached_;
};

} // namespace stress
