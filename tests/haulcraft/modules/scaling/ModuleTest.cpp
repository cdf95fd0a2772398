/*
 * Tests the scaling module as a whole: what the first opening shows, how settings outlast it, how
 * the Info screen holds back input and what remains after closing. Many tests compare the complete
 * set of visible texts before and after an action, which also catches changes nobody looked for.
 * Stored values are the starting point throughout, whether missing, valid or nonsense.
 */
#include "haulcraft/modules/scaling/ScalingTest.hpp"
#include "haulcraft/modules/scaling/ui/InfoScreen.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"

namespace haulcraft::scaling {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Le;

class Simulator : public ScalingTest {
protected:
    // Null is a regular answer here: a module that starts directly as the scaling edition has no
    // such button. Fetch it again after each opening.
    toolkit::Button* homeButton() const {
        const auto buttons = findAll<toolkit::Button>();
        const auto home =
            std::ranges::find_if(buttons, [](auto* button) { return button->hasStyleName("home-button"); });
        return home == buttons.end() ? nullptr : *home;
    }
};

TEST_F(Simulator, TheFirstOpeningGreetsOnceAndDrawsALoad) {
    start();
    tap("Scaling");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({GREETING, "Axlewise", "Fuel: 150 gal, 1,050 lbs"}));
    // No notched part has reported yet.
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains(testing::StartsWith("KCRA"))));
    EXPECT_THAT(session().cargoWeight(), AllOf(Ge(43000), Le(45000)));
    EXPECT_EQ(session().cargoWeight() % 100, 0);

    // The greeting does not hold back the keys of the simulator. Moving a notched part makes the
    // KCRA appear, and Escape then closes only the greeting, not the module.
    press(Key::Right);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({GREETING, "KCRA: 40.5"}));
    press(Key::Escape);
    EXPECT_FALSE(shows(GREETING));
    settle();
    EXPECT_THAT(truck().cargoPosition(), AllOf(Ge(23), Le(25), testing::Ne(24)));

    press({Key::H, Key::S});
    EXPECT_FALSE(shows(GREETING));
    EXPECT_TRUE(shows("KCRA: 40.5"));
    // The stored load is simply put aboard on reopening, so no filling takes place.
    EXPECT_FALSE(session().isAnimating());
}

TEST_F(Simulator, SettingsSurviveClosingTheModuleAndTheWindow) {
    startWith();
    const std::function<void()> ways[] = {[&] { tap(*homeButton()); }, [&] { press(Key::Escape); }, [&] { restart(); }};
    for (const auto& leave : ways) {
        // The fifth wheel goes up or down depending on where it stands, so that every round
        // changes it and a stale value from the round before would show.
        press({fifthWheel().index() == 0 ? Key::Down : Key::Up, Key::Right, Key::E, Key::Minus, Key::Period});
        const Texts before = visibleTexts();
        leave();
        ASSERT_FALSE(root().activeModule());
        press(Key::S);
        EXPECT_EQ(visibleTexts(), before);
    }
}

TEST_F(Simulator, GoingToTheBackgroundStoresEverything) {
    startWith();
    press({Key::Up, Key::Right, Key::E, Key::Minus, Key::Period});
    sendToBackground();
    // Each key moved its value by one step from 1, 4, 150, 44,000 and 24, and the store has them
    // while the module is still open.
    for (const auto& [key, value] :
         Stored{{"fifthwheel", 0}, {"trailerwheel", 5}, {"fuellevel", 140}, {"cargo", 43900}, {"cargoPosition", 24.2}})
        EXPECT_EQ(store().get(key), value) << key;
}

TEST_F(Simulator, StoredNonsenseIsIgnoredOrLimited) {
    // Notches that do not exist and an infinite position fall back to the defaults, whereas cargo
    // and fuel beyond the range are brought to its upper end.
    startWith({{"fifthwheel", 3},
               {"trailerwheel", 16},
               {"cargoPosition", platform::INFINITE},
               {"cargo", 99000},
               {"fuellevel", 999}});
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Cargo: 46,000 lbs", "Fuel: 200 gal, 1,400 lbs"}));
    EXPECT_EQ(fifthWheel().index(), 1);
    EXPECT_EQ(tandem().index(), 4);
    EXPECT_EQ(truck().cargoPosition(), 24);
    EXPECT_EQ(session().cargoWeight(), 46000);
    EXPECT_EQ(session().gallonsOfFuel(), 200);

    // A value of the wrong type counts as missing, so the cargo is drawn at random as on a first
    // opening.
    openWith({{"trailerwheel", 2.5}, {"cargoPosition", "aft"}, {"cargo", true}, {"fuellevel", "full"}});
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"KCRA: 40.0", "Fuel: 150 gal, 1,050 lbs"}));
    EXPECT_THAT(session().cargoWeight(), AllOf(Ge(43000), Le(45000)));
}

TEST_F(Simulator, InfoTakesAllInputUntilItCloses) {
    startWith();
    const Texts before = visibleTexts();
    // Whatever key is pressed only closes the information. Its usual effect must not follow, so H
    // and Escape stay in the module and Space brings no new load.
    for (const Key key : {Key::Right, Key::Up, Key::F, Key::Space, Key::Minus, Key::H, Key::Escape}) {
        press(Key::I);
        ASSERT_TRUE(showsPart("shows how a load is shared"));
        press(key);
        EXPECT_EQ(visibleTexts(), before);
    }

    tap("Info");
    // A tap on a button behind the information neither reaches that button nor closes the screen.
    tap("New Cargo");
    ASSERT_TRUE(find<InfoScreen>());
    tap("Ok");
    EXPECT_EQ(visibleTexts(), before);
    press(Key::Right);
    EXPECT_TRUE(shows("KCRA: 40.5"));
}

TEST_F(Simulator, ALoadThatSettledBehindInfoShowsAfterwards) {
    startWith();
    press({Key::Space, Key::I});
    settle();
    tap("Ok");
    EXPECT_GE(session().cargoWeight(), 43000);
    // The weight went on changing while the information covered it, so the label has to catch up
    // once it closes.
    EXPECT_TRUE(shows("Cargo: " + platform::NumberFormatter().format(session().cargoWeight()) + " lbs"));
}

TEST_F(Simulator, ClosingLeavesNothingBehind) {
    start({.screen = driver::PHONE});
    const auto census = [&] {
        return std::tuple(visibleTexts(), root().numChildren(), quillon::EventSprite::instances(),
                          scene::nativeStage().listenerCount(), SharedKeyboardController::instance().listenerCount());
    };
    const auto before = census();
    // X closes the information, Space starts a load and H leaves while it is still filling, so a
    // running animation must also release its sprites and listeners.
    press({Key::S, Key::I, Key::X, Key::Space, Key::H});
    EXPECT_EQ(census(), before);
}

TEST_F(Simulator, TheScalingEditionStartsInItAndHasNoWayHomeButEsc) {
    start({.screen = driver::PHONE, .edition = SCALING_EDITION});
    tap("OK");
    EXPECT_FALSE(homeButton());
    // H has no effect in this edition. Escape leads to the select screen, and the module opened
    // from there has its home button.
    press(Key::H);
    EXPECT_TRUE(shows("Axlewise"));

    press(Key::Escape);
    tap("Scaling");
    EXPECT_TRUE(homeButton());
}

} // namespace
} // namespace haulcraft::scaling
