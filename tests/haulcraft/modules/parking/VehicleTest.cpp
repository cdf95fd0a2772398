/*
 * Tests the geometry and motion of tractor and trailer, partly by calling the vehicles directly
 * for one tick at a time and partly by holding keys through whole frames. Speed and steering angle
 * are the inputs; the tractor moves by them and the trailer follows its hitch. The session
 * supplies the limits that both are held to. Later tests cover repeatability, the order of updates
 * within a frame, and the recording made of a drive.
 */
#include "ParkingTest.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::parking {
namespace {

using scene::Point;
using VehicleTest = ParkingTest;

// The points must come in the same order as the outline holds them. The size is asserted first
// because the loop indexes both lists, and a failed assertion leaves only this helper, not the
// calling test.
void expectOutlineInFeet(const quillon::AdvancedCollisionBounds& outline, const std::vector<Point>& feet) {
    ASSERT_EQ(outline.points().size(), feet.size());
    for (std::size_t i = 0; i < feet.size(); ++i)
        EXPECT_NEAR((outline.points()[i] - feet[i] * ParkingSessionLayout::UNIT_SCALE).length(), 0, 1e-9) << i;
}

/// How often a step has to be taken until the condition holds.
int countUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
    // The condition is tested before each step, so one that already holds gives 0. The limit of
    // 1000 turns a condition that never holds into a wrong count instead of an endless loop.
    int count = 0;
    for (; !condition() && count < 1000; ++count)
        step();
    return count;
}

TEST_F(VehicleTest, TheOutlinesFollowTheDimensions) {
    openParking();
    expectOutlineInFeet(
        tractor().collisionBounds(),
        {{-4.25, -14}, {4.25, -14}, {4.25, 4.8}, {3.85, 4.8}, {3.85, 3.8}, {-3.85, 3.8}, {-3.85, 4.8}, {-4.25, 4.8}});
    expectOutlineInFeet(tractor().rearBounds(), {{-4.25, 6.15}, {4.25, 6.15}, {4.25, 13.85}, {-4.25, 13.85}});
    expectOutlineInFeet(trailer().collisionBounds(),
                        {{-4.25, -21.975}, {4.25, -21.975}, {4.25, 31.025}, {-4.25, 31.025}});
    EXPECT_NEAR(tractor().pivot().y, 4.5, 1e-9);
    EXPECT_NEAR((tractor().bounds().center() - tractor().position()).length(), 0, 1e-9);
    // Hitch and king pin are one point on the ground, reached here from both sides: 100 behind the
    // origin in the tractor's own coordinates and 189.75 ahead of it in the trailer's.
    EXPECT_NEAR((tractor().hitch() - tractor().matrix().map(Point{0, 100})).length(), 0, 1e-9);
    EXPECT_NEAR((tractor().hitch() - trailer().matrix().map(Point{0, -189.75})).length(), 0, 1e-9);
}

TEST_F(VehicleTest, TheGroundShowsThroughThePaintButNotThroughTheWindscreen) {
    openParking({.screen = driver::DESKTOP});
    const platform::Bitmap picture = screenshot();
    const auto redAt = [&](const scene::DisplayObject& vehicle, Point bodyPoint) {
        // Stage coordinates are scaled from a width of 1024 to the width of the picture. A pixel
        // takes four entries, of which the first is red.
        const Point pixel = vehicle.localToGlobal(bodyPoint) * (picture.width / 1024.0);
        return picture.pixels.at((std::size_t(pixel.y) * picture.width + std::size_t(pixel.x)) * 4);
    };
    // Paint at half strength over white ground gives the mean of both reds: (133 + 255) / 2 = 194.
    // The windscreen is opaque and must stay dark.
    EXPECT_NEAR(redAt(tractor(), {0, 5}), (0x85 + 0xFF) / 2, 3);
    EXPECT_NEAR(redAt(trailer(), {0, 0}), (0x66 + 0xFF) / 2, 8);
    EXPECT_LT(redAt(tractor(), {0, -62}), 0x50);
}

TEST_F(VehicleTest, SteeringStopsAtTheLockThatTheTurningDiameterGives) {
    openParking();
    const double lock = session().vehicleProperties().maxSteeringAngle();
    EXPECT_NEAR(lock, 0.6705, 5e-5);
    // A tick turns the wheels by 0.01, so 67 ticks reach 0.67 and the 68th is cut short at the
    // lock of about 0.6705. Comparing with == works because the angle is set to the limit itself.
    EXPECT_EQ(countUntil([&] { tractor().turnOneTickRight(); }, [&] { return tractor().steerAngle() == lock; }), 68);
    tractor().turnOneTickRight();
    EXPECT_EQ(tractor().steerAngle(), lock);
    tractor().setTurnPercentage(-5);
    EXPECT_EQ(tractor().steerAngle(), -lock);
}

TEST_F(VehicleTest, SteeringTowardsAnAngleEndsOnItOrAtTheLock) {
    openParking();
    const double lock = session().vehicleProperties().maxSteeringAngle();
    // The last tick is shortened to land on the target: 0.01, 0.02, 0.025. From there to the lock
    // is about 0.6955, hence 70 ticks, and the target of 2 is never reached.
    EXPECT_EQ(countUntil([&] { tractor().turnTowards(-0.025); }, [&] { return tractor().steerAngle() == -0.025; }), 3);
    EXPECT_EQ(countUntil([&] { tractor().turnTowards(2); }, [&] { return tractor().steerAngle() == lock; }), 70);
}

