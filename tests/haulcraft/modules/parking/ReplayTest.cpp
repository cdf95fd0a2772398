/*
 * Records a short drive in the simulated parking module, turns it into a save, and checks what the
 * session and the save store make of it. Most tests take the same path: open the module, drive,
 * take the record with savedDrive, press Space to get back to set-up, then load the replay. The
 * record has to be taken while the wanted drive is still the last one. Other tests leave playback
 * aside and check the stored form, which records are refused on reading, and how saves sit in
 * their numbered slots.
 */
#include "ParkingTest.hpp"
#include "amf/Reader.hpp"
#include "amf/Writer.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/events/RecordingEvent.hpp"
#include "haulcraft/modules/parking/recording/RecordedAction.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"
#include "haulcraft/modules/parking/ui/ParkingUI.hpp"
#include "platform/Errors.hpp"
#include "platform/Store.hpp"

namespace haulcraft::parking {
namespace {

using scene::Point;

/// Where the trailer stands and how it lies, in feet from the top wall's lower left corner.
struct Pose {
    Point feet;
    // Radians, just as the trailer reports it. An angle does not depend on the size of the lot, so
    // it needs no conversion.
    double rotation;
};

class ReplayTest : public ParkingTest {
protected:
    /// A short back-in: pull ahead, swing, and back towards the row.
    void driveALittle() {
        // Replays of this drive must bring this lot back, and later tests look for its name in the
        // record and in the session.
        chooseLot("90° Back-In");
        startDrive();
        hold(Key::Up, 300);
        // Steering while pulling ahead is what turns the trailer out of line. The four holds add
        // up to 300 + 72 + 90 + 60 = 522 frames, well above the 300 that a later test asks for.
        holdTogether({Key::Up, Key::Right}, 72);
        hold(Key::Up, 90);
        hold(Key::Down, 60);
        wait(1);
    }

    void holdTogether(std::initializer_list<Key> keys, int frames) {
        int frame = 0;
        // The counter rises before it is compared, so with 72 frames the condition turns true on
        // its 72nd call.
        driveUntil(keys, [&] { return ++frame >= frames; });
    }

    Pose trailerPose() const {
        // Takes the lower edge of the top wall as the zero of y, then divides by the units in one
        // foot. Poses from screens with different layouts can be compared only in this form; raw
        // positions would differ although the truck stands at the same place in the lot.
        const Point units = trailer().position() - Point{0, layout().topWall().bounds().bottom()};
        return {units * (1 / ParkingSessionLayout::feetToUnits(1)), trailer().rotation()};
    }

    SaveData savedDrive(std::string name, int slot) {
        // Slots count from zero while the list shows them from one, so slot 2 is listed as "3.".
        return {std::move(name), SaveType::USER_SAVE, session().serializeLastDrive(), slot};
    }

    void playToTheEnd() {
        // The limit of 3000 frames keeps a replay that never ends from hanging the run. A failed
        // ASSERT leaves just this helper, so the calling test still goes on to its own checks.
        ASSERT_TRUE(stepUntil([&] { return session().player()->isFinished(); }, 3000));
        step();
    }

