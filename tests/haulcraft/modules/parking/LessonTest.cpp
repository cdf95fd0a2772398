/*
 * Checks the lessons, which are recorded drives with notes, from the file that describes them to
 * the last frame of playback. The loader reads the descriptions over several frames and yields
 * SaveData; the session loads one as a replay, shows its sheet and then opens each note at its
 * frame. Some tests feed in small lesson files to see how errors are handled. The others take the
 * application's own lessons and hold them to the lot they use, to what the tractor can do and to
 * where the rig must end up.
 */
#include "ParkingTest.hpp"
#include "haulcraft/modules/parking/lessons/LessonInfoScreen.hpp"
#include "haulcraft/modules/parking/lessons/LessonMetadataLoader.hpp"
#include "haulcraft/modules/parking/ui/ParkingUI.hpp"
#include "platform/Errors.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/Label.hpp"

#include <fmt/core.h>

#include <regex>
#include <set>

namespace haulcraft::parking {
namespace {

using scene::Point;

// Layout positions are in stage units, while the lessons and their limits speak of feet.
constexpr double UNITS_PER_FOOT = ParkingSessionLayout::feetToUnits(1);

// Builds a file with a single lesson, so that a test needs to spell out only the annotations and,
// if it wants, the replay's name.
std::string lessonsFile(std::string_view annotations, std::string_view filename = "90good.hcr") {
    return fmt::format("<lessons><lesson><filename>{}</filename><displayname>Test</displayname>"
                       "<description>[b]Test[/b]</description><annotations>{}</annotations></lesson></lessons>",
                       filename, annotations);
}

class LessonTest : public ParkingTest {
protected:
    /// The lessons as the lessons list gets them.
    std::vector<SaveData> loadLessons() {
        const LessonMetadataLoader& loader = get<ParkingUI>().lessonLoader();
        // The lessons are read over several frames, so the list is complete only once the loader
        // says it is ready.
        EXPECT_TRUE(stepUntil([&] { return loader.isReady(); }));
        return loader.lessons();
    }

    // The name has to be in the list, as the found place is used without a check. The result
    // refers into the vector and is valid only as long as the caller keeps it.
    const SaveData& lesson(const std::vector<SaveData>& lessons, std::string_view name) {
        return *std::ranges::find(lessons, name, &SaveData::name);
    }

    /// Plays the lesson through, closing the sheet and each pausing note by a key, and gives the notes' texts.
    std::vector<std::string> playThrough(const SaveData& lesson) {
        std::vector<std::string> notes;
        EXPECT_TRUE(session().loadReplay(lesson));
        EXPECT_TRUE(find<LessonInfoScreen>() && showsPart(lesson.name)) << "the sheet comes first";
        EXPECT_THAT(illFittingTexts(), testing::IsEmpty());
        // Closes the sheet, which holds back the playback.
        press(Key::Space);
        const auto finished = [&] { return session().player()->isFinished(); };
        while (!finished()) {
            // Stops at whichever comes first, the next note or the end, so a stretch without notes
            // is simply played.
            stepUntil([&] { return finished() || session().player()->openNote(); }, 4000);
            if (toolkit::Callout* note = session().player()->openNote()) {
                for (const auto& part : note->children()) {
                    if (const auto* label = dynamic_cast<const toolkit::Label*>(part.get()))
                        notes.push_back(label->text());
                }
                EXPECT_THAT(illFittingTexts(), testing::IsEmpty()) << notes.back();
                // A pausing note waits for a key. A timed one is left to close by itself, for
                // otherwise the next turn of the loop would find it still open and record its text
                // twice.
                if (session().isReplayPaused())
                    press(Key::Enter);
                else
                    stepUntil([&] { return !session().player()->openNote(); });
            }
        }
        return notes;
    }

