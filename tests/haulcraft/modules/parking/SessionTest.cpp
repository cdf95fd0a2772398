/*
 * Drives the truck, or sets it down at a chosen spot, and checks how the session answers: with a
 * crash, with a stop at the edge of the lot, or with a move of the camera. Crash tests depend on
 * order: a drive must have been started, its first ten frames must have passed, and only then does
 * an overlap count. Tests that go round more than once reset the session between rounds, since a
 * crash freezes the truck.
 */
#include "ParkingTest.hpp"
#include "platform/Input.hpp"

namespace haulcraft::parking {
namespace {

using scene::Point;
using testing::ElementsAre;
using SessionTest = ParkingTest;

TEST_F(SessionTest, ACrashStopsEverythingUntilTheReset) {
    openParking();
    ASSERT_TRUE(driveUntil({Key::Up}, [&] { return hasCrashed(); }));
    wait(1);
    EXPECT_TRUE(shows("Collision") && shows("Press Reset or Back to start over"));
    // One vibration, although a second has passed since the crash: the wreck is not reported again
    // on later frames.
    EXPECT_THAT(surroundings.vibrations, ElementsAre(100));
    EXPECT_FALSE(session().getLastRecording()->isRecording());
    // The crash dot is added last, so it is the session's topmost child. It marks the point of
    // contact, here the inner face of the left wall.
    const auto dot = session().children().back();
    EXPECT_NEAR(dot->x(), layout().leftWall().bounds().right(), 1e-6);

    const Point wreck = tractor().position();
    hold(Key::Down, 30);
    EXPECT_EQ(tractor().position(), wreck);

    press(Key::Escape);
    EXPECT_FALSE(hasCrashed());
    // The reset must take the dot off the display; holding on to it here lets the test see that it
    // has no parent.
    EXPECT_EQ(dot->parent(), nullptr);
    EXPECT_EQ(tractor().position(), layout().tractorStart());
    hold(Key::Up, 30);
    // The nose points left, so driving ahead lowers x. This shows that the controls work again
    // after the reset.
    EXPECT_LT(tractor().x(), layout().tractorStart().x);
}

TEST_F(SessionTest, TheEleventhFrameOfADriveIsTheFirstThatTests) {
    openParking();
    placeTruck({100, 500});
    // Twenty frames are more than the ten that a drive is spared, so it is the state, not the
    // count, that keeps this overlap from being a crash.
    step(20);
    EXPECT_FALSE(hasCrashed()) << "nothing is tested in SETUP";
    keyDown(Key::Left);
    placeTruck({100, 500});
    // Brings the drive to its tenth frame, the last without a test; the single step after it is
    // the eleventh.
    step(9);
    EXPECT_FALSE(hasCrashed());
    step();
    EXPECT_TRUE(hasCrashed());
}

TEST_F(SessionTest, TheCabCanHitItsOwnTrailer) {
    openParking();
    chooseLot("90° Pull-Through");
    // With all 22 spaces empty, no parked trailer can cause the crash, which leaves the truck's
    // own.
    layout().row()->setBooleanArray(std::vector<bool>(22, false));
    startDrive();
    placeTruck({600, 500});
    ASSERT_TRUE(driveUntil({Key::Down, Key::Left}, [&] { return hasCrashed(); }));
    // The dot would lie elsewhere if the trailer had moved after the test.
    step();
    EXPECT_EQ(tractor().collisionBounds().checkCollision(trailer().collisionBounds()),
              session().children().back()->position());
}

TEST_F(SessionTest, AResizePutsAWaitingTruckAtItsStartAndLeavesOnlyTheDriveAxlesToCrashForAMoment) {
    const auto changeScreen = [&] {
        engine().handle(platform::Notice::ScreenChanged);
        step();
    };
    openParking();
    // Away from the start on purpose, so that the return to it can be seen.
    placeTruck({500, 300});
    changeScreen();
    EXPECT_EQ(tractor().position(), layout().tractorStart());

    // With its nose to the left, the tractor reaches 72.25 units ahead of its position and its drive axles begin
    // 28.5 units behind it; the left wall spans x 0 to 10.
    const auto changeScreenWhileDriving = [&](Point placing) {
        startDrive();
        // Gets past the untested frames at the start of the drive. What is seen afterwards then
        // comes from the screen change alone.
        step(ParkingConstants::COLLISION_AMNESTY_DURATION + 1);
        changeScreen();
        placeTruck(placing);
        step();
    };
    // The nose is at -30 - 72.25 = -102.25, beyond the wall, and the drive axles begin at -30 +
    // 28.5 = -1.5 and reach over it.
    changeScreenWhileDriving({-30, 300});
    EXPECT_TRUE(hasCrashed()) << "the drive axles over the wall";
    press(Key::Space);

    // The nose is at 65 - 72.25 = -7.25, over the wall, but the drive axles begin at 65 + 28.5 =
    // 93.5, clear of it. The cab is not tested until the short wait is over.
    changeScreenWhileDriving({65, 300});
    EXPECT_FALSE(hasCrashed()) << "only the cab over the wall";
    wait(0.05);
    EXPECT_TRUE(hasCrashed());
}

TEST_F(SessionTest, EveryTickedTrailerIsTestedEvenBeyondTheStagesWidth) {
    openParking({.screen = driver::DESKTOP});
    chooseLot("60° Pull-Through");
    ASSERT_GT(parked(17).x(), 1024);
    std::vector<bool> present(22, false);
    // The same spot is tried with the space empty and then filled, so the crash can come from
    // nothing but the ticked trailer.
    for (const bool ticked : {false, true}) {
        present[17] = ticked;
        layout().row()->setBooleanArray(present);
        startDrive();
        placeTruck(parked(17).bounds().center());
        step(20);
        EXPECT_EQ(hasCrashed(), ticked);
        press(Key::Space);
    }
}

TEST_F(SessionTest, TheBottomWallIsACrashOnlyInAPullThroughLot) {
    openParking();
    for (const auto& [lot, crashes] : {std::pair{"90° Back-In", false}, {"90° Pull-Through", true}}) {
        SCOPED_TRACE(lot);
        chooseLot(lot);
        layout().row()->setBooleanArray(std::vector<bool>(22, false));
        startDrive();
        const double wall = layout().bottomWall().y();
        // At rotation 0 the truck stands upright in the lot, and backing up moves the trailer down
        // towards the wall.
        tractor().setRotation(0);
        trailer().setRotation(0);
        placeTruck({500, wall - 330});
        driveUntil({Key::Down}, [&] { return trailer().bounds().bottom() > wall; });
        hold(Key::Down, 20);
        EXPECT_EQ(hasCrashed(), crashes);
        // The trailer ends within 3 units of the wall in both lots. In the back-in lot the wall
        // merely holds it there; in the pull-through lot touching it is a crash.
        EXPECT_NEAR(trailer().bounds().bottom(), wall, 3);
        press(Key::Space);
    }
}

TEST_F(SessionTest, EachCameraStepMakesUpItsShareOfTheDistanceFromAMargin) {
    constexpr double SCALE = 0.5;
    constexpr double PAN = 100;
    const struct {
        /// The truck's end that is nearer to its margin, on the stage.
        bool nose;
        double at;
        // The change in the session's width on the stage that one step should bring. The two rows
        // for the trailer end lie 20 units either side of 1014 and give -10 and 10, half the
        // distance.
        double growth;
    } steps[] = {{false, 1034, -10}, {true, -10, -15}, {false, 994, 10}, {true, 30, 30}};
    openParking();
    chooseLot("60° Back-In");
    startDrive();
    for (const auto& [nose, at, growth] : steps) {
        SCOPED_TRACE(at);
        // The reset comes first because it would undo the scale and pan set after it.
        session().reset();
        session().setScale(SCALE);
        session().setX(PAN);
        const double end = nose ? tractor().bounds().x : trailer().bounds().right();
        // Turns a stage position into the session's own units and shifts the truck by what is
        // missing. For 1034 the end belongs at (1034 - 100) / 0.5 = 1868, for -10 at -220.
        placeTruck({tractor().x() + (at - PAN) / SCALE - end, 150});
        const double width = session().width();
        step();
        EXPECT_NEAR(session().scaleX(), SCALE * (width + growth) / width, 1e-9);
        // Growing or shrinking for the trailer end leaves the pan alone. For the nose, zooming out
        // also pans by 10, and the walls must still cover the stage from its left edge.
        if (!nose) {
            EXPECT_EQ(session().x(), PAN);
        } else if (growth < 0) {
            EXPECT_NEAR(session().x(), PAN + 10, 1e-9);
            EXPECT_NEAR(layout().topWall().getBounds(stage()).x, 0, 1e-9);
            EXPECT_NEAR(layout().bottomWall().getBounds(stage()).width, 1024 + session().x(), 1e-9);
        } else {
            EXPECT_NEAR(tractor().getBounds(stage()).x, 10, 1e-9);
        }
    }
}

TEST_F(SessionTest, TheStopWallsHoldTheTruckNearTheLotWhileTheCameraKeepsItInView) {
    openParking();
    chooseLot("60° Back-In");
    const double fitted = session().scaleX();
    double largestJump = 0;
    scene::Rect last = tractor().getBounds(stage());
    // Serves as the stop condition and as a check on each frame of the drive, so a truck that
    // leaves the view for a moment is caught too.
    const auto stoppedInView = [&] {
        const scene::Rect truck = tractor().getBounds(stage()).united(trailer().getBounds(stage()));
        EXPECT_TRUE(truck.x > 0 && truck.right() < 1024);
        EXPECT_TRUE(session().x() >= 0 && session().scaleX() <= fitted);
        largestJump = std::max(largestJump, std::abs(tractor().getBounds(stage()).x - last.x));
        last = tractor().getBounds(stage());
        return tractor().currentSpeed() == 0;
    };

    // Once the truck stands, the camera comes to rest too, and the screen has nothing more to draw.
    const auto framesDrawnWhileStanding = [&] {
        wait(1);
        // Clears whatever is still waiting to be drawn, so the count starts from a screen that is
        // up to date.
        engine().draw();
        int drawn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            drawn += engine().draw();
        }
        return drawn;
    };

