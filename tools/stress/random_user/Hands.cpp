/*
 * Plays random gestures on the driven application, with the choices drawn from the dice. Most
 * touches get their point from aim(), which picks among the uncovered targets that candidates()
 * finds and prefers those touched least. Held keys and the resting finger carry over from one
 * gesture to the next, so other gestures run while they are down, until releaseAll() ends them.
 * Gestures that hand events straight to the engine have to step the driver themselves.
 */
#include "stress/random_user/Hands.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"
#include "stress/random_user/Survey.hpp"
#include "toolkit/Control.hpp"

#include <fmt/core.h>

namespace stress {
namespace {

using platform::Key;
using platform::PointerAction;
using scene::Point;

// Weights count relative to their sum of 294, so the last group comes up 4 times in 294. A key
// listed twice is twice as likely within its group: Escape makes up half of that last one.
struct KeyGroup {
    int weight;
    std::vector<Key> keys;
};

/// The keys that close a module are rare, so that a visit lasts long enough to get somewhere.
const KeyGroup KEY_GROUPS[] = {
    {100, {Key::Up, Key::Down, Key::Left, Key::Right}},
    {50, {Key::Enter, Key::Enter, Key::Space, Key::Tab}},
    {40, {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4}},
    {14, {Key::Digit0, Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9}},
    {45, {Key::S, Key::S, Key::L, Key::R, Key::E, Key::T, Key::O, Key::P, Key::Y, Key::Y, Key::N}},
    {25,
     {Key::A, Key::C, Key::D, Key::F, Key::G, Key::I, Key::Q, Key::Z, Key::Minus, Key::Equal, Key::Comma, Key::Period}},
    {16, {Key::Backspace, Key::Delete, Key::Home, Key::End, Key::PageUp, Key::PageDown, Key::Shift, Key::V}},
    {4, {Key::Escape, Key::Escape, Key::Back, Key::H}},
};

constexpr const char* PHRASES[] = {
    "a", "7", "-3.5", "<b>", "%t", "{}", "../x", "\"", "&lt;", "é√🚚", "WWWWWWWWWWWWWWWWWWWWWW"};
// The leading space asks for a caption in which the label is the last word after something else; a
// bare Back does not match.
constexpr std::string_view WAYS_OUT[] = {" Back", " Cancel", " Close", " No", " Ok", " Reset"};

constexpr int FIRST_FINGER = 1;
constexpr int SECOND_FINGER = 2;
constexpr int RESTING_FINGER = 3;
constexpr std::size_t MOST_HELD_KEYS = 2;
constexpr int MOST_REPEATS = 8;
constexpr std::size_t CANDIDATES = 3;
constexpr int HOME_ODDS = 12;
constexpr double REACH = 300;
/// How far beyond the stage a touch may stray.
constexpr double MARGIN = 20;

bool isHomeButton(const scene::DisplayObject* object) {
    const auto* control = dynamic_cast<const toolkit::Control*>(object);
    return control && control->hasStyleName(haulcraft::StyleNames::HOME_BUTTON);
}

// Walks up the parents, so a hit on a child of the ancestor counts. A null object, from a missed
// hit or past the root, ends the walk with false.
bool liesIn(const scene::DisplayObject* object, const scene::DisplayObject& ancestor) {
    return object && (object == &ancestor || liesIn(object->parent(), ancestor));
}

std::string nameOf(Key key) {
    const auto code = static_cast<unsigned>(key);
    return platform::isLetter(key) || platform::isDigit(key) ? std::string(1, char(code)) : fmt::format("#{}", code);
}

} // namespace

std::string Hands::pressKey() {
    const Key key = anyKey();
    const driver::Modifiers modifiers{.shift = dice_.oneIn(10), .control = dice_.oneIn(25), .alt = dice_.oneIn(100)};
    app_.press(key, modifiers);
    return "press " + nameOf(key);
}

std::string Hands::repeatKey() {
    const Key key = anyKey();
    const int repeats = dice_.between(2, MOST_REPEATS);
    app_.hold(key, repeats);
    return fmt::format("repeat {} {} times", nameOf(key), repeats);
}

std::string Hands::toggleKey() {
    // below(2) gives 0 or 1: with no key held a fresh one is drawn, with one held it is let go
    // about half the time, and with two held one of them always goes up. So no more than two are
    // down at once.
    const Key key = dice_.below(MOST_HELD_KEYS) < std::ssize(heldKeys_) ? dice_.pick(heldKeys_) : anyKey();
    if (heldKeys_.erase(key) > 0) {
        app_.keyUp(key);
        return "let go of " + nameOf(key);
    }
    heldKeys_.insert(key);
    app_.keyDown(key);
    return "keep down " + nameOf(key);
}

std::string Hands::mashKeys() {
    std::string description = "mash";
    for (int count = dice_.between(2, 4); count > 0; --count) {
        const Key key = anyKey();
        for (const bool down : {true, false})
            app_.engine().handle(platform::KeyInput{key, down});
        description += " " + nameOf(key);
    }
    app_.step();
    return description;
}

std::string Hands::type() {
    const std::string phrase = dice_.pick(PHRASES);
    app_.surroundings.clipboard = phrase + "\n" + dice_.pick(PHRASES);
    app_.type(phrase);
    return "type " + phrase;
}

std::string Hands::tap() {
    const Aim at = aim();
    const int pointer = anyPointer();
    for (int taps = dice_.oneIn(10) ? 2 : 1; taps > 0; --taps)
        app_.tap(at.point, pointer);
    return "tap " + at.caption;
}

std::string Hands::tapAnywhere() {
    const Point point = anywhere();
    app_.tap(point, anyPointer());
    return fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y);
}

