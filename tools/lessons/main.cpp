// Drives the real simulation from a lesson's script and writes the drive as a replay file.

#include "amf/Writer.hpp"
#include "driver/Driver.hpp"
#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/events/CollisionEvent.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "haulcraft/modules/parking/ui/panels/LotSettingsPanel.hpp"
#include "lessons/LessonScript.hpp"
#include "scene/Geometry.hpp"
#include "toolkit/PickerList.hpp"

#include <fmt/core.h>

#include <numbers>

namespace {

using haulcraft::parking::ParkingSession;
using platform::Key;

constexpr double UNITS_PER_FOOT = haulcraft::parking::ParkingSessionLayout::feetToUnits(1);

// Brings the driver from its start to the script's lot, ready to drive. It has to run before
// anything asks the driver for the parking session.
void openLot(driver::Driver& driver, const lessons::LessonScript& script) {
    driver.press(Key::P);
    if (!driver.stepUntil([&] { return driver.shows("Dockhand"); }))
        throw std::runtime_error("the parking module does not open");
    driver.wait(0.1);
    const auto& lots = haulcraft::parking::Scenarios::getAllScenarios();
    // The name has to match exactly, including case and signs such as the degree sign.
    const auto lot = std::ranges::find(lots, script.lot, &haulcraft::parking::IParkingScenario::name);
    if (lot == lots.end())
        throw std::runtime_error(fmt::format("there is no lot \"{}\"", script.lot));
    driver.press(Key::O);
    // The position in the scenario list is used as the picker's index, so the picker has to show
    // the lots in that same order.
    driver.get<haulcraft::parking::LotSettingsPanel>().picker().setSelectedIndex(static_cast<int>(lot - lots.begin()));
    driver.press(Key::O);
    if (script.maneuveringSpace)
        driver.get<ParkingSession>().setFarWallDistance(*script.maneuveringSpace);
}

/// Keeps where the drive collided, if it did.
class CollisionWitness final : public scene::Receiver {
public:
    // The listener writes into this object, and a later collision replaces the point of an earlier
    // one. Create it before the drive, or a collision goes unnoticed.
    explicit CollisionWitness(ParkingSession& session) {
        session.addEventListener(
            haulcraft::parking::CollisionEvent::HIT_OBSTACLE, this,
            [this](const haulcraft::parking::CollisionEvent& event) { point_ = event.pointOfCollision; });
    }

