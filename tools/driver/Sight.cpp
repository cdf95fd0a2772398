/*
 * Works out what shows on a display list, walking from a root through its children and measuring
 * each object in stage coordinates. The walk drops whatever its clip rectangles leave without
 * area, so the objects have to be on a stage. Class names and trimmed texts serve to tell the
 * found objects apart.
 */
#include "driver/Sight.hpp"

#include "scene/Stage.hpp"

#include <cxxabi.h>

#include <unordered_map>

namespace driver {
namespace {

using scene::DisplayObject;
using scene::Rect;

// An object that has no area to begin with does not count as clipped away.
bool isClippedAway(const DisplayObject& object) {
    const Rect whole = extentOf(object);
    const Rect left = unclippedExtentOf(object);
    return whole.width * whole.height > 0 && left.width * left.height == 0;
}

void collectVisible(DisplayObject& object, std::vector<DisplayObject*>& found) {
    if (!object.visible() || object.alpha() == 0)
        return;
    // Only the object itself is left out here; its children are still tested one by one. A hidden
    // or transparent object, by contrast, ends the walk for its whole branch above.
    if (!isClippedAway(object))
        found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            collectVisible(*child, found);
    }
}

} // namespace

std::vector<DisplayObject*> visibleObjects(DisplayObject& root) {
    std::vector<DisplayObject*> found;
    collectVisible(root, found);
    return found;
}

const std::string& classNameOf(const scene::Receiver& object) {
    // Lives as long as the program, and the map never moves its strings, so the returned
    // references stay valid as names are added.
    static std::unordered_map<const std::type_info*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(&typeid(object));
    if (isNew) {
        char* const name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr);
        entry->second = name;
        std::free(name);
    }
    return entry->second;
}

std::string wordingOf(const scene::TextField& field) {
    constexpr std::string_view BLANKS = " \t\n";
    const std::string& text = field.plainText();
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

Rect extentOf(const DisplayObject& object) {
    const auto* field = dynamic_cast<const scene::TextField*>(&object);
    if (!field)
        return object.getBounds(*object.stage());
    const Rect box = field->boundsUnder({});
    const double width = field->layout().size().width;
    const Rect lines{(box.width - width) * scene::shareOf(field->format().align), 0, width, box.height};
    return field->matrixTo(*field->stage()).map(lines);
}

Rect unclippedExtentOf(const DisplayObject& object) {
    Rect extent = extentOf(object);
    // Starts at the object, so its own clip rectangle counts as well as those of its parents.
    for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
        if (holder->clipRect())
            extent = extent.intersected(holder->matrixTo(*object.stage()).map(*holder->clipRect()));
    }
    return extent;
}

} // namespace driver