std::string Hands::drag() {
    const Aim at = aim();
    const Point to = dice_.oneIn(4) ? anywhere() : near(at.point);
    const int frames = dice_.between(1, 4);
    app_.drag(at.point, to, frames, anyPointer());
    return "drag " + at.caption;
}

std::string Hands::restFinger() {
    if (!restingFinger_) {
        const Aim at = aim();
        app_.touchDown(restingFinger_.emplace(at.point), RESTING_FINGER);
        return "rest a finger on " + at.caption;
    }
    // Of the calls with a finger down, half slide it, three in eight release it and one in eight
    // cancels the touch.
    if (dice_.oneIn(2)) {
        // The new point is stored as well, since the next slide or the lift starts from it.
        app_.touchMove(restingFinger_.emplace(near(*restingFinger_)), RESTING_FINGER);
        return "slide the resting finger";
    }
    send(dice_.oneIn(4) ? PointerAction::Cancel : PointerAction::Release, *restingFinger_, RESTING_FINGER);
    restingFinger_.reset();
    app_.step();
    return "lift the resting finger";
}

std::string Hands::twoFingers() {
    Aim one = aim();
    Aim other = aim();
    const bool slide = dice_.oneIn(2);
    // Both fingers go through each phase in the same frame. Without a slide the Move repeats the
    // points of the press.
    for (const PointerAction action : {PointerAction::Press, PointerAction::Move, PointerAction::Release}) {
        if (slide && action == PointerAction::Move) {
            one.point = near(one.point);
            other.point = near(other.point);
        }
        send(action, one.point, FIRST_FINGER);
        send(action, other.point, SECOND_FINGER);
        app_.step();
    }
    return fmt::format("two fingers on {} and {}", one.caption, other.caption);
}

std::string Hands::hover() {
    const Aim at = aim();
    send(dice_.oneIn(10) ? PointerAction::Leave : PointerAction::Move, at.point, driver::Driver::MOUSE);
    app_.step();
    return "hover over " + at.caption;
}