    /// In the scene.
    const std::optional<scene::Point>& point() const { return point_; }

private:
    // Stays empty until the session reports a collision.
    std::optional<scene::Point> point_;
};

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// Where the trailer ended, against the open space and the dock wall, in feet and degrees; and how the tractor stands
/// to it.
void report(const driver::Driver& driver, const CollisionWitness& collision, int line) {
    const ParkingSession& session = driver.get<ParkingSession>();
    const scene::Rect trailer = session.trailer().bounds();
    const double dock = session.layout().bottomWall().bounds().y;
    const auto& row = session.layout().row()->obstacleTrailers();
    // The open space is the first place in the row whose parked trailer is disabled.
    const auto open = std::ranges::find_if(row, [](const auto& parked) { return !parked->isEnabled(); });
    // Places in the lot are printed relative to the left edge of the scene and the lower edge of
    // the top wall, so they do not shift with that wall.
    const scene::Point origin{0, session.layout().topWall().bounds().bottom()};
    fmt::print("line {:3}: trailer from {:6.1f} to {:6.1f} ft, {:6.1f} ft short of the dock, turned {:6.1f}°, "
               "tractor at {:6.1f} ft turned {:6.1f}°, articulation {:6.1f}°, steer {:6.1f}°",
               line, trailer.x / UNITS_PER_FOOT, trailer.right() / UNITS_PER_FOOT,
               (dock - trailer.bottom()) / UNITS_PER_FOOT, degrees(session.trailer().rotation()),
               session.tractor().x() / UNITS_PER_FOOT, degrees(session.tractor().rotation()),
               degrees(scene::normalizeAngle(session.tractor().rotation() - session.trailer().rotation())),
               degrees(session.tractor().steerAngle()));
    // Without a disabled trailer there is no space to measure against, and the clearances are left
    // out.
    if (open != row.end()) {
        // Clearances are to the inner edge of the paint.
        const double middle = (*open)->bounds().center().x;
        // Half the distance between the inner edges of the two lines: the full width of the space
        // less one line's width, halved.
        const double inside =
            (session.parkingSpaceWidth() * UNITS_PER_FOOT - haulcraft::parking::ParkingConstants::PARKING_LINE_WIDTH) /
            2;
        // A negative clearance means that the trailer is over the line. With the middle at 100 ft,
        // 5.5 ft to each inner edge and a trailer from 96 to 104.5 ft, this prints 1.5 and 1.0.
        fmt::print(", {:5.1f} ft and {:5.1f} ft inside the lines of the space at {:.0f}, {:.0f}",
                   (trailer.x - (middle - inside)) / UNITS_PER_FOOT,
                   (middle + inside - trailer.right()) / UNITS_PER_FOOT, middle / UNITS_PER_FOOT,
                   ((*open)->bounds().center().y - origin.y) / UNITS_PER_FOOT);
    }
    // The middle of the trailer's lower edge, which is the edge measured against the dock above.
    const scene::Point rear = (scene::Point{trailer.center().x, trailer.bottom()} - origin) * (1 / UNITS_PER_FOOT);
    fmt::print(", frame {}, rear at {:.0f}, {:.0f}", session.getLastRecording()->length(), rear.x, rear.y);
    if (const auto& point = collision.point()) {
        const scene::Point spot = (*point - origin) * (1 / UNITS_PER_FOOT);
        fmt::print(", crashed at {:.0f}, {:.0f}", spot.x, spot.y);
    }
    fmt::print("\n");
}

// Plays the stretches in order, all on one continuing simulation, so each starts where the last
// one left the rig. Keys are let go at the end of every stretch, even when the next one holds the
// same keys.
void drive(driver::Driver& driver, const lessons::LessonScript& script, const CollisionWitness& collision,
           bool verbose) {
    for (const lessons::Stretch& stretch : script.stretches) {
        if (stretch.keys.empty()) {
            driver.step(stretch.frames);
        } else {
            // All keys go down before the repeats start. A stretch of 60 frames then sends 59
            // repeats, as the loop counts from 1; one of 0 frames still presses and releases its
            // keys.
            for (const Key key : stretch.keys)
                driver.keyDown(key);
            // The repeat of the last key, as a held key sends it.
            for (int frame = 1; frame < stretch.frames; ++frame)
                driver.keyDown(stretch.keys.back());
            for (const Key key : stretch.keys)
                driver.keyUp(key);
        }
        if (verbose)
            report(driver, collision, stretch.line);
    }
}

// Stores the session's last drive under the script's name. It throws when there is no drive or the
// file cannot be written, so the program does not report success without a replay.
void write(ParkingSession& session, const std::string& name, const std::filesystem::path& file) {
    const auto record = session.serializeLastDrive();
    if (!record)
        throw std::runtime_error("nothing was driven");
    record->name = name;
    if (const std::error_code error = platform::writeFile(file, amf::encode(record->toStored())))
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), error.message()));
}

} // namespace

int main(int argc, char** argv) {
    // The option counts only as the third argument; a third argument of any other wording leads to
    // the usage text.
    const bool verbose = argc == 4 && std::string_view(argv[3]) == "--verbose";
    if (argc != 3 && !verbose) {
        fmt::print(stderr, "Usage: haulcraft-lesson-recorder SCRIPT REPLAY.hcr [--verbose]\n"
                           "--verbose reports the rig's place after each line and draws the end beside the replay.\n");
        return EXIT_FAILURE;
    }
    try {
        const lessons::LessonScript script = lessons::LessonScript::read(argv[1]);
        // The lessons of the application directory are the ones being made.
        driver::Driver driver({.files = {{"ParkingLessons.xml", "<lessons/>"}}});
        // The lot comes first because the witness needs the session of the open module, and the
        // witness comes before the drive so that it hears every collision.
        openLot(driver, script);
        const CollisionWitness collision(driver.get<ParkingSession>());
        drive(driver, script, collision, verbose);
        report(driver, collision, 0);
        // Lies beside the replay under the same name: "alley.hcr" gives "alley.png".
        if (verbose)
            driver.saveScreenshot(std::filesystem::path(argv[2]).replace_extension(".png"));
        write(driver.get<ParkingSession>(), script.name, argv[2]);
        // Errors that the driver gathered do not stop the replay from being written, but they do
        // make the exit status a failure.
        for (const std::string& error : driver.errors)
            fmt::print(stderr, "{}\n", error);
        return driver.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
}