TEST_F(VehicleTest, SpeedRisesEvenlyToTheTopSpeedAndDiesAway) {
    openParking();
    session().setSpeedLevel(9);
    const auto speed = [&] { return tractor().currentSpeed(); };
    // Level 9 allows 9 * 0.22 = 1.98, which takes 264 ticks of 0.0075. The small margin absorbs
    // the rounding of that many additions, whereas slowing down must end on exactly 0.
    EXPECT_EQ(countUntil([&] { tractor().accelerate(); }, [&] { return speed() > 1.98 - 1e-9; }), 264);
    EXPECT_EQ(countUntil([&] { tractor().decelerate(); }, [&] { return speed() == 0; }), 171);

    tractor().setCurrentSpeed(1);
    tractor().reverse();
    // Reversing while rolling forward first halves the speed, then applies the decay of 0.96 and
    // one tick backwards: 0.48 - 0.0075 = 0.4725.
    EXPECT_DOUBLE_EQ(speed(), 0.5 * 0.96 - 0.0075);
    tractor().setCurrentSpeed(-session().vehicleProperties().maxSpeed());
    EXPECT_THROW(tractor().setCurrentSpeed(2), platform::ArgumentError);
    // Lowering the level while moving brings the speed within the new limit by the next step and
    // keeps its direction.
    session().setSpeedLevel(1);
    step();
    EXPECT_DOUBLE_EQ(speed(), -0.22);
}

TEST_F(VehicleTest, WithStraightWheelsTheRigRollsAlongItsAxis) {
    openParking();
    const Point tractorStart = tractor().position();
    const Point trailerStart = trailer().position();
    tractor().setCurrentSpeed(1);
    step(100);
    EXPECT_NEAR((tractor().position() - tractorStart - Point{-100, 0}).length(), 0, 1e-6);
    // The king pin trails the hitch by one step.
    EXPECT_NEAR((trailer().position() - trailerStart - Point{-99, 0}).length(), 0, 1e-6);
    EXPECT_NEAR(trailer().rotation(), tractor().rotation(), 1e-9);
}

TEST_F(VehicleTest, SteeredWheelsTurnTheTractorEvenlyAndTheTrailerLagsBehind) {
    openParking();
    tractor().setTurnPercentage(1);
    tractor().setCurrentSpeed(1);
    const double steer = tractor().steerAngle();
    const double start = tractor().rotation();
    step(100);
    const double wheelBase = 100;
    // In one step at speed 1 the rear axle moves 1 straight ahead and the front axle moves 1 along
    // the steered wheels. The line between them then points along (wheelBase + cos - 1, sin),
    // which gives the same turn every step; at the lock that is about 0.62 radians in 100 steps.
    EXPECT_NEAR(tractor().rotation() - start, 100 * std::atan2(std::sin(steer), wheelBase + std::cos(steer) - 1), 1e-9);
    EXPECT_GT(trailer().rotation(), start);
    EXPECT_LT(trailer().rotation(), tractor().rotation());
}

TEST_F(VehicleTest, TheSameKeysGiveTheSamePathBitForBit) {
    const auto drive = [&] {
        std::vector<double> path;
        // Returning false keeps driveUntil going for its full number of frames, so this only
        // collects five numbers per call. The entry at size - 5 is therefore the tractor's last x.
        const auto note = [&] {
            path.insert(path.end(), {tractor().x(), tractor().y(), trailer().x(), trailer().y(), trailer().rotation()});
            return false;
        };
        driveUntil({Key::Up}, note, 200);
        driveUntil({Key::Up, Key::Right}, note, 60);
        driveUntil({Key::Down}, note, 150);
        return path;
    };
    openParking();
    const auto first = drive();
    EXPECT_NE(first.front(), first[first.size() - 5]);
    restart();
    enterParking();
    EXPECT_EQ(drive(), first);
}

TEST_F(VehicleTest, TheTrailerFollowsInTheSameFrameAlsoAfterACrashHasReorderedTheClock) {
    openParking();
    ASSERT_TRUE(driveUntil({Key::Up, Key::Left}, [&] { return hasCrashed(); }));
    press(Key::Space);
    int framesBehind = 0;
    driveUntil(
        {Key::Up},
        [&] {
            const Point before = trailer().position();
            // Following a second time changes nothing if the trailer already followed the tractor
            // in this frame. Movement here would mean that it ran before the tractor and trails by
            // a frame.
            trailer().follow();
            framesBehind += trailer().position() != before;
            return false;
        },
        50);
    EXPECT_EQ(framesBehind, 0);
    // Makes sure that the rig really drove, as a standing one would also count no frames behind.
    EXPECT_LT(tractor().x(), layout().tractorStart().x);
}

TEST_F(VehicleTest, ADriveIsRecordedExceptForWaitsBeyondTwoSeconds) {
    openParking();
    hold(Key::Up, 30);
    ASSERT_TRUE(stepUntil([&] { return tractor().currentSpeed() == 0; }));
    const VehicleRecording& recording = *session().getLastRecording();
    const int moving = recording.length();
    EXPECT_EQ(recording.getPosition(moving - 1), tractor().position());

    wait(5);
    // Standing still is recorded for two seconds, 120 frames at 60 a second, and then pauses.
    // Calls that change neither steering nor speed do not wake it, but turning the wheels does.
    EXPECT_NEAR(recording.length() - moving, 120, 1);
    tractor().setTurnPercentage(0);
    tractor().decelerate();
    EXPECT_FALSE(recording.isRecording());

    hold(Key::Left, 10);
    EXPECT_EQ(recording.getTireRotation(recording.length() - 1), tractor().steerAngle());
    EXPECT_LT(tractor().steerAngle(), 0);
    press(Key::Space);
    EXPECT_FALSE(recording.isRecording());
    startDrive();
    // Starting again must not append to the earlier drive, so the session is asked anew for its
    // recording.
    EXPECT_LT(session().getLastRecording()->length(), 3);
}

} // namespace

} // namespace haulcraft::parking