    static void expectSamePose(const Pose& played, const Pose& driven) {
        // The tolerances are a tenth of a foot and a thousandth of a radian, about 0.06 degrees.
        // Played and driven poses come from different layouts, so exact equality would be too
        // strict.
        EXPECT_NEAR(played.feet.x, driven.feet.x, 0.1);
        EXPECT_NEAR(played.feet.y, driven.feet.y, 0.1);
        EXPECT_NEAR(played.rotation, driven.rotation, 1e-3);
    }
};

TEST_F(ReplayTest, ASavedDriveReplaysToTheSameEndAfterARestartAndOnAnotherShape) {
    openParking();
    driveALittle();
    // A crash would cut the drive short, and the comparison would then say little about steering
    // and backing.
    ASSERT_FALSE(hasCrashed());
    const Pose driven = trailerPose();
    // A trailer still in line lies at -π/2. It must be more than 0.1 radians, nearly 6 degrees,
    // away from that, or a replay that lost the steering could still end in the right pose.
    ASSERT_GT(std::abs(trailer().rotation() + std::numbers::pi / 2), 0.1) << "the drive swings the trailer";
    ASSERT_TRUE(ParkingSave::saveRecording(savedDrive("Back-in", 2)));
    press(Key::Space);

    // The drive was made on the default screen, and each pass opens the module anew on another
    // one, so the record has to come out of the store and fit a new layout.
    for (const platform::Screen& screen : {driver::WIDE_PHONE, driver::TABLET}) {
        openParking({.screen = screen});
        const std::vector<SaveData> slots = ParkingSave::getSavedRecordings();
        // Saving to slot 2 alone gives a list of three: the slots below it are filled with empty
        // saves, which keeps the list index equal to the slot number.
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(slots[0].type, SaveType::EMPTY_SAVE);
        EXPECT_EQ(slots[2].listName(), "3. Back-in");
        ASSERT_TRUE(session().loadReplay(slots[2]));
        playToTheEnd();
        expectSamePose(trailerPose(), driven);
        EXPECT_FALSE(hasCrashed());

        // The second run starts from a finished replay, not a fresh load, so anything left over
        // from the first run would show up in the end pose.
        session().restartReplay();
        EXPECT_EQ(session().replayFramesLeft(), session().replayFramesTotal());
        playToTheEnd();
        expectSamePose(trailerPose(), driven);
    }
}

TEST_F(ReplayTest, AFinishedReplayStaysFinishedUntilItIsRestarted) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Short", 0);
    const int frames = drive.recording()->length();
    ASSERT_GT(frames, 300);
    press(Key::Space);
    // Collects event names in the order they are sent. ElementsAre compares the whole list, so a
    // repeated, extra or misplaced event fails the test as well as a missing one.
    std::vector<std::string> events;
    for (const auto type : {RecordingEvent::PLAYBACK_STARTED, RecordingEvent::PLAYBACK_FINISHED,
                            RecordingEvent::PLAYBACK_REWOUND, RecordingEvent::CLOSED_RECORDING})
        session().addEventListener(type, &session(), [&events, type] { events.emplace_back(type.name); });

    session().loadReplay(drive);
    EXPECT_EQ(session().replayFramesLeft(), frames);
    playToTheEnd();
    // The count rests at 1, not 0, when the replay is finished. Code that waits for the end should
    // ask the player's isFinished instead of waiting for zero.
    EXPECT_EQ(session().replayFramesLeft(), 1);
    const Point end = tractor().position();
    // Three ways to wake a paused replay are tried in turn: the call and both keys. None may move
    // the truck from its last position or clear the paused state.
    session().resumeReplay();
    press(Key::P);
    press(Key::Space);
    step(5);
    EXPECT_TRUE(session().isReplayPaused());
    EXPECT_EQ(tractor().position(), end);

    session().restartReplay();
    step();
    // Restarting also sets the replay running again, so a single step uses up one frame.
    EXPECT_EQ(session().replayFramesLeft(), frames - 1);
    session().quitReplay();
    EXPECT_THAT(events,
                testing::ElementsAre("playbackStarted", "playbackFinished", "playbackRewound", "closedRecording"));
    // After closing there is no replay to count, and asking for the frames is an error, not zero.
    EXPECT_THROW(session().replayFramesLeft(), platform::IllegalOperationError);
}

TEST_F(ReplayTest, ARestartedReplayBeginsUnpannedAtTheScaleItHadReached) {
    openParking();
    chooseLot("60° Back-In");
    const double fitted = session().scaleX();
    // Backing up and then pulling ahead, each until the truck stands still, takes it to both ends
    // of its range. That makes the camera zoom out and then pan.
    ASSERT_TRUE(driveUntil({Key::Down}, [&] { return tractor().currentSpeed() == 0; }));
    ASSERT_TRUE(driveUntil({Key::Up}, [&] { return tractor().currentSpeed() == 0; }));
    const SaveData drive = savedDrive("Far and wide", 0);
    press(Key::Space);

    ASSERT_TRUE(session().loadReplay(drive));
    playToTheEnd();
    const double zoomedOut = session().scaleX();
    // These two checks make sure the camera has both zoomed and panned; otherwise the expectations
    // after the restart would hold without the restart doing anything.
    ASSERT_LT(zoomedOut, fitted);
    ASSERT_GT(session().x(), 0);
    session().restartReplay();
    // A restart drops the pan but keeps the scale, so the view does not go back to the fitted size
    // from the start of the test.
    EXPECT_EQ(session().x(), 0);
    EXPECT_EQ(session().scaleX(), zoomedOut);
    EXPECT_EQ(tractor().x(), drive.recording()->tractorX);
}

TEST_F(ReplayTest, TheReplayKeysPauseRestartAndClose) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Keys", 0);
    press(Key::Space);
    session().loadReplay(drive);
    step(30);
    press(Key::P);
    const int left = session().replayFramesLeft();
    step(30);
    EXPECT_EQ(session().replayFramesLeft(), left);
    press(Key::Space);
    // P pauses and Space resumes. The key press itself lets the replay advance, which is why the
    // count is already lower without a further step.
    EXPECT_LT(session().replayFramesLeft(), left);
    press(Key::R);
    // Up to two frames may already have been played by the time the press returns, so the count is
    // not compared with the exact total.
    EXPECT_GE(session().replayFramesLeft(), session().replayFramesTotal() - 2);
    hold(Key::Up, 30);
    // A replay runs while the session is in SETUP. Had the Up key reached the driving code, it
    // would have started a drive and changed the state.
    EXPECT_EQ(session().state(), ParkingState::SETUP) << "the driving keys are off";
    press(Key::Escape);
    EXPECT_FALSE(session().isReplayActive());
    EXPECT_TRUE(shows("Dockhand")) << "Esc left the replay, not the module";
}

