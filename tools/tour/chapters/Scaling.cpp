// The scaling simulator: its greeting, a legal and an overweight rig, Info, and the scaling-only edition.

#include "haulcraft/modules/scaling/ScalingSession.hpp"
#include "tour/Tour.hpp"

namespace tour {
namespace {

using haulcraft::scaling::ScalingSession;
using platform::Key;

constexpr int TO_THE_END = 20;

// Looks the session up again at every check instead of keeping a reference, so it also works after
// the switch of edition below. A ScalingSession must be there to be found when this is called.
void settle(Tour& tour) {
    tour.stepUntil([&] { return !tour.get<ScalingSession>().isAnimating(); });
}

const Chapter chapter("scaling", [](Tour& tour) {
    tour.tap("Scaling");
    tour.shoot("greeting");
    tour.tap("OK");
    settle(tour);

    tour.get<ScalingSession>().setCargoWeight(43000);
    tour.press(Key::C);
    tour.shoot("legal");

    // The keys are held one after another, not together.
    for (const Key key : {Key::Up, Key::Left, Key::F, Key::Equal, Key::Period})
        tour.hold(key, TO_THE_END);
    tour.shoot("all-forward-rear-heavy");

    // Starts from where the holds above left the rig, so the two loops can't be swapped without
    // changing both pictures.
    for (const Key key : {Key::Down, Key::Right, Key::E, Key::Comma})
        tour.hold(key, TO_THE_END);
    tour.shoot("all-back-front-heavy");

    tour.tap("Info");
    tour.shoot("info");

    tour.switchTo(haulcraft::SCALING_EDITION);
    tour.press(Key::N);
    // Without this wait the picture could catch the session in mid-animation.
    settle(tour);
    tour.shoot("scaling-only");
    tour.tap("Info");
    tour.shoot("scaling-only-info");
});

} // namespace
} // namespace tour