std::string Hands::turnWheel() {
    const Aim at = aim();
    app_.wheel(at.point, dice_.between(-5, 5));
    return "turn the wheel over " + at.caption;
}

void Hands::tapWayOut() {
    const std::vector<Aim> aims = candidates(SIZE_MAX);
    auto way = std::ranges::find_if(aims, isHomeButton, &Aim::target);
    if (way == aims.end()) {
        way = std::ranges::find_if(aims, [](const Aim& at) {
            return std::ranges::any_of(WAYS_OUT, [&](std::string_view label) { return at.caption.ends_with(label); });
        });
    }
    // A way out is taken three times in four. Otherwise the tap goes to a random target or, one
    // time in four and when there is no target, to any point.
    if (way != aims.end() && !dice_.oneIn(4))
        app_.tap(way->point);
    else
        app_.tap(aims.empty() || dice_.oneIn(4) ? anywhere() : dice_.pick(aims).point);
}

void Hands::releaseAll() {
    for (const Key key : std::exchange(heldKeys_, {}))
        app_.keyUp(key);
    if (const auto point = std::exchange(restingFinger_, std::nullopt))
        app_.touchUp(*point, RESTING_FINGER);
}

std::vector<Hands::Aim> Hands::candidates(std::size_t count) {
    std::vector<scene::DisplayObject*> targets = touchTargets(app_.stage());
    std::vector<Aim> aims;
    while (aims.size() < count && !targets.empty()) {
        // Moving the drawn target to the end lets it be popped cheaply, and no target is drawn
        // twice.
        std::swap(targets[dice_.below(targets.size())], targets.back());
        scene::DisplayObject& target = *targets.back();
        targets.pop_back();
        const scene::Rect area = driver::unclippedExtentOf(target).intersected(app_.stage().area());
        const Point point{area.x + area.width * dice_.fraction(), area.y + area.height * dice_.fraction()};
        // A target covered at that point is dropped, so the result may be shorter than count, or
        // empty.
        if (liesIn(app_.stage().hitTest(point), target))
            aims.push_back({point, &target, captionOf(target)});
    }
    return aims;
}

Hands::Aim Hands::aim() {
    std::vector<Aim> aims = candidates(dice_.between(1, CANDIDATES));
    // A home button is kept one time in twelve; if nothing else was drawn, the touch goes to any
    // point instead.
    std::erase_if(aims, [&](const Aim& at) { return isHomeButton(at.target) && !dice_.oneIn(HOME_ODDS); });
    if (aims.empty())
        return {anywhere()};
    // Counts go by caption, so targets with the same caption share one. With counts of 4, 0 and 2
    // the second wins, and a caption not seen before starts at 0.
    const Aim& choice = *std::ranges::min_element(aims, {}, [&](const Aim& at) { return timesTouched_[at.caption]; });
    ++timesTouched_[choice.caption];
    return choice;
}

Point Hands::anywhere() {
    const scene::Rect area = app_.stage().area().inflated(MARGIN, MARGIN);
    return {area.x + area.width * dice_.fraction(), area.y + area.height * dice_.fraction()};
}

Point Hands::near(Point point) {
    const double reach = REACH * dice_.fraction();
    return point + Point{2 * dice_.fraction() - 1, 2 * dice_.fraction() - 1} * reach;
}

Key Hands::anyKey() {
    return dice_.pick(dice_.pickByWeight(KEY_GROUPS).keys);
}

int Hands::anyPointer() {
    return dice_.oneIn(2) ? driver::Driver::MOUSE : FIRST_FINGER;
}

void Hands::send(PointerAction action, Point point, int pointer) {
    // Points here are in stage coordinates, while the engine takes window pixels. No frame is
    // stepped, so callers can send several events into one.
    const Point pixel = app_.engine().stageToWindow().map(point);
    app_.engine().handle(platform::PointerInput{pointer, action, pixel.x, pixel.y});
}

} // namespace stress