    ASSERT_TRUE(driveUntil({Key::Down}, stoppedInView));
    EXPECT_NEAR(trailer().bounds().right(), layout().rightWall().x(), 2);
    EXPECT_LT(session().scaleX(), fitted);
    EXPECT_EQ(framesDrawnWhileStanding(), 0);
    // The ticks stop less than two tick distances short of the wall's end.
    const TickMarks& topTicks = *findAll<TickMarks>().front();
    EXPECT_NEAR(topTicks.bounds().right(), layout().topWall().bounds().right(),
                2 * ParkingSessionLayout::feetToUnits(ParkingConstants::TICK_DISTANCE));

    ASSERT_TRUE(driveUntil({Key::Up}, stoppedInView));
    EXPECT_NEAR(tractor().bounds().x, layout().farLeftWall().bounds().right(), 2);
    EXPECT_GT(session().x(), 0);
    EXPECT_FALSE(hasCrashed());
    // The truck's own motion and the camera's together may shift it by less than 4 stage units
    // between frames; a camera that snapped into place would exceed that.
    EXPECT_LT(largestJump, 4);
    EXPECT_EQ(framesDrawnWhileStanding(), 0);

    press(Key::R);
    EXPECT_EQ(session().x(), 0);
    EXPECT_NEAR(session().scaleX(), fitted, 2e-3);
}

} // namespace

} // namespace haulcraft::parking
