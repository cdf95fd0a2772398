/*
 * Checks three small controls on their own, added straight to the stage: the numeric stepper, the
 * tooltip and the blinking arrow key hint. The tests watch what the user would see, such as the
 * texts announced, the number of tooltips and the frames between blinks.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ui/controls/ArrowKeyDiagram.hpp"
#include "haulcraft/modules/parking/ui/controls/TooltipDecorator.hpp"
#include "platform/Errors.hpp"
#include "toolkit/TextInput.hpp"

namespace haulcraft::parking {
namespace {

using ControlsTest = ParkingTest;

TEST_F(ControlsTest, AStepperRoundsClampsAndAnnouncesOnlyChanges) {
    start();
    const auto stepper = stage().addNew<CustomNumericStepper>();
    std::vector<std::string> shown;
    stepper->addEventListener(scene::Event::CHANGE, stepper.get(),
                              [&] { shown.push_back(stepper->valueField().text()); });
    // 7.25 shows as 7.3, so the 7.3 after it changes nothing; 7.24 gives 7.2. 500 is cut to 100,
    // and 600 ends at the same 100, so neither it nor the tick after it is announced.
    for (const double value : {7.25, 7.3, 7.24, 40.0, 500.0, 600.0})
        stepper->setValue(value);
    stepper->incrementOneTick();
    // A minimum above the maximum pulls the maximum up, and the value with it, to 120. The lower
    // maximum below does the same in reverse, down to 37.5.
    stepper->setMin(120);
    EXPECT_EQ(stepper->max(), 120);
    stepper->setMax(37.5);
    EXPECT_EQ(stepper->min(), 37.5);
    EXPECT_THAT(shown, testing::ElementsAre("7.3", "7.2", "40", "100", "120", "37.5"));

    stepper->setThrowRangeErrors(true);
    EXPECT_THAT([&] { stepper->setValue(50); }, testing::ThrowsMessage<platform::RangeError>(
                                                    "Error NS3: Value 50 was outside of the range 37.5 to 37.5"));
    stepper->setEnabled(false);
    // Turning the events back on must not make a disabled stepper touchable.
    stepper->enableEvents();
    EXPECT_FALSE(stepper->touchable());
}

TEST_F(ControlsTest, ATooltipShowsWhileTheMouseHoversAndNeverOnATouchScreen) {
    for (const bool touchScreen : {false, true}) {
        surroundings.hasTouchScreen = touchScreen;
        start();
        const auto target = stage().addNew<scene::Quad>(100, 100);
        target->setPosition(400, 200);
        TooltipDecorator::addTooltip(*target, "Rename");
        const auto tooltips = [&] { return std::ranges::count(visibleTexts(), "Rename"); };
        hover({410, 210});
        // Moves within the target, which spans 400 to 500 across, and must not open a second
        // tooltip.
        hover({440, 205});
        EXPECT_EQ(tooltips(), touchScreen ? 0 : 1);
        hover({600, 210});
        EXPECT_EQ(tooltips(), 0);
        hover({410, 210});
        // The tooltip is open at this moment and has to go with its target.
        target->dispose();
        EXPECT_EQ(tooltips(), 0);
    }
}

TEST_F(ControlsTest, TheArrowKeyHintBlinks) {
    start();
    const auto hint = stage().addNew<ArrowKeyDiagram>();
    const auto framesUntilItTurns = [&] {
        int frames = 0;
        // Remembers the visibility it starts with and counts frames until it flips. The limit of
        // 100 ends the loop if the hint never blinks.
        for (const bool visible = hint->visible(); hint->visible() == visible && frames < 100; ++frames)
            step();
        return frames;
    };
    hint->show();
    // The first phase may be cut short by when show() was called, so it is stepped over and not
    // measured. The next two are full phases of 20 and 32 frames.
    framesUntilItTurns();
    EXPECT_EQ(framesUntilItTurns(), 20);
    EXPECT_EQ(framesUntilItTurns(), 32);
}

} // namespace

} // namespace haulcraft::parking
