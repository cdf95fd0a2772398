/*
 * Drives the running application from the select screen into modules and back, and checks that
 * nothing of a closed module stays behind. UntidyModule leaves texts, a pop-up and pending calls
 * around, while TwoScreenModule shows how screens and a theme extension share the life of their
 * module. Most tests look from outside, at visible texts and at what the root reports as active,
 * and reach the screens by taps and keys.
 */
#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/screens/GeneralInfoScreen.hpp"
#include "haulcraft/screens/ModuleSelectScreen.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "scene/FileReads.hpp"
#include "support/AppTest.hpp"
#include "toolkit/Alert.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/Toolkit.hpp"

namespace haulcraft {
namespace {

using testing::ElementsAre;

/// A module that tidies up nothing of its own accord.
struct UntidyModule : Module {
    // The count lives with the test, not in the module, because it has to be read after the module
    // is gone.
    UntidyModule(scene::Sprite& parent, int& lateCalls)
        : Module(parent, ModuleName::PARKING, {.useFocusManager = true}), lateCalls(lateCalls) {}

    using Module::onPressClose;

    // Leaves two texts outside the module's own object and three ways for onLateCall to be
    // reached: the alert's close event, the clock and the file read. None of them may get through
    // once the module is closed.
    void litter() {
        parent().addNew<scene::TextField>("On the root");
        scene::mainStage().addNew<scene::TextField>("On the stage");
        toolkit::Alert::show({.message = "Delete this replay?"})
            ->addEventListener(scene::Event::CLOSE, this, &UntidyModule::onLateCall);
        scene::animationClock().delayCall(0, {this, &UntidyModule::onLateCall});
        scene::readApplicationFile("About.xml", this, &UntidyModule::onLateCall);
    }

    void onLateCall() { ++lateCalls; }

    int& lateCalls;
};

struct LoggingExtension : ModuleThemeExtension {
    explicit LoggingExtension(std::string& log) : ModuleThemeExtension(BaseRoadmereTheme::instance()), log(log) {}

    void activate() override { log += "on "; }
    void deactivate() override { log += "off"; }

    std::string& log;
};

struct TwoScreenModule : Module {
    TwoScreenModule(scene::Sprite& parent, std::string& log)
        : Module(parent, ModuleName::HOS, {.themeExtension = scene::makeOwned<LoggingExtension>(log)}) {
        // Both screens are shown in turn, so the second has to replace the first.
        for (const auto& screen : {first, second}) {
            addScreen(screen);
            showScreen(screen);
        }
    }

    std::shared_ptr<quillon::Menu> first = scene::make<quillon::Menu>();
    std::shared_ptr<quillon::Menu> second = scene::make<quillon::Menu>();
};

class ModuleHost : public support::AppTest {
protected:
    UntidyModule& openUntidyModule() {
        // Takes a function instead of a finished module, which lets the root decide when the
        // module is built. The root owns the result, so the returned reference ends with the
        // module.
        root().openModule([&] { return scene::makeOwned<UntidyModule>(root(), lateCalls); });
        return static_cast<UntidyModule&>(*root().activeModule());
    }

