/*
 * Takes random actions on the application, one at a time, and throws when one of its checks fails.
 * Construction first runs the application once to take a census of what is alive at home, then
 * wipes the data folder and starts it again. From then on act() picks an action and looks at the
 * error log, and leaving a module also compares the census with that first one. finish() goes
 * home, quits and looks for receivers that are still there. The actions, the hands and the mishaps
 * draw on the same dice, so one more or one fewer throw changes what follows.
 */
#include "stress/random_user/RandomUser.hpp"

#include "haulcraft/Haulcraft.hpp"
#include "platform/FailingWrites.hpp"
#include "platform/Window.hpp"
#include "stress/Errands.hpp"
#include "stress/random_user/Mishaps.hpp"
#include "stress/random_user/Survey.hpp"

#include <fmt/format.h>

namespace stress {
namespace {

constexpr const char* LOCALES[] = {"en_US", "de_DE", "fr_FR", "ar_EG"};
constexpr std::size_t SCREENS = driver::REFERENCE_SCREENS.size();
/// One round of the screens in so many is made in the scaling-only edition.
constexpr int ROUNDS = 5;

// One action in so many is followed by this.
constexpr int LOOKING_ODDS = 3;
constexpr int BATCHING_ODDS = 12;
constexpr int RASTERISING_ODDS = 3000;
constexpr int DISK_FREEING_ODDS = 150;
// Unlike the odds above, this one replaces the action: while a data file is damaged, one choice in
// so many is a restart.
constexpr int FILE_REPAIR_ODDS = 300;

constexpr int MOST_TAPS_TO_LEAVE = 400;
/// The glyph cache grows with what has been drawn, up to its own limit.
constexpr int MOST_GLYPH_PAGES = 3;
// Both censuses are taken after this many frames at home, so that they count under the same
// conditions.
constexpr int SETTLING_FRAMES = 15;

template <class Actor>
struct Action {
    // A share of the table's sum, not a percentage: a tap has 300 of the 968 in GESTURES, about 31
    // in a hundred.
    int weight;
    std::string (Actor::*take)();
};

bool isScalingOnly(const driver::Options& options) {
    return options.edition.identifier == std::string_view(haulcraft::SCALING_EDITION.identifier);
}

} // namespace

// The remainder by SCREENS picks the screen, and the quotient picks the edition. With 10 screens,
// seeds 0 to 39 would run the full edition and 40 to 49 the scaling-only one. The locale is thrown
// here too, which works because dice_ is declared before options_.
RandomUser::RandomUser(std::uint32_t seed)
    : dice_(seed),
      options_{.screen = driver::REFERENCE_SCREENS[seed % SCREENS].screen,
               .edition = seed / SCREENS % ROUNDS == ROUNDS - 1 ? haulcraft::SCALING_EDITION : haulcraft::FULL_EDITION,
               .seed = seed,
               .locale = dice_.pick(LOCALES)},
      screenName_(driver::REFERENCE_SCREENS[seed % SCREENS].name) {
    app_.surroundings.hidesOtherFolders = true;
    app_.surroundings.time = platform::Time();
    changeSurroundings(app_.surroundings, dice_);
    stockDocuments(app_.surroundings, dice_);
    measureHome();
    // Whatever the measuring run stored goes, so that the run proper begins with an empty data
    // folder.
    std::filesystem::remove_all(app_.dataFolder());
    app_.start(options_);
    lacksHomeButton_ = isScalingOnly(options_);
}

RandomUser::~RandomUser() = default;

std::string RandomUser::setting() const {
    return fmt::format("{}, {}", screenName_, options_.edition.title);
}

std::string RandomUser::act() {
    std::string description = chooseAction();
    // Once the first module has been left, the flag stays false until a restart, even if a module
    // is opened again.
    lacksHomeButton_ = lacksHomeButton_ && app_.root().activeModule();
    if (dice_.oneIn(LOOKING_ODDS)) {
        for (const std::string& place : placesOn(app_.stage()))
            ++reached_[place];
    }
    if (dice_.oneIn(BATCHING_ODDS))
        checkFrame(app_);
    if (dice_.oneIn(RASTERISING_ODDS))
        app_.engine().draw();
    // A full disk lasts beyond the action that filled it, until this throw or a quit ends it.
    if (dice_.oneIn(DISK_FREEING_ODDS))
        fullDisk_.clear();
    app_.traces.clear();
    app_.surroundings.savedFiles.clear();
    checkForErrors();
    return description;
}

void RandomUser::finish() {
    goHome();
    quit();
    checkForErrors();
}

// The first question answered with yes decides. With a module open and no damaged file, one action
// in 30 comes from OTHERS, where a restart has 10 of 1108: about one action in 3300.
std::string RandomUser::chooseAction() {
    static constexpr Action<Hands> GESTURES[] = {
        {330, &Hands::pressKey},  {35, &Hands::repeatKey},  {50, &Hands::toggleKey},   {25, &Hands::mashKeys},
        {8, &Hands::type},        {300, &Hands::tap},       {30, &Hands::tapAnywhere}, {60, &Hands::drag},
        {50, &Hands::restFinger}, {35, &Hands::twoFingers}, {30, &Hands::hover},       {15, &Hands::turnWheel}};
    static constexpr Action<RandomUser> OTHERS[] = {{1000, &RandomUser::pause},          {8, &RandomUser::wait},
                                                    {50, &RandomUser::goHome},           {10, &RandomUser::restart},
                                                    {4, &RandomUser::loseContext},       {4, &RandomUser::resizeWindow},
                                                    {20, &RandomUser::sendToBackground}, {12, &RandomUser::fillDisk}};
    constexpr int ODDS_OF_OTHERS = 30;

    if (!app_.options().files.empty() && dice_.oneIn(FILE_REPAIR_ODDS))
        return restart();
    if (!app_.root().activeModule() && dice_.oneIn(3))
        return openModule();
    if (dice_.oneIn(ODDS_OF_OTHERS))
        return (this->*dice_.pickByWeight(OTHERS).take)();
    return (hands_.*dice_.pickByWeight(GESTURES).take)();
}

/// Parking has the most screens and scaling the fewest. The next action may come while the files are still being read.
std::string RandomUser::openModule() {
    static constexpr Simulator CHOICES[] = {PARKING, PARKING, PARKING, PARKING, HOURS, HOURS, SCALING};
    const Simulator& simulator = dice_.pick(CHOICES);
    app_.engine().handle(platform::KeyInput{simulator.key, true});
    app_.engine().handle(platform::KeyInput{simulator.key, false});
    return fmt::format("open {}", simulator.name);
}

std::string RandomUser::pause() {
    const int frames = dice_.between(1, 30);
    app_.step(frames);
    return fmt::format("wait {} frames", frames);
}

/// At times long enough for an auto-save, or for a lesson's next note.
std::string RandomUser::wait() {
    const int seconds = dice_.oneIn(8) ? 61 : dice_.between(1, 8);
    app_.wait(seconds);
    return fmt::format("wait {} s", seconds);
}

std::string RandomUser::goHome() {
    hands_.releaseAll();
    // Read before leaving, because afterwards the application is home in either case.
    const bool wasInModule = app_.root().activeModule();
    // The alerts of a module that cannot start have no buttons.
    const bool byTouch = dice_.oneIn(2) && !lacksHomeButton_ && app_.options().files.empty();
    if (byTouch)
        tapHome();
    else
        escapeHome(app_);
    if (wasInModule)
        checkForLeaks();
    return byTouch ? "go home by touch" : "go home by Esc";
}

// Half of the restarts damage the stores, a quarter damage a data file and a quarter do neither.
// The damage is done between quitting and starting. A damaged file is entered in a copy of the
// options, so the next restart begins with sound files again.
std::string RandomUser::restart() {
    quit();
    driver::Options options = options_;
    std::string description = "restart";
    if (dice_.oneIn(2)) {
        damageStores(app_.dataFolder(), dice_);
        description += " with damaged stores";
    } else if (dice_.oneIn(2)) {
        damageDataFile(options, dice_);
        description += " with a damaged " + options.files.begin()->first;
    }
    changeSurroundings(app_.surroundings, dice_);
    app_.start(options);
    lacksHomeButton_ = isScalingOnly(options_);
    return description;
}

std::string RandomUser::loseContext() {
    app_.loseContext();
    app_.engine().draw();
    return "lose the graphics context";
}

std::string RandomUser::resizeWindow() {
    const int width = dice_.between(1, options_.screen.width);
    const int height = dice_.between(1, options_.screen.height);
    app_.resizeWindow(width, height);
    app_.engine().handle(platform::Notice::ScreenChanged);
    return fmt::format("resize the window to {} x {}", width, height);
}

std::string RandomUser::sendToBackground() {
    app_.sendToBackground();
    return "go to the background";
}

std::string RandomUser::fillDisk() {
    // Emptied first, so that filling a full disk again does not add a second entry for a store.
    fullDisk_.clear();
    for (const Simulator& simulator : SIMULATORS)
        fullDisk_.emplace_back(simulator.store);
    return "fill the disk";
}

// Opens and leaves the simulators once before counting, so that what stays in memory after a first
// visit belongs to the baseline and is not taken for a leak.
void RandomUser::measureHome() {
    app_.start(options_);
    escapeHome(app_);
    for (const Simulator& simulator : SIMULATORS) {
        open(app_, simulator);
        escapeHome(app_);
    }
    app_.step(SETTLING_FRAMES);
    atHome_ = driver::takeCensus();
    // With 12 textures counted, 15 still pass later and 16 are reported as an excess of 1.
    atHome_[driver::TEXTURES] += MOST_GLYPH_PAGES;
    app_.quit();
}

void RandomUser::tapHome() {
    for (int taps = 0; !isHome(app_); ++taps) {
        // Tested after isHome(), so a 400th tap that does lead home still counts as success.
        if (taps == MOST_TAPS_TO_LEAVE)
            throw std::runtime_error("This screen cannot be left by touch");
        hands_.tapWayOut();
    }
}

void RandomUser::quit() {
    fullDisk_.clear();
    app_.quit();
    // Has to come after app_.quit(), since receivers are expected while the application runs. The
    // message names the first one.
    if (const auto left = scene::Receiver::all(); !left.empty())
        throw std::runtime_error("Leak: this outlives the application: " + driver::classNameOf(*left.front()));
}

void RandomUser::checkForErrors() const {
    if (!app_.errors.empty())
        throw std::runtime_error("Logged: " + app_.errors.front());
}

// Makes sense only on the select screen, where the baseline was taken. A name that the baseline
// lacks counts from zero, and a count below the baseline passes: 7 against 5 is reported as 2,
// while 4 against 5 is not reported.
void RandomUser::checkForLeaks() {
    app_.step(SETTLING_FRAMES);
    std::vector<std::string> excess;
    for (const auto& [name, count] : driver::takeCensus()) {
        if (count > atHome_[name])
            excess.push_back(fmt::format("{} {}", count - atHome_[name], name));
    }
    if (!excess.empty())
        throw std::runtime_error(fmt::format("Leak: {}", fmt::join(excess, ", ")));
}

} // namespace stress
