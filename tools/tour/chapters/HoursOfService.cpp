/*
 * Walks through the hours simulator by keyboard and takes pictures on the way. The three show
 * functions have to run in this order, because each goes on from where the one before left off: a
 * day is set up and drawn, it is saved and another record is loaded, and that record is then
 * looked through and edited.
 */
#include "tour/Tour.hpp"

namespace tour {
namespace {

using driver::Key;

constexpr double SETTLING_SECONDS = 1.5;

void pressTimes(Tour& tour, Key key, int times, driver::Modifiers modifiers = {}) {
    for (int i = 0; i < times; ++i)
        tour.press(key, modifiers);
}

// Enter and the status key begin an entry, and each press of Right makes it a quarter of an hour
// longer.
void drawEntry(Tour& tour, Key status, int quarterHours) {
    tour.press({Key::Enter, status});
    pressTimes(tour, Key::Right, quarterHours);
}

void showOneDay(Tour& tour) {
    tour.shoot("new");
    tour.press(Key::S);
    pressTimes(tour, Key::Right, 4, {.shift = true});
    tour.shoot("setup-start-time");
    tour.press(Key::Down);
    pressTimes(tour, Key::Left, 8, {.shift = true});
    tour.press(Key::Down);
    pressTimes(tour, Key::Left, 6, {.shift = true});
    tour.shoot("setup-clocks");

    tour.press(Key::Enter);
    // The four entries last 1 h, 45 min, 7 h 30 min and 3 h 30 min, together 12 h 45 min.
    drawEntry(tour, Key::Digit1, 4);
    drawEntry(tour, Key::Digit4, 3);
    drawEntry(tour, Key::Digit3, 30);
    drawEntry(tour, Key::Digit2, 14);
    tour.shoot("editing");
    tour.press(Key::Escape);
    tour.shoot("explore-violation");
}

void showLists(Tour& tour) {
    tour.press({Key::S, Key::Digit1});
    tour.type("Memphis to Amarillo");
    tour.shoot("name-prompt");
    tour.press({Key::Enter, Key::S, Key::Down});
    tour.shoot("save-list");
    tour.press(Key::Right);
    tour.wait(SETTLING_SECONDS);
    tour.shoot("load-list");
    tour.press(Key::Digit9);
    tour.shoot("load-question");
    tour.press(Key::Y);
}

void showSixteenDays(Tour& tour) {
    pressTimes(tour, Key::Right, 8, {.shift = true});
    pressTimes(tour, Key::Right, 60);
    tour.wait(SETTLING_SECONDS);
    tour.shoot("sixteen-days-explore");
    tour.press(Key::E);
    tour.wait(SETTLING_SECONDS);
    tour.shoot("sixteen-days-editing");
}

const Chapter chapter("hours", [](Tour& tour) {
    tour.press(Key::H);
    tour.step();
    showOneDay(tour);
    showLists(tour);
    showSixteenDays(tour);
    tour.press(Key::I);
    tour.shoot("info");
});

} // namespace
} // namespace tour