TEST_F(ReplayTest, QuittingAReplayGivesTheUsersSetUpBack) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Other lot", 0);
    press(Key::Space);
    chooseLot("45° Pull-Through");
    layout().row()->setBooleanArray({true, false, true});
    // Read back from the session after the lot and row are set, so the later comparison is with
    // what the session really held, whatever it made of the three values given.
    const auto presence = session().obstacleTrailerBooleanArray();
    const double farWall = session().farWallDistance();
    const double spaceWidth = session().parkingSpaceWidth();
    const MotionLimits limits = session().vehicleProperties().limits();
    const TractorProperties tractorBefore = session().tractorProperties();

    session().loadReplay(drive);
    // The recorded lot differs from the one just chosen, which proves that the replay did replace
    // the set-up before it is asked to give it back.
    EXPECT_EQ(session().scenario()->name(), "90° Back-In");
    step(30);
    session().quitReplay();
    EXPECT_EQ(session().scenario()->name(), "45° Pull-Through");
    EXPECT_EQ(session().obstacleTrailerBooleanArray(), presence);
    EXPECT_EQ(session().farWallDistance(), farWall);
    EXPECT_EQ(session().parkingSpaceWidth(), spaceWidth);
    EXPECT_EQ(session().vehicleProperties().limits(), limits);
    EXPECT_EQ(session().tractorProperties(), tractorBefore);
    EXPECT_EQ(tractor().position(), layout().tractorStart());
}

TEST_F(ReplayTest, LoadingAReplayEndsADriveUnderWay) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("First", 0);
    press(Key::Space);
    hold(Key::Up, 20);
    ASSERT_EQ(session().state(), ParkingState::DRIVING);
    session().loadReplay(drive);
    // Loading ends the live drive first, then plays in SETUP; isReplayActive, not the state, tells
    // a replay from plain set-up.
    EXPECT_EQ(session().state(), ParkingState::SETUP);
    EXPECT_TRUE(session().isReplayActive());
    press(Key::Back);
    EXPECT_FALSE(session().isReplayActive());
}

TEST_F(ReplayTest, ADriveIsStoredWithItsFramesAndPointsUnderTheirAlias) {
    openParking();
    driveALittle();
    const auto record = session().serializeLastDrive();
    const int frames = session().getLastRecording()->length();
    EXPECT_EQ(record->length(), frames);
    EXPECT_EQ(record->serializationVersion, 4);
    EXPECT_TRUE(record->trailerCoordinates.empty());
    EXPECT_EQ(record->lotSettings.scenarioName, "90° Back-In");

    // Goes through real bytes, so the checks below see what a reader of the store would get, not
    // the values still in memory.
    const amf::Value stored = amf::decode(amf::encode(record->toStored()));
    EXPECT_EQ(stored["coordinates"].at(0).alias(), "quillon.geom.Point");
    EXPECT_TRUE(stored["frameTimes"].isNothing());
    const auto read = SerializableRecording::fromStored(stored);
    // Fatal, because the lines below dereference the result, and a refused record yields none.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coordinates, record->coordinates);
    EXPECT_EQ(read->tireRotations, record->tireRotations);
    EXPECT_EQ(read->vehicleProperties, record->vehicleProperties);
}

