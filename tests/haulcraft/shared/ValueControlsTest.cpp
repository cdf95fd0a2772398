/*
 * Holds and taps the slider and the arrow pair on an empty stage and checks their values, their
 * events and how often a held button repeats. Time passes in steps, so the repeat counts are
 * exact.
 */
#include "haulcraft/shared/ControlsTest.hpp"
#include "haulcraft/shared/controls/ArrowButtonPair.hpp"
#include "haulcraft/shared/controls/BarSlider.hpp"

namespace haulcraft {
namespace {

class ValueControlsTest : public ControlsTest {
protected:
    /// The track runs from x = 60 to 260.
    std::shared_ptr<BarSlider> addSlider() {
        auto slider = stage().addNew<BarSlider>("-", "+", "Cargo: ", " lb");
        slider->setWidth(200);
        slider->enableEvents();
        step();
        return slider;
    }

    void holdForASecond(const scene::DisplayObject& button) {
        touchDown(centerOf(button));
        step(59);
        touchUp(centerOf(button));
    }
};

TEST_F(ValueControlsTest, ABarSliderSnapsATouchAndAnnouncesOnlyRealChanges) {
    const auto slider = addSlider();
    slider->setMax(10000);
    slider->setStep(1000);
    slider->setLockToStep(true);
    watch(*slider, scene::Event::CHANGE);

    // The touch lands at 3,700 of 10,000 and snaps to 4,000.
    tap({60 + 0.37 * 200, centerOf(getText("+")).y});
    EXPECT_TRUE(shows("Cargo: 4,000 lb"));
    // 4200 snaps back to 4,000 and changes nothing, 99999 is cut to 10,000, and "+" can't go
    // beyond that. Two changes remain.
    slider->setValue(4200);
    slider->setValue(99999);
    tap("+");
    EXPECT_EQ(happened(), "change, change");
    EXPECT_EQ(slider->value(), 10000);
}

TEST_F(ValueControlsTest, AHeldStepButtonRepeatsSevenTimesInASecondAndOnceOnRelease) {
    const auto slider = addSlider();
    holdForASecond(get<RepeatingButton>("+"));
    // Further steps after the release would show a button that goes on repeating: the value must
    // stay at seven repeats and one release.
    step(30);
    EXPECT_EQ(slider->value(), 8 * slider->step());
}

TEST_F(ValueControlsTest, AHeldArrowRepeatsOnlyWhereThatIsAllowed) {
    const auto arrows = stage().addNew<ArrowButtonPair>();
    int presses = 0;
    arrows->addEventListener(ArrowButtonEvent::PRESS_MORE, &receiver, [&] { ++presses; });
    arrows->enableEvents();
    step();
    holdForASecond(get<toolkit::Button>());
    // Reads the count and sets it back to zero, so the second hold is counted by itself.
    EXPECT_EQ(std::exchange(presses, 0), 1);

    arrows->setAllowHoldDown(true);
    holdForASecond(get<toolkit::Button>());
    EXPECT_EQ(presses, 13 + 1);
}

} // namespace
} // namespace haulcraft