    int lateCalls = 0;
};

TEST_F(ModuleHost, TheSelectScreenFitsEveryScreenWithItsButtonsInAColumn) {
    onEveryScreen([&] {
        EXPECT_THAT(visibleTexts(), ElementsAre("v1.0.0", "Parking", "Scaling", "Hours of Service", "About HCX"));
        EXPECT_THAT(illFittingTexts(), testing::IsEmpty());
        const std::vector<toolkit::Button*> buttons = findAll<toolkit::Button>();
        for (std::size_t i = 1; i < buttons.size(); ++i) {
            // Strictly below the one before, so there must be a gap; sharing the right edge makes
            // it a column.
            EXPECT_GT(buttons[i]->y(), buttons[i - 1]->bounds().bottom());
            EXPECT_EQ(buttons[i]->bounds().right(), buttons[0]->bounds().right());
        }
    });
}

TEST_F(ModuleHost, EachButtonAndItsLetterAskForTheirModule) {
    start();
    scene::Receiver owner;
    std::vector<ModuleName> asked;
    ModuleSelectScreen& screen = get<ModuleSelectScreen>();
    // Without the root listening, a request opens no module and the select screen stays up for the
    // next one.
    screen.removeEventListeners(&root());
    screen.addEventListener(ModuleEvent::OPEN, &owner, [&](ModuleEvent& event) { asked.push_back(event.module); });

    for (const char* label : {"Parking", "Scaling", "Hours of Service"})
        tap(label);
    tap("About HCX");
    press({Key::H, Key::S, Key::X, Key::P});
    using enum ModuleName;
    // Three taps and then H, S and P. The About button and X add nothing to the list.
    EXPECT_THAT(asked, ElementsAre(PARKING, SCALING, HOS, HOS, SCALING, PARKING));
}

TEST_F(ModuleHost, AboutIsKeptUntilAModuleOpens) {
    start();
    press(Key::A);
    const scene::WeakRef<GeneralInfoScreen> about = find<GeneralInfoScreen>();
    // A second A must leave the screen up and not toggle it.
    press(Key::A);
    EXPECT_TRUE(about->visible());
    press(Key::Escape);
    EXPECT_FALSE(about->visible());
    // With About already hidden this finds nothing to close there, and the screen must still be
    // available afterwards. The tap then brings back the same object, not a new one.
    press(Key::Escape);
    tap("About HCX");
    EXPECT_EQ(find<GeneralInfoScreen>(), about.get());

    press(Key::P);
    // The weak reference empties because the screen is really gone, and the instance count
    // confirms that no other one is left.
    EXPECT_FALSE(about);
    EXPECT_EQ(InfoScreenBase::instances(), 0);
}

TEST_F(ModuleHost, AModuleClosesOnItsOwnRequestAndOnEscOrBack) {
    start();
    const std::function<void(UntidyModule&)> waysOut[] = {
        [](UntidyModule& module) { module.onPressClose(); },
        [&](UntidyModule&) { press(Key::Escape); },
        [&](UntidyModule&) { press(Key::Back); },
    };
    for (const auto& leave : waysOut) {
        UntidyModule& module = openUntidyModule();
        EXPECT_FALSE(shows("Parking"));
        EXPECT_EQ(Module::activeModuleName(), ModuleName::PARKING);
        EXPECT_TRUE(toolkit::FocusManager::instance().isEnabled());
        // May destroy the module, so the reference is not used again in this round.
        leave(module);
        EXPECT_EQ(findAll<ModuleSelectScreen>().size(), 1);
        EXPECT_EQ(Module::activeModuleName(), std::nullopt);
        EXPECT_FALSE(toolkit::FocusManager::instance().isEnabled());
    }
}

TEST_F(ModuleHost, AModuleShowsOneOfItsScreensAndTakesThemAndItsThemeExtensionWithIt) {
    start();
    std::string log;
    const auto module = scene::makeOwned<TwoScreenModule>(root(), log);
    EXPECT_EQ(log, "on ");
    // Off the display but not disposed, so the module could show it again.
    EXPECT_FALSE(module->first->parent() || module->first->isDisposed());
    EXPECT_TRUE(module->second->isShowing());

    // Ends both screens, the hidden one included, and switches the extension off; the log is
    // declared earlier and therefore still there to be written to.
    module->destroy();
    EXPECT_EQ(log, "on off");
    EXPECT_TRUE(module->first->isDisposed() && module->second->isDisposed());
}

TEST_F(ModuleHost, TheHThatClosesAModuleDoesNotOpenAnother) {
    start();
    UntidyModule& module = openUntidyModule();
    // Closes the module from within its own key handler. The select screen is back before the key
    // has run its course, and since H also opens a module there, the same press must not reach it.
    const auto goHome = [&] {
        module.onPressClose();
        return true;
    };
    SharedKeyboardController::instance().addKeyDownListener(&module, goHome, KeyPriority::PARKING_SCREEN);
    press(Key::H);
    EXPECT_EQ(root().activeModule(), nullptr);
}

TEST_F(ModuleHost, AKeyThatIsHeldTooLongChangesTheScreenOnlyOnce) {
    start({.screen = driver::PHONE});
    const auto expectAfterHolding = [&](Key key, const char* text) {
        keyDown(key);
        // The first press has already changed the screen. Repeats without a release in between
        // must leave it as it is, or a held H would swing between a module and the select screen.
        for (int repeat = 0; repeat < 3; ++repeat) {
            keyDown(key);
            EXPECT_TRUE(shows(text)) << text;
        }
        keyUp(key);
    };
    // The steps build on one another: each starts on the screen that the one before has left.
    expectAfterHolding(Key::H, "Load");
    expectAfterHolding(Key::H, "Parking");
    expectAfterHolding(Key::S, "OK");
    expectAfterHolding(Key::Escape, "Axlewise");
    expectAfterHolding(Key::I, "Ok");
    expectAfterHolding(Key::H, "Axlewise");
}

TEST_F(ModuleHost, EscClosesACalloutBeforeItsModule) {
    start();
    openUntidyModule();
    toolkit::Callout::show(scene::make<scene::TextField>("A note"), root());
    press(Key::Escape);
    EXPECT_FALSE(shows("A note"));
    // One press closes one thing; the module would need a second.
    EXPECT_TRUE(root().activeModule());
}

TEST_F(ModuleHost, ClosingAModuleClearsItsPopUpsAndCutsOffItsCalls) {
    start();
    // Recorded before the module opens, so that any text left on the root or the stage shows up as
    // a difference.
    const std::vector<std::string> selectScreen = visibleTexts();
    openUntidyModule().litter();
    press(Key::Escape);
    // Gives the delayed call and the file read time to arrive, so that a count of 0 means they
    // were cut off and not merely late.
    wait(1);
    EXPECT_EQ(visibleTexts(), selectScreen);
    EXPECT_EQ(toolkit::PopUpManager::instance().popUpCount(), 0);
    EXPECT_EQ(lateCalls, 0);
    // Other users of the services must still be served after the module's own calls were cut off.
    tap("About HCX");
    EXPECT_TRUE(find<GeneralInfoScreen>());
}

TEST_F(ModuleHost, TheSplashScreenLeadsToTheSelectScreen) {
    start();
    root().showSplashScreen();
    // 0.73 * 1024 is 747.52, and one pixel either way is allowed.
    EXPECT_NEAR(centerOf(get<toolkit::Button>("Start")).x, 0.73 * 1024, 1);
    tap("Start");
    EXPECT_FALSE(shows("Start"));
    EXPECT_TRUE(shows("Parking"));
}

TEST_F(ModuleHost, TheSelectScreenDrawsNothingWhileLeftAloneAndSurvivesALostContext) {
    start({.screen = driver::PHONE, .drawFrames = true});
    engine().step();
    // Nothing has changed since the last frame, so draw() reports that it had nothing to do. After
    // a lost context it cannot rest on that, since the picture has to come back unchanged.
    EXPECT_FALSE(engine().draw());
    const platform::Bitmap before = screenshot();
    loseContext();
    EXPECT_TRUE(screenshot().pixels == before.pixels);
}

} // namespace
} // namespace haulcraft
