#include "ParkingTest.hpp"
#include "amf/Reader.hpp"
#include "amf/Writer.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/events/RecordingEvent.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::parking {
namespace {

using scene::Point;

/// Where the trailer stands and how it lies, in feet from the top wall's lower left corner.
struct Pose {
    Point feet;
    double rotation;
};

class ReplayTest : public ParkingTest {
protected:
    /// A short back-in: pull ahead, swing, and back towards the row.
    void driveALittle() {
        chooseLot("90° Back-In");
        startDrive();
        hold(Key::Up, 90);
        hold(Key::Left, 25);
        hold(Key::Up, 60);
        hold(Key::Down, 150);
        wait(1);
    }

    Pose trailerPose() const {
        const Point units = trailer().position() - Point{0, layout().topWall().bounds().bottom()};
        return {units * (1 / ParkingSessionLayout::feetToUnits(1)), trailer().rotation()};
    }

    SaveData savedDrive(std::string name, int slot) {
        return {std::move(name), SaveType::USER_SAVE, session().serializeLastDrive(), slot};
    }

    void playToTheEnd() {
        ASSERT_TRUE(stepUntil([&] { return session().player()->isFinished(); }, 3000));
        step();
    }

    static void expectSamePose(const Pose& played, const Pose& driven) {
        EXPECT_NEAR(played.feet.x, driven.feet.x, 0.1);
        EXPECT_NEAR(played.feet.y, driven.feet.y, 0.1);
        EXPECT_NEAR(played.rotation, driven.rotation, 1e-3);
    }
};

TEST_F(ReplayTest, ASavedDriveReplaysToTheSameEndAfterARestartAndOnAnotherShape) {
    openParking();
    driveALittle();
    ASSERT_FALSE(hasCrashed());
    const Pose driven = trailerPose();
    ASSERT_GT(std::abs(trailer().rotation() + std::numbers::pi / 2), 0.2) << "the drive swings the trailer";
    ASSERT_TRUE(ParkingSave::saveRecording(savedDrive("Back-in", 2)));
    press(Key::Space);

    for (const platform::Screen& screen : {driver::WIDE_PHONE, driver::TABLET}) {
        openParking({.screen = screen});
        const std::vector<SaveData> slots = ParkingSave::getSavedRecordings();
        ASSERT_EQ(slots.size(), 3u);
        EXPECT_EQ(slots[0].type, SaveType::EMPTY_SAVE);
        EXPECT_EQ(slots[2].listName(), "3. Back-in");
        ASSERT_TRUE(session().loadReplay(slots[2]));
        playToTheEnd();
        expectSamePose(trailerPose(), driven);
        EXPECT_FALSE(hasCrashed());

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
    std::vector<std::string> events;
    for (const auto type : {RecordingEvent::PLAYBACK_STARTED, RecordingEvent::PLAYBACK_FINISHED,
                            RecordingEvent::PLAYBACK_REWOUND, RecordingEvent::CLOSED_RECORDING})
        session().addEventListener(type, &session(), [&events, type] { events.emplace_back(type.name); });

    session().loadReplay(drive);
    EXPECT_EQ(session().replayFramesLeft(), frames);
    playToTheEnd();
    EXPECT_EQ(session().replayFramesLeft(), 1);
    const Point end = tractor().position();
    session().resumeReplay();
    step(5);
    EXPECT_TRUE(session().isReplayPaused());
    EXPECT_EQ(tractor().position(), end);

    session().restartReplay();
    step();
    EXPECT_EQ(session().replayFramesLeft(), frames - 1);
    session().quitReplay();
    EXPECT_THAT(events,
                testing::ElementsAre("playbackStarted", "playbackFinished", "playbackRewound", "closedRecording"));
    EXPECT_THROW(session().replayFramesLeft(), platform::IllegalOperationError);
}

TEST_F(ReplayTest, QuittingAReplayGivesTheUsersSetUpBack) {
    openParking();
    driveALittle();
    const SaveData drive = savedDrive("Other lot", 0);
    press(Key::Space);
    chooseLot("45° Pull-Through");
    layout().row()->setBooleanArray({true, false, true});
    const auto presence = session().obstacleTrailerBooleanArray();
    const double farWall = session().farWallDistance();
    const double spaceWidth = session().parkingSpaceWidth();
    const MotionLimits limits = session().vehicleProperties().limits();
    const TractorProperties tractorBefore = session().tractorProperties();

    session().loadReplay(drive);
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

    const amf::Value stored = amf::decode(amf::encode(record->toStored()));
    EXPECT_EQ(stored["coordinates"].at(0).alias(), "quillon.geom.Point");
    EXPECT_TRUE(stored["frameTimes"].isNothing());
    const auto read = SerializableRecording::fromStored(stored);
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
    const auto withPoint = [&](const amf::Value& point) {
        return good.withMember("coordinates", good["coordinates"].withElement(0, point));
    };
    const std::vector<amf::Text> names(good.traits().names().begin(), good.traits().names().end());
    const auto older = amf::Value::object(amf::Traits(SerializableRecording::OLDER_ALIAS, names), good.memberValues());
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
             {"no tractor", good.withMember("tractorProperties", nullptr), false},
             {"no vehicle limits", good.withMember("vehicleProperties", 3), false},
             {"an infinite start", good.withMember("tractorX", platform::INFINITE), false},
             {"another class", good.withMember("lotSettings", nullptr)["coordinates"], false},
         }) {
        EXPECT_EQ(SerializableRecording::fromStored(record).has_value(), valid) << what;
    }
    takeErrors();
}

} // namespace
} // namespace haulcraft::parking