TEST_F(ReplayTest, ARecordIsReadUnderAnyAliasAndRefusedWhenItCannotBeReplayed) {
    openParking();
    driveALittle();
    const amf::Value good = session().serializeLastDrive()->toStored();
    const auto anonymousPoint = amf::Value::object({{"x", 1}, {"y", 2}});
    // Swaps the first point alone and leaves the list as long as before, so a refusal is due to
    // the point and not to unequal lengths.
    const auto withPoint = [&](const amf::Value& point) {
        return good.withMember("coordinates", good["coordinates"].withElement(0, point));
    };
    const std::vector<amf::Text> names(good.traits().names().begin(), good.traits().names().end());
    // Same member names, same values, same order; the class alias is the one difference.
    const auto older = amf::Value::object(amf::Traits(SerializableRecording::OLDER_ALIAS, names), good.memberValues());
    // Every row but the last departs from the good record in a single respect, so its verdict can
    // be pinned on that change. Version, name, frame times and right wall may be missing;
    // rotations, tractor and vehicle limits may not. Numbers must be finite and also within the
    // reach of a lot: 1e18 is finite and still refused.
    for (const auto& [what, record, valid] : std::vector<std::tuple<std::string, amf::Value, bool>>{
             {"as written", good, true},
             {"under the older alias", older, true},
             {"a point under another alias", withPoint(amf::Value::object("flash.geom.Point", {{"x", 1}, {"y", 2}})),
              true},
             {"an anonymous point", withPoint(anonymousPoint), true},
             {"no version", good.withMember("serializationVersion", nullptr), true},
             {"no name", good.withMember("name", nullptr), true},
             {"no frame times", good.withMember("frameTimes", amf::Value()), true},
             {"an unknown lot", good.withMember("lotSettings", good["lotSettings"].withMember("scenarioName", "Moon")),
              false},
             {"a lot too deep", good.withMember("lotSettings", good["lotSettings"].withMember("farWallDistance", 5000)),
              false},
             {"no rotations", good.withMember("rotations", nullptr), false},
             {"lists of unequal length", good.withMember("tireRotations", amf::Value::array()), false},
             {"a point off the map", withPoint(amf::Value::object({{"x", platform::NOT_A_NUMBER}, {"y", 2}})), false},
             {"a frame that is no point", withPoint(7), false},
             {"a point beyond every lot", withPoint(amf::Value::object({{"x", 1e300}, {"y", 2}})), false},
             {"a tractor longer than any lot",
              good.withMember("tractorProperties", good["tractorProperties"].withMember("wheelBase", 1e300)), false},
             {"no tractor", good.withMember("tractorProperties", nullptr), false},
             {"no vehicle limits", good.withMember("vehicleProperties", 3), false},
             {"an infinite start", good.withMember("tractorX", platform::INFINITE), false},
             {"a start beyond every lot", good.withMember("tractorX", 1e18), false},
             {"a right wall beyond every lot", good.withMember("rightWallX", -1e18), false},
             {"no right wall", good.withMember("rightWallX", nullptr), true},
             {"another class", good.withMember("lotSettings", nullptr)["coordinates"], false},
         }) {
        EXPECT_EQ(SerializableRecording::fromStored(record).has_value(), valid) << what;
    }
    takeErrors();
}

