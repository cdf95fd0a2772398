// The module select screen and About.

#include "tour/Tour.hpp"

namespace tour {
namespace {

const Chapter chapter("shell", [](Tour& tour) {
    tour.shoot("select");
    tour.tap("About HCX");
    tour.shoot("about");
});

} // namespace
} // namespace tour