    // A trailer at rotation 0 stands square to the dock, and turns to either side count alike.
    double degreesOffSquare() const { return std::abs(trailer().rotation()) * 180 / std::numbers::pi; }
    static constexpr double degrees(double value) { return value * std::numbers::pi / 180; }
};

TEST_F(LessonTest, NotesComeUpAtTheirFramesAndPointWhereTheySay) {
    // At 60 frames a second the note starts at 2 * 60 = 120 and, lasting 3 seconds, ends at (2 +
    // 3) * 60 = 300.
    const Annotation timed(2, 3, "Timed", Point{89.9, 55});
    EXPECT_EQ(timed.getStartInFrames(), 120);
    EXPECT_EQ(timed.getEndInFrames(), 300);
    EXPECT_EQ(Annotation(1.5, platform::NOT_A_NUMBER, "Pause", {}).getStartInFrames(), 90);
    // A duration of 0 means that the note has no end of its own, which is given as -1.
    EXPECT_EQ(Annotation(9, 0, "Pause", {}).getEndInFrames(), -1);
    EXPECT_THROW(Annotation(0, 1, "", {}), platform::ArgumentError);
    EXPECT_THROW(Annotation(-1, 1, "Early", {}), platform::RangeError);
    EXPECT_THROW(Annotation(platform::NOT_A_NUMBER, 1, "Never", {}), platform::RangeError);

    // A position needs exactly two parts. Fractions are cut off, so 89.9 becomes 89, and whatever
    // follows a number is ignored, so +7x becomes 7.
    for (const auto& [text, spot] :
         std::vector<std::pair<std::string, std::optional<Point>>>{{"89, 55", Point{89, 55}},
                                                                   {"89.9,55", Point{89, 55}},
                                                                   {" -3, +7x", Point{-3, 7}},
                                                                   {"89", {}},
                                                                   {"1, 2, 3", {}},
                                                                   {"a, b", {}}}) {
        EXPECT_EQ(LessonMetadataLoader::parsePosition(text), spot) << text;
    }
    EXPECT_EQ(LessonMetadataLoader::convertDescription("\t[b]Title[/b]\n\tText"), "<b>Title</b>\nText");
}

TEST_F(LessonTest, AWronglyWrittenPositionIsToldOfAndTheNotePointsAtTheTractor) {
    // The position 12 has one part instead of two. The lesson is kept, and only this note loses
    // its position.
    openParking({.files = {{"ParkingLessons.xml",
                            lessonsFile("<annotation><start>0.1</start><text>Here</text><position>12</position>"
                                        "</annotation>")}}});
    auto lessons = loadLessons();
    EXPECT_TRUE(shows("Invalid position format: 12"));
    press(Key::Enter);
    EXPECT_FALSE(shows("Invalid position format: 12")) << "the alert has a button that the keyboard reaches";
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_FALSE(lessons[0].metadata->annotations()[0].position());
    session().loadReplay(lessons[0]);
    press(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return session().player()->openNote(); }));
    const scene::Rect note = session().player()->openNote()->getBounds(stage());
    const scene::Rect cab = tractor().getBounds(stage());
    // Without a position the note attaches to the tractor, above or below it, so the smaller of
    // the two gaps has to be short.
    EXPECT_LT(std::min(std::abs(note.bottom() - cab.y), std::abs(note.y - cab.bottom())), 40);
}

TEST_F(LessonTest, ALessonWhoseReplayCannotBeReadIsLeftOutAfterAnAlert) {
    openParking({.files = {{"ParkingLessons.xml", lessonsFile("", "missing.hcr")}}});
    EXPECT_THAT(loadLessons(), testing::IsEmpty());
    EXPECT_TRUE(shows("Unable to load recording missing.hcr"));
    takeErrors();
}

TEST_F(LessonTest, ALessonThatCannotBeMadeEndsTheFileButSparesTheOnesBefore) {
    const std::string good = lessonsFile("<annotation><start>1</start><text>Fine</text></annotation>");
    // The empty text makes the annotation throw, which ends the reading of the file.
    const std::string bad = fmt::format(
        "<lesson><filename>90noroom.hcr</filename><displayname>Bad</displayname><description>x</description>"
        "<annotations><annotation><start>1</start><text></text></annotation></annotations></lesson>");
    // Nothing is wrong with this lesson; it is lost only because it comes after the bad one.
    const std::string later = "<lesson><filename>90noroom.hcr</filename><displayname>Later</displayname>"
                              "<description>x</description><annotations/></lesson>";
    std::string both = good;
    // Inserted before the closing tag, so that all three stand in one list in the order good, bad,
    // later.
    both.insert(both.rfind("</lessons>"), bad + later);
    openParking({.files = {{"ParkingLessons.xml", both}}});
    const auto lessons = loadLessons();
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].name, "Test");
}

