/*
 * Moves the fifth wheel and the tandem by key, arrow button, drag and direct call, and checks that
 * notch, gauges and guides agree. Notches count from 0, up to 2 for the fifth wheel and 15 for the
 * tandem. startWith puts them at 1 and 4 unless told otherwise, and the expected figures rest on
 * that start.
 */
#include "haulcraft/modules/scaling/ScalingTest.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::scaling {
namespace {

using testing::ElementsAre;
using Notches = ScalingTest;

TEST_F(Notches, KeysAndArrowsShiftEachPartAndStopAtItsEnds) {
    // The counts overshoot on purpose: 3 and 6 where one and four notches are left, then 4 and 17
    // where two and 15 are.
    startWith();
    hold(Key::Up, 3);
    hold(Key::Left, 6);
    EXPECT_THAT(axleWeights(), ElementsAre("11,992", "32,437", "35,249"));
    hold(Key::Down, 4);
    hold(Key::Right, 17);
    EXPECT_THAT(axleWeights(), ElementsAre("11,621", "38,369", "29,689"));

    const auto pairs = findAll<ArrowButtonPair>();
    const std::array<DraggableComponentBase*, 2> parts{&fifthWheel(), &tandem()};
    // The guides are found in the opposite order to the arrow pairs, hence the swapped indices.
    const std::array guides{findAll<NotchGuide>().at(1), findAll<NotchGuide>().at(0)};
    for (const int part : {0, 1}) {
        // Both parts stand at their last notch here, so two taps back and one forward give 2, 1,
        // 0, 1 and 15, 14, 13, 14.
        const int last = parts[part]->index();
        const auto arrows = within<toolkit::Button>(*pairs.at(part));
        tap(*arrows.at(0));
        tap(*arrows.at(0));
        tap(*arrows.at(1));
        EXPECT_EQ(parts[part]->index(), last - 1);
        EXPECT_EQ(guides[part]->notchIndex(), last - 1);
    }
}

TEST_F(Notches, TheFifthWheelCarriesTheWholeTrailerAlong) {
    startWith();
    const auto places = [&] {
        std::vector<double> xs;
        for (const auto& part : truck().children()) {
            if (part.get() != &truck().cab())
                xs.push_back(part->x());
        }
        return xs;
    };
    std::vector<double> expected = places();
    // One notch of the fifth wheel is 0.33 of a unit, cut to a whole number, and everything but
    // the cab moves left by it.
    for (double& x : expected)
        x -= std::trunc(0.33 * truck().trailerProperties().unitScale);

    press(Key::Up);
    EXPECT_THAT(places(), testing::Pointwise(testing::DoubleNear(1e-9), expected));
    EXPECT_EQ(tandem().index(), 4);
}

TEST_F(Notches, ADragTakesTheTandemToTheNearestNotch) {
    startWith();
    const double spacing = std::trunc(truck().trailerProperties().unitScale);
    const scene::Point grip = centerOf(truck().trailerWheels());
    touchDown(grip);
    // Offsets count from the first grip, not from the last move. From notch 4, 2.4 rounds to notch
    // 6 (38 + 6 x 0.5 = 41.0), 2.5 rounds up to 7, and -30 stops at 0.
    for (const auto& [notches, kcra] : {std::pair{2.4, "KCRA: 41.0"}, {2.5, "KCRA: 41.5"}, {-30, "KCRA: 38.0"}}) {
        touchMove(grip + scene::Point{notches * spacing, 20});
        EXPECT_TRUE(shows(kcra)) << notches;
    }
    touchUp(grip + scene::Point{-30 * spacing, 20});
    EXPECT_EQ(axleWeights().back(), "35,249");

    const scene::Point fifthWheelGrip = centerOf(truck().fifthWheel());
    // A fifth wheel that followed the touch would leave notch 1 for 2.
    drag(fifthWheelGrip, fifthWheelGrip + scene::Point{200, 0});
    EXPECT_EQ(fifthWheel().index(), 1);
}

TEST_F(Notches, TheTandemCanBeGrabbedAtEveryNotch) {
    startWith({{"trailerwheel", 0}});
    const scene::Point oneNotch{std::trunc(truck().trailerProperties().unitScale), 0};
    for (int notch = 1; notch < 16; ++notch) {
        // The grip is read afresh because the wheels moved with the last drag.
        const scene::Point grip = centerOf(truck().trailerWheels());
        drag(grip, grip + oneNotch, 2);
        ASSERT_EQ(tandem().index(), notch);
    }
}

TEST_F(Notches, OnlyARealNotchIsReported) {
    startWith({{"trailerwheel", 15}});
    scene::Receiver listener;
    std::vector<int> reports;
    tandem().addEventListener(PositionChangedEvent::POSITION_CHANGED, &listener,
                              [&](PositionChangedEvent& event) { reports.push_back(event.position); });

    tandem().shiftRight();
    for (const int index : {16, -1}) {
        EXPECT_THAT([&] { tandem().setIndex(index); },
                    testing::ThrowsMessage<platform::RangeError>("Invalid notch index " + std::to_string(index)));
    }
    tandem().setIndex(15);
    tandem().reset();
    // The two refused indices leave no report, and shiftRight at the end and setIndex(15) make one
    // 15 between them. reset goes to 4, not back to the stored 15.
    EXPECT_THAT(reports, ElementsAre(15, 4));
}

} // namespace
} // namespace haulcraft::scaling
