// The parking simulator: the lots, the settings panels, a drive, the tractor editor and the lessons.

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/lessons/LessonMetadataLoader.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/ParkingUI.hpp"
#include "tour/Tour.hpp"

namespace tour {
namespace {

using platform::Key;

void visitLots(Tour& tour) {
    tour.press({Key::O, Key::Down});
    tour.shoot("lot-panel");
    tour.press(Key::Enter);
    tour.shoot("lot-list");
    tour.press({Key::Escape, Key::Escape});
    // Begins at 1 because the chapter has already taken the first lot's picture. Each round opens
    // the list again and moves one lot down, so it relies on the choice that the round before
    // left.
    for (std::size_t lot = 1; lot < haulcraft::parking::Scenarios::getAllScenarios().size(); ++lot) {
        tour.press({Key::O, Key::Down, Key::Enter, Key::Down, Key::Escape, Key::Escape});
        tour.shoot("lot");
    }
    tour.press({Key::O, Key::Down, Key::Enter, Key::Digit1, Key::O});
}

void driveAndCrash(Tour& tour) {
    const scene::Rect stage = tour.stage().area();
    const scene::Point pedal{60, stage.height - 165};
    // The mirror image of the pedal: on a stage 1024 wide and 768 high, the pedal is at 60, 603
    // and the wheel at 964, 603.
    const scene::Point wheel{stage.width - pedal.x, pedal.y};
    tour.touchDown(pedal, 1);
    tour.touchMove(pedal - scene::Point{0, 120}, 1);
    tour.wait(4);
    tour.touchDown(wheel, 2);
    tour.touchMove(wheel - scene::Point{0, 90}, 2);
    tour.wait(2);
    tour.shoot("drive");
    // Both fingers are still down here. Lifting one earlier would take away the input that brings
    // about the collision.
    tour.stepUntil([&] { return tour.shows("Collision"); });
    tour.touchUp(pedal, 1);
    tour.touchUp(wheel, 2);
    tour.wait(2);
    tour.shoot("collision");
    tour.tap("Reset");
}

void editTractor(Tour& tour) {
    tour.press({Key::T, Key::Down, Key::Down});
    tour.shoot("truck-panel");
    tour.tap("Edit");
    tour.shoot("editor-preset");
    tour.tap("New");
    tour.shoot("editor-custom");
    tour.tap("Delete");
    tour.shoot("editor-delete");
    // Answers the question with no deletion, so the editor is still there for the tap on "Back".
    tour.tap("Cancel");
    tour.tap("Back");
}

// Waits for the loader, which may still be reading, and returns a copy, so that the chapter's loop
// does not depend on the loader's own list while lessons are played.
std::vector<haulcraft::parking::SaveData> loadLessons(Tour& tour) {
    const auto& loader = tour.get<haulcraft::parking::ParkingUI>().lessonLoader();
    tour.stepUntil([&] { return loader.isReady(); });
    return loader.lessons();
}

/// The introduction, each note as it comes up, and the end.
void playLesson(Tour& tour, const haulcraft::parking::SaveData& lesson) {
    auto& session = tour.get<haulcraft::parking::ParkingSession>();
    session.loadReplay(lesson);
    tour.step();
    tour.shoot("lesson-sheet");
    tour.press(Key::Space);
    const auto finished = [&] { return session.player()->isFinished(); };
    while (!finished()) {
        // Stops at a note or at the end, whichever comes first; without the second condition the
        // wait after the last note would have nothing to end it.
        tour.stepUntil([&] { return finished() || session.player()->openNote(); }, 4000);
        // No open note means that the lesson is over, and the loop's own condition then ends it.
        if (!session.player()->openNote())
            continue;
        tour.wait(0.3);
        tour.shoot("lesson-note");
        // A note that pauses the replay waits for Enter, and another closes as the replay runs on.
        // The note has to be gone before the next round, or it would be pictured twice.
        if (session.isReplayPaused())
            tour.press(Key::Enter);
        else
            tour.stepUntil([&] { return !session.player()->openNote(); });
    }
    tour.wait(1);
    tour.shoot("lesson-end");
    // Leaves the session free for the next lesson.
    session.quitReplay();
}

// The drive comes after the tour of the lots and ends with a reset, so the editor opens on a truck
// that is no longer in a collision. The lessons come last, since they replace the drive with
// replays.
const Chapter chapter("parking", [](Tour& tour) {
    tour.tap("Parking");
    tour.stepUntil([&] { return tour.shows("Dockhand"); });
    tour.shoot("lot");
    visitLots(tour);
    driveAndCrash(tour);
    editTractor(tour);
    tour.wait(0.2);
    tour.tap("Info");
    tour.shoot("info");
    tour.press(Key::Escape);
    for (const auto& lesson : loadLessons(tour))
        playLesson(tour, lesson);
});

} // namespace
} // namespace tour