TEST_F(ReplayTest, AStoredDriveThatCannotBeReplayedCostsNoOtherSlot) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Kept", 1);
    ASSERT_TRUE(ParkingSave::saveRecording(drive));
    ASSERT_TRUE(ParkingSave::saveRecording({"Broken", SaveType::USER_SAVE, drive.recording(), 3}));
    platform::Store& store = platform::Store::open(ParkingSave::SAVE_NAME);
    const amf::Value slots = store.get("recordings");
    // Slot 3 keeps its name and type but loses its rotations, so its lists no longer match in
    // length. Slot 4 becomes a bare number, which is no record of any kind.
    store.set("recordings", slots.withElement(3, slots.at(3).withMember("rotations", amf::Value::array()))
                                .withElement(4, amf::Value(12.5)));

    // A restart makes the module read the altered store afresh.
    restart();
    enterParking();
    std::vector<SaveData> listed = ParkingSave::getSavedRecordings();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[4].listName(), "5. ") << "a slot that holds no record at all is listed too";
    EXPECT_FALSE(listed[4].recording());
    EXPECT_EQ(listed[1].name, "Kept");
    EXPECT_TRUE(listed[1].recording());
    EXPECT_EQ(listed[3].type, SaveType::USER_SAVE) << "it is listed, to be deleted or overwritten";
    EXPECT_EQ(listed[3].name, "Broken");
    EXPECT_FALSE(listed[3].recording());
    // A listed slot may come without a recording. Loading it reports false and leaves no replay
    // active.
    EXPECT_FALSE(session().loadReplay(listed[3]));
    EXPECT_FALSE(session().isReplayActive());

    ASSERT_TRUE(ParkingSave::deleteRecording(3));
    ASSERT_TRUE(ParkingSave::deleteRecording(1));
    ASSERT_TRUE(ParkingSave::deleteRecording(4));
    listed = ParkingSave::getSavedRecordings();
    // Deleting empties a slot without closing the gap, so the numbers of the others stay valid;
    // that is why 3, 1 and 4 can be deleted in this order.
    EXPECT_EQ(listed.size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(listed, [](const SaveData& slot) { return slot.type == SaveType::EMPTY_SAVE; }));
    EXPECT_TRUE(ParkingSave::hasSavedRecordings());
    takeErrors();
}

TEST_F(ReplayTest, ARecordOfTheOlderFormatWaitsForTheUserOnce) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Old", 0);
    // A version that is not a number marks the older format. It is set through the recording that
    // the save refers to, so both loads below see it.
    drive.recording()->serializationVersion = platform::NOT_A_NUMBER;
    press(Key::Space);
    session().loadReplay(drive);
    EXPECT_TRUE(shows("Old format"));
    step(30);
    EXPECT_EQ(session().replayFramesLeft(), session().replayFramesTotal()) << "paused";
    // The box has to be ticked before Ok, which dismisses the message and lets the replay run.
    tap("Don't show again");
    tap("Ok");
    step(30);
    EXPECT_FALSE(session().isReplayPaused());
    EXPECT_FALSE(ParkingSave::showWarningForOutdatedRecordingFormat());

    session().quitReplay();
    session().loadReplay(drive);
    EXPECT_FALSE(shows("Old format"));
}

TEST_F(ReplayTest, DisablingTheControllersStopsATruckUnderWay) {
    openParking();
    startDrive();
    hold(Key::Up, 200);
    // The truck must be rolling here, or standing still afterwards would prove nothing.
    ASSERT_NE(tractor().currentSpeed(), 0);
    for (const auto& controller : get<ParkingUI>().controllers())
        controller->setEnabled(false);
    // Read with no frame in between, so the truck may not even coast after the controllers are
    // off.
    const Point stopped = tractor().position();
    step(30);
    EXPECT_EQ(tractor().position(), stopped);
}

// Needs no running module, hence TEST without the fixture. The stored names are fixed strings and
// cannot be derived from the enumerators: "changeMaxSpeed" stands for MAX_SPEED. Changing one
// would make saved actions unreadable, as an unknown name throws.
TEST(RecordedActionTest, AnActionKeepsItsNameThroughTheStoredForm) {
    const RecordedAction turn{RecordableVehicleAction::TURN_TOWARDS, 0.25, 12};
    const SerializableRecordedAction stored = SerializableRecordedAction::parse(turn);
    EXPECT_EQ(stored.action, "turnTowards");
    const RecordedAction read = RecordedAction::parse(stored);
    EXPECT_EQ(read.action, RecordableVehicleAction::TURN_TOWARDS);
    EXPECT_EQ(read.frame, 12);
    EXPECT_EQ(getAction("changeMaxSpeed"), RecordableVehicleAction::MAX_SPEED);
    EXPECT_THROW(getAction("fly"), platform::ArgumentError);
    EXPECT_TRUE(std::isnan(SerializableRecordedAction().value));
}

} // namespace
} // namespace haulcraft::parking
