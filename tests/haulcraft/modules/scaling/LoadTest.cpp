/*
 * Covers the load of the truck: fuel, cargo weight, cargo position and the animation that fills in
 * a new load. Tests change these through keys, buttons, the sliders or stored values, then compare
 * labels, axle weights and the session. A load fills in frame by frame and other input can arrive
 * meanwhile, so settle marks the point where its final values may be checked.
 */
#include "haulcraft/modules/scaling/ConfigFile.hpp"
#include "haulcraft/modules/scaling/ScalingTest.hpp"
#include "haulcraft/modules/scaling/ui/controls/PointerSliderThumb.hpp"

#include <fmt/core.h>

namespace haulcraft::scaling {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class Load : public ScalingTest {
protected:
    /// The point at a share of the slider's bar.
    static scene::Point onBar(BarSlider& slider, double share) {
        const scene::Rect bar = driver::extentOf(*slider.children().front());
        return {bar.x + share * bar.width, bar.center().y};
    }

    // Two arrows mean that the cargo can move both ways, one that it lies at an end of its travel.
    std::size_t thumbArrows() const { return within<scene::Image>(get<PointerSliderThumb>()).size(); }
};

TEST_F(Load, FuelFollowsKeysButtonsAndTheBar) {
    startWith({{"fuellevel", 195}});
    press(Key::F);
    // A step is 10 gallons, but the tank stops at 200. The taps then go 190, 180, 190, and four
    // frames of holding E lead to 150.
    EXPECT_TRUE(shows("Fuel: 200 gal, 1,400 lbs"));
    tap("E");
    tap("E");
    tap("F");
    hold(Key::E, 4);
    EXPECT_TRUE(shows("Fuel: 150 gal, 1,050 lbs"));
    EXPECT_EQ(axleWeights().front(), "11,811");

    tap(onBar(get<FuelGauge>(), 137.6 / 200));
    // The bar is hit at 137.6 gallons. The gallons drop the fraction, while the pounds still
    // include it: 137.6 * 7 = 963.2.
    EXPECT_TRUE(shows("Fuel: 137 gal, 963 lbs"));
    EXPECT_EQ(session().gallonsOfFuel(), 137);

    hold(Key::E, 14);
    EXPECT_TRUE(shows("Fuel: 0 gal, 0 lbs"));
    EXPECT_EQ(axleWeights().front(), "11,316");
}

TEST_F(Load, WholeGallonsSurviveKeysAndReopening) {
    start({.screen = driver::PHONE});
    // As a share of 200 these counts do not multiply back exactly in floating point: 29 / 200 *
    // 200 falls just short of 29. Cutting off the fraction would then lose a gallon each time.
    for (const int gallons : {29, 57, 58, 113, 114, 115, 116}) {
        const std::string label = fmt::format("Fuel: {} gal, {} lbs", gallons, 7 * gallons);
        openWith({{"fuellevel", gallons}});
        EXPECT_TRUE(shows(label)) << label;
        press({Key::F, Key::E, Key::N});
        EXPECT_TRUE(shows(label)) << label;
        press(Key::H);
        EXPECT_EQ(ScalingSave::fuelLevel(), gallons);
    }
}

TEST_F(Load, CargoWeightFollowsKeysButtonsAndTheBarInHundreds) {
    startWith({{"cargo", 45900}});
    hold(Key::Equal, 3);
    EXPECT_TRUE(shows("Cargo: 46,000 lbs"));
    press(Key::Minus);
    tap("-");
    tap("-");
    tap("+");
    EXPECT_EQ(session().cargoWeight(), 45800);

    auto& slider = get<BarSlider>("Cargo: 45,800 lbs");
    tap(onBar(slider, 0.37));
    // The bar spans 0 to 46,000 pounds, so 0.37 means 17,020, rounded to whole hundreds.
    EXPECT_EQ(session().cargoWeight(), 17000);
    drag(onBar(slider, 0.37), onBar(slider, -0.5));
    press(Key::Minus);
    EXPECT_TRUE(shows("Cargo: 0 lbs"));
    EXPECT_EQ(axleWeights().back(), "9,236");
}

TEST_F(Load, TheThumbTellsWhereTheCargoLiesAndWhichWayItCanGo) {
    startWith();
    // Centered includes both ends of the range, 23.5 and 24.5; a hundredth of a foot outside
    // already changes the verdict.
    for (const auto& [feet, verdict] :
         {std::pair{23.5, "CENTERED"}, {24.5, "CENTERED"}, {23.49, "FRONT-HEAVY"}, {24.51, "REAR-HEAVY"}}) {
        truck().setCargoPosition(feet);
        step();
        EXPECT_TRUE(shows(std::string("CARGO WEIGHT\n") + verdict)) << feet;
        EXPECT_EQ(thumbArrows(), 2);
    }

    press({Key::C, Key::Period});
    EXPECT_DOUBLE_EQ(truck().cargoPosition(), 24.2);
    EXPECT_THAT(surroundings.vibrations, testing::IsEmpty());
    hold(Key::Comma, 12);
    EXPECT_EQ(axleWeights().back(), "31,815");
    EXPECT_EQ(thumbArrows(), 1);
    // The device vibrates once on reaching the end, not again for every frame that the key is held
    // there.
    EXPECT_THAT(surroundings.vibrations, ElementsAre(50));

    auto& thumb = get<PointerSliderThumb>();
    touchDown(centerOf(thumb));
    touchMove({1000, 0});
    EXPECT_EQ(axleWeights().back(), "35,671");
    EXPECT_THAT(surroundings.vibrations, ElementsAre(50, 50));
    ASSERT_EQ(thumbArrows(), 1);
    EXPECT_EQ(within<scene::Image>(thumb).front()->color(), dynamic_cast<scene::Quad&>(*thumb.background()).color());
}

TEST_F(Load, NewCargoFillsInAndLeavesTheNotchesAlone) {
    startWith({{"trailerwheel", 9}, {"cargoPosition", 22.5}});
    tap("New Cargo");
    // The tap takes one frame and these are nine more, each adding 1,000 pounds and moving the
    // cargo by 0.03. Asking for another load before this one settles starts the weight over.
    step(9);
    EXPECT_TRUE(shows("Cargo: 10,000 lbs"));
    EXPECT_NEAR(truck().cargoPosition(), 22.8, 1e-9);

    keyDown(Key::Space);
    EXPECT_TRUE(shows("Cargo: 1,000 lbs"));
    settle();
    EXPECT_THAT(session().cargoWeight(), AllOf(Ge(43000), Le(45000)));
    EXPECT_THAT(truck().cargoPosition(), AllOf(Ge(23), Le(25)));
    EXPECT_EQ(tandem().index(), 9);
}

TEST_F(Load, LeavingWhileALoadFillsInKeepsWhatIsAboard) {
    startWith();
    keyDown(Key::Space);
    step(3);
    // The weight is taken in the middle of filling, so that storing the final weight of the load
    // instead would be noticed.
    const int aboard = session().cargoWeight();
    ASSERT_THAT(aboard, AllOf(Ge(1000), Le(10000)));
    press(Key::H);
    EXPECT_EQ(ScalingSave::cargo(), aboard);
}

TEST_F(Load, NStartsOverButWaitsLikeThePositionKeysForALoadToSettle) {
    startWith({{"trailerwheel", 9}, {"fifthwheel", 0}, {"cargoPosition", 22.5}});
    keyDown(Key::Space);
    // Each key takes a frame, so five frames bring 5,000 pounds. Of these keys only Equal acts,
    // adding 100; N, C and Period are ignored until the load has settled.
    for (const Key key : {Key::N, Key::C, Key::Period, Key::Equal})
        keyDown(key);
    EXPECT_EQ(tandem().index(), 9);
    EXPECT_NEAR(truck().cargoPosition(), 22.5 + 5 * 0.03, 1e-9);
    EXPECT_EQ(session().cargoWeight(), 5100);

    settle();
    press(Key::N);
    EXPECT_TRUE(session().isAnimating());
    EXPECT_TRUE(shows("KCRA: 40.0"));
    EXPECT_EQ(fifthWheel().index(), 1);
}

TEST_F(Load, TheCargoThatIsWeighedIsTheCargoThatIsShown) {
    for (const auto& [drawn, pounds, label] : {std::tuple{"43517", 43500, "Cargo: 43,500 lbs"},
                                               {"43990", 44000, "Cargo: 44,000 lbs"},
                                               {"44950", 45000, "Cargo: 45,000 lbs"}}) {
        // Equal bounds leave the random draw no choice, so a stored and a drawn load can be
        // compared for the same number. Both are rounded to the nearest hundred, with 44,950 going
        // up to 45,000.
        start(withConfig({{"MIN_RANDOM_CARGO_WEIGHT", drawn}, {"MAX_RANDOM_CARGO_WEIGHT", drawn}}));
        openWith({{"cargo", std::stoi(drawn)}});
        EXPECT_EQ(session().cargoWeight(), pounds);

        press(Key::Space);
        settle();
        EXPECT_TRUE(shows(label)) << label;
        press(Key::H);
        EXPECT_EQ(ScalingSave::cargo(), pounds);
    }
}

} // namespace
} // namespace haulcraft::scaling
