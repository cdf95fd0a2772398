// The module select screen, About and the splash screen.

#include "haulcraft/Haulcraft.hpp"
#include "tour/Tour.hpp"

namespace tour {
namespace {

const Chapter chapter("shell", [](Tour& tour) {
    tour.shoot("select");
    tour.tap("About HCX");
    tour.shoot("about");
    tour.root().showSplashScreen();
    tour.shoot("splash");
});

} // namespace
} // namespace tour
