/*
 * Checks how keys, digits and the two on-screen sliders drive the tractor. A session begins in its
 * setup state; the first drive input ends that state, and Reset brings it back together with the
 * sliders. Speed and steering change frame by frame, so the tests hold an input, step a known
 * number of frames and compare the result. Times and speeds are therefore counted in frames.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/ui/controls/CustomSlider.hpp"

namespace haulcraft::parking {
namespace {

using scene::Point;

struct ControllerTest : ParkingTest {
    double speed() const { return tractor().currentSpeed(); }
    double topSpeed() const { return session().vehicleProperties().maxSpeed(); }
    bool isDriving() const { return !session().isBeingSetUp(); }

    // Relies on the order in which the sliders are found: the pedal first, the wheel second.
    CustomSlider& pedal() const { return *findAll<CustomSlider>().at(0); }
    CustomSlider& wheel() const { return *findAll<CustomSlider>().at(1); }
    // A point 30 units above the slider, so a drag that ends there pushes it to its upper end.
    static Point beyondTop(const CustomSlider& slider) { return {centerOf(slider).x, slider.y() - 30}; }
};

TEST_F(ControllerTest, TheFirstDriveWaitsForASecondKeyDownAndHidesTheSliders) {
    openParking();
    EXPECT_EQ(findAll<CustomSlider>().size(), 2);
    keyDown(Key::Up);
    // Twenty frames with the key held leave the truck standing, since this key press only started
    // the drive. It takes another key down to move it.
    step(20);
    EXPECT_TRUE(isDriving() && shows("Reset") && !shows("Dockhand"));
    EXPECT_EQ(speed(), 0);
    EXPECT_EQ(find<CustomSlider>(), nullptr);
    EXPECT_TRUE(ParkingSave::hasUsedKeyboardControls());
    keyDown(Key::Up);
    EXPECT_GT(speed(), 0);

    tap("Reset");
    EXPECT_TRUE(!isDriving() && shows("Dockhand") && !shows("Save Replay"));
    EXPECT_EQ(findAll<CustomSlider>().size(), 2);
    // After a reset a single key down is enough to move off.
    keyDown(Key::Down);
    EXPECT_LT(speed(), 0);
}

TEST_F(ControllerTest, TheOppositeArrowStopsTheTruckUntilItsNextKeyDown) {
    openParking();
    startDrive();
    keyDown(Key::Down);
    step(20);
    keyDown(Key::Up);
    // Up is still held here, yet the truck stays put: having stopped it, Up needs a fresh key down
    // before it drives.
    keyUp(Key::Down);
    step(5);
    EXPECT_EQ(speed(), 0);

    keyDown(Key::Up);
    keyDown(Key::Down);
    step(20);
    EXPECT_GT(speed(), 0.1) << "Up wins over Down";
    // Down is still held but does not take over when Up is let go.
    keyUp(Key::Up);
    step(5);
    EXPECT_EQ(speed(), 0);
}

TEST_F(ControllerTest, LeftAndRightTogetherCentreTheWheelsAndKeepSpaceFromResetting) {
    openParking();
    startDrive();
    keyDown(Key::Left);
    step(20);
    EXPECT_NEAR(tractor().steerAngle(), -0.21, 1e-9);
    keyDown(Key::Right);
    // With both arrows held, Space must not end the drive as a reset would.
    press(Key::Space);
    EXPECT_EQ(tractor().steerAngle(), 0);
    EXPECT_TRUE(isDriving());
}

TEST_F(ControllerTest, TheLevelShownIsInForceFromTheStartAndADigitChangesItAtOnce) {
    openParking();
    press(Key::Digit9);
    EXPECT_DOUBLE_EQ(topSpeed(), 1.1);
    ASSERT_TRUE(driveUntil({Key::Up}, [&] { return speed() == topSpeed(); }));
    keyDown(Key::Up);
    // The truck was at 1.1 and drops to 0.44 at once, without slowing down over frames. The 0 that
    // follows leaves the level at 2.
    press({Key::Digit2, Key::Digit0});
    EXPECT_DOUBLE_EQ(speed(), 0.44);

    restart();
    enterParking();
    EXPECT_DOUBLE_EQ(topSpeed(), 0.44);
    press(Key::T);
    EXPECT_TRUE(shows("2"));
}

TEST_F(ControllerTest, TwoFingersWorkBothSlidersAtOnce) {
    openParking();
    const double lock = session().vehicleProperties().maxSteeringAngle();
    // Touching the pedal is enough to start the drive, and the second finger needs its own number
    // so that the two drags stay apart.
    touchDown(centerOf(pedal()), 1);
    EXPECT_TRUE(isDriving());
    touchDown(centerOf(wheel()), 2);
    touchMove(beyondTop(pedal()), 1);
    touchMove(beyondTop(wheel()), 2);
    step(20);
    EXPECT_EQ(tractor().steerAngle(), lock);
    // The frame of the touch counts as well, so 20 stepped frames give 21 increments.
    EXPECT_NEAR(speed(), 21 * 0.0075, 1e-9);

    touchUp(beyondTop(wheel()), 2);
    // The slider is back at 0 while the wheels still turn towards the middle; they arrive on the
    // 50th frame and not before.
    step(49);
    EXPECT_EQ(wheel().value(), 0);
    EXPECT_GT(tractor().steerAngle(), 0);
    step();
    EXPECT_EQ(tractor().steerAngle(), 0);

    touchUp(beyondTop(pedal()), 1);
    const double released = speed();
    step();
    EXPECT_EQ(pedal().value(), 0);
    // With the pedal released the truck rolls on and loses 4 percent of its speed per frame.
    EXPECT_DOUBLE_EQ(speed(), released * 0.96);
}

TEST_F(ControllerTest, ATrackTakesTouchesOnlyWhileDrivingAndCanBeDragged) {
    openParking();
    // A spot on the track 40 units above its lower end, away from the middle, where a touch means
    // backing up.
    const Point low{centerOf(pedal()).x, pedal().bounds().bottom() - 40};
    tap(low);
    EXPECT_FALSE(isDriving());
    tap(wheel());
    touchDown(low);
    step(20);
    EXPECT_LT(speed(), -0.1);
    touchMove(beyondTop(pedal()));
    EXPECT_EQ(pedal().value(), 100);
    EXPECT_GE(speed(), 0) << "the other direction stops the truck at once";
    touchUp(beyondTop(pedal()));
    EXPECT_EQ(pedal().value(), 0);
}

TEST_F(ControllerTest, HoldingZShowsWhereThePointerIsInFeet) {
    openParking();
    chooseLot("30° Pull-Through");
    startDrive();
    keyDown(Key::Z);
    // The position is given in feet and converted to the screen, so the label must show the same
    // numbers again.
    hover(session().getScreenPositionFromWorldPosition({12.5, 40}));
    EXPECT_TRUE(shows("(x=12.5, y=40)"));
    keyUp(Key::Z);
    EXPECT_FALSE(showsPart("(x="));
}

} // namespace

} // namespace haulcraft::parking