TEST_F(LessonTest, PausingDuringATimedNoteClosesItAndTheNextComesOnlyAfterResuming) {
    openParking();
    const auto lessons = loadLessons();
    session().loadReplay(lesson(lessons, "Alley Dock, Small Lot"));
    press(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return session().player()->openNote(); }));
    // The first note pauses the replay, and this key sends it on to the second, timed one.
    press(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return session().player()->openNote(); }, 200));
    ASSERT_FALSE(session().isReplayPaused()) << "the second note is timed";
    session().pauseReplay();
    EXPECT_FALSE(session().player()->openNote());
    // Far longer than a timed note would need, to show that no note comes up while the replay
    // stands still.
    step(600);
    EXPECT_FALSE(session().player()->openNote());
    session().resumeReplay();
    ASSERT_TRUE(stepUntil([&] { return session().player()->openNote(); }, 600));
    // The third note opens exactly at its own frame, so the pause has not shifted the replay's
    // count.
    EXPECT_EQ(session().player()->frameNumber(), lessons[0].metadata->annotations()[2].getStartInFrames());
}

TEST_F(LessonTest, EveryDistanceALessonGivesIsOneOfTheLotItDrives) {
    openParking();
    for (const SaveData& lesson : loadLessons()) {
        ASSERT_TRUE(session().loadReplay(lesson));
        const double topWall = layout().topWall().bounds().bottom();
        // Finds the upper edge of the row. Since y grows downwards, the smallest value is the one
        // nearest to the far wall, and the dock wall serves as the start in case no trailer stands
        // out from it.
        double rowTop = layout().bottomWall().bounds().y;
        for (const auto& parked : layout().row()->obstacleTrailers())
            rowTop = std::min(rowTop, parked->bounds().y);
        // The two distances a lesson may speak of, rounded to whole feet as they are in the texts.
        const std::set<long> lot{std::lround(session().farWallDistance()),
                                 std::lround((rowTop - topWall) / UNITS_PER_FOOT)};

        std::string texts = lesson.metadata->description();
        for (const Annotation& note : lesson.metadata->annotations())
            texts += "\n" + note.text();
        const std::regex distance(R"((\d+) ft\b)");
        int distances = 0;
        for (auto match = std::sregex_iterator(texts.begin(), texts.end(), distance); match != std::sregex_iterator();
             ++match, ++distances) {
            EXPECT_TRUE(lot.contains(std::stol((*match)[1]))) << lesson.name << ": " << match->str() << " is neither "
                                                              << "the lot's depth nor the room in front of its row";
        }
        // Guards against a lesson whose wording the expression does not match, which would pass
        // without a single check.
        EXPECT_GT(distances, 0) << lesson.name;
        press(Key::Space);
        wait(0.1);
        // Leaves the replay before the next lesson is loaded into the same session.
        session().quitReplay();
    }
}

TEST_F(LessonTest, TheLessonsMakeOnlyMovesTheTractorCanMake) {
    openParking();
    for (const SaveData& lesson : loadLessons()) {
        const SerializableRecording& drive = *lesson.recording();
        const MotionLimits& limits = drive.vehicleProperties;
        // The recording keeps the wheelbase in feet but the coordinates in units, so it is
        // converted before the two are combined.
        const double wheelBase = ParkingSessionLayout::feetToUnits(drive.tractorProperties.wheelBase);
        const double tolerance = 1e-9;
        ASSERT_GT(drive.coordinates.size(), 2u);
        // Each frame is compared with the one before it, hence the start at 1.
        for (std::size_t frame = 1; frame < drive.coordinates.size(); ++frame) {
            const double travel = (drive.coordinates[frame] - drive.coordinates[frame - 1]).length();
            // Takes the larger angle of the two frames, so the limit on the turn holds whichever
            // of them the move was made with.
            const double steer =
                std::max(std::abs(drive.tireRotations[frame]), std::abs(drive.tireRotations[frame - 1]));
            // Normalized, because a heading that passes from just under half a turn to just over
            // minus half a turn would otherwise look like almost a full turn.
            const double turn = std::abs(scene::normalizeAngle(drive.rotations[frame] - drive.rotations[frame - 1]));
            SCOPED_TRACE(fmt::format("{}, frame {}", lesson.name, frame));
            ASSERT_LE(travel, limits.maxSpeed + tolerance);
            ASSERT_LE(steer, limits.maxSteeringAngle + tolerance);
            ASSERT_LE(std::abs(drive.tireRotations[frame] - drive.tireRotations[frame - 1]),
                      limits.steeringIncrement + tolerance);
            // The middle of the tractor, ahead of its drive axles, travels at least as far as they do.
            ASSERT_LE(turn, travel * std::tan(steer) / wheelBase + tolerance);
        }
    }
}

