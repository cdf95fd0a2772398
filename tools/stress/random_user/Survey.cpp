/*
 * Walks the visible part of the display tree to find what listens for touches, what a target is
 * called and which screens, lists and alerts show. The public functions share one recursive walk,
 * and their visitors decide at an object whether it goes on into the children. What a class is
 * gets worked out at its first object and is then looked up.
 */
#include "stress/random_user/Survey.hpp"

#include "driver/Sight.hpp"
#include "quillon/ui/Menu.hpp"
#include "scene/TouchEvent.hpp"
#include "toolkit/Alert.hpp"
#include "toolkit/List.hpp"

#include <fmt/core.h>

#include <unordered_map>

namespace stress {
namespace {

using scene::DisplayObject;

/// Where an alert's message stops being the same every time: at a quoted name, a colon or a line's end.
constexpr const char* START_OF_DETAIL = "\"':\n";

/// Walks happen at every action, and casts are slow under the sanitizers; so each class is examined once.
struct Kind {
    // The walk casts to Sprite unchecked on the strength of this.
    bool isSprite;
    bool isAlert;
    bool isList;
    bool isScreen;
};

// The key is the object's dynamic type, which settles the casts and the name alike. The reference
// stays good while the map grows, because an unordered_map does not move its elements.
const Kind& kindOf(const DisplayObject& object) {
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const auto [entry, isNew] = kinds.try_emplace(&typeid(object));
    if (isNew) {
        const std::string& name = driver::classNameOf(object);
        // Goes by the class name, so renaming a class can change which places are reported.
        const auto isIn = [&](const char* word) { return name.find(word) != std::string::npos; };
        entry->second = {.isSprite = dynamic_cast<const scene::Sprite*>(&object) != nullptr,
                         .isAlert = dynamic_cast<const toolkit::Alert*>(&object) != nullptr,
                         .isList = dynamic_cast<const toolkit::List*>(&object) != nullptr,
                         .isScreen = dynamic_cast<const quillon::Menu*>(&object) ||
                                     std::ranges::any_of(std::array{"Screen", "Panel", "Callout", "Replay"}, isIn)};
    }
    return entry->second;
}

/// The visitor tells whether to go on into the object.
template <class Visitor>
void visitVisible(DisplayObject& object, const Visitor& visit) {
    if (!object.visible() || !visit(object) || !kindOf(object).isSprite)
        return;
    for (const auto& child : static_cast<scene::Sprite&>(object).children())
        visitVisible(*child, visit);
}

// A message such as `Cannot read "a.dkx"` is cut to `Cannot read `, so that alerts about different
// files count as one place. Without such a mark the whole message stays.
std::string nameOf(const toolkit::Alert& alert) {
    const std::string& message = alert.message();
    return fmt::format("alert   {}: {}", alert.title(), message.substr(0, message.find_first_of(START_OF_DETAIL)));
}

} // namespace

std::vector<DisplayObject*> touchTargets(scene::Stage& stage) {
    std::vector<DisplayObject*> targets;
    visitVisible(stage, [&](DisplayObject& object) {
        if (&object != &stage && object.touchable() && object.hasEventListener(scene::TouchEvent::TOUCH))
            targets.push_back(&object);
        // An untouchable object closes off its children too, even those that listen.
        return object.touchable();
    });
    return targets;
}

std::string captionOf(DisplayObject& target) {
    const scene::TextField* first = nullptr;
    visitVisible(target, [&](DisplayObject& object) {
        // Siblings are still visited after a text is found, and this test keeps them from
        // replacing it.
        if (!first)
            first = dynamic_cast<const scene::TextField*>(&object);
        return !first;
    });
    return driver::classNameOf(target) + (first ? " " + driver::wordingOf(*first) : "");
}

std::set<std::string> placesOn(scene::Stage& stage) {
    std::set<std::string> places;
    visitVisible(stage, [&](DisplayObject& object) {
        const Kind& kind = kindOf(object);
        // An alert is tested first, so it is listed by its text even if its class name contains a
        // screen word.
        if (kind.isAlert)
            places.insert(nameOf(static_cast<toolkit::Alert&>(object)));
        else if (kind.isList)
            places.insert("list    " + driver::classNameOf(object));
        else if (kind.isScreen)
            places.insert("screen  " + driver::classNameOf(object));
        return true;
    });
    return places;
}

} // namespace stress