TEST_F(LessonTest, TheSmallLotLessonEndsStraightAndSquareAtTheDockOnEveryScreen) {
    // Kept outside the function that runs per screen, so that the first screen's result is there
    // to compare the later ones with.
    std::optional<Point> firstEnd;
    onEveryScreen([&] {
        enterParking();
        const auto lessons = loadLessons();
        ASSERT_EQ(lessons.size(), 2u);
        EXPECT_EQ(lessons[0].listName(), "1. Alley Dock, Small Lot");
        const SaveData& small = lesson(lessons, "Alley Dock, Small Lot");
        std::vector<std::string> texts;
        for (const Annotation& note : small.metadata->annotations())
            texts.push_back(note.text());
        // Compares the texts themselves, so a note that is skipped, repeated or out of order fails
        // as well.
        EXPECT_EQ(playThrough(small), texts) << "every note appears";

        EXPECT_FALSE(hasCrashed());
        EXPECT_LT(degreesOffSquare(), 2);
        // The difference is normalized so that two headings on either side of the half turn still
        // count as close.
        EXPECT_LT(std::abs(scene::normalizeAngle(tractor().rotation() - trailer().rotation())), degrees(2))
            << "tractor and trailer in line";
        EXPECT_LT(std::abs(tractor().steerAngle()), degrees(2)) << "the wheels straight";
        const scene::Rect rig = trailer().bounds();
        // The free space is the one whose parked trailer is disabled. The lot must have such a
        // space, since the result is used without a check.
        const ObstacleTrailer& space = **std::ranges::find_if(layout().row()->obstacleTrailers(),
                                                              [](const auto& parked) { return !parked->isEnabled(); });
        // Half the space between the painted lines, measured from the middle of the space: its
        // width less one line's width, then halved.
        const double insideLines =
            (session().parkingSpaceWidth() * UNITS_PER_FOOT - ParkingConstants::PARKING_LINE_WIDTH) / 2;
        // At least a foot must be left on the left side here, and on the right side below.
        EXPECT_GE(rig.x - (space.bounds().center().x - insideLines), UNITS_PER_FOOT);
        EXPECT_GE(space.bounds().center().x + insideLines - rig.right(), UNITS_PER_FOOT);
        // Positive while the trailer is short of the dock and negative once it is past it. Up to 3
        // feet of gap is accepted, and 0.2 feet of overlap.
        const double shortOfDock = layout().bottomWall().bounds().y - rig.bottom();
        EXPECT_LE(shortOfDock, 3 * UNITS_PER_FOOT);
        EXPECT_GE(shortOfDock, -0.2 * UNITS_PER_FOOT) << "not through the dock";

        // Measured from the far wall's lower edge, so that a lot placed higher or lower on another
        // screen does not count as a different ending.
        const Point end = trailer().position() - Point{0, layout().topWall().bounds().bottom()};
        if (!firstEnd)
            firstEnd = end;
        EXPECT_NEAR(end.x, firstEnd->x, 0.5);
        EXPECT_NEAR(end.y, firstEnd->y, 0.5);
    });
}

TEST_F(LessonTest, TheCommonMistakeEndsAgainstTheFarWall) {
    onEveryScreen([&] {
        enterParking();
        const auto lessons = loadLessons();
        const SaveData& mistake = lesson(lessons, "Alley Dock, Common Mistake");
        // Only the number of notes is compared, which still shows that the replay ran on to its
        // last one.
        EXPECT_EQ(playThrough(mistake).size(), mistake.metadata->annotations().size());
        EXPECT_TRUE(hasCrashed());
        // The front of the tractor must be within one unit of the far wall, so that the crash is
        // the one the lesson is about.
        EXPECT_LT(tractor().bounds().y - layout().topWall().bounds().bottom(), 1);
    });
}

} // namespace
} // namespace haulcraft::parking
