/*
 * Keeps the stage size and the objects to tell about it in one shared registry. Entries pair a
 * plain pointer with a lifeline, so the list owns nothing and a disposed object is passed over.
 * The size is stored before anyone is told, so a listener that asks for it gets the new one.
 */
#include "quillon/util/ResizeHandler.hpp"

#include "scene/Singleton.hpp"

#include <algorithm>
#include <vector>

namespace quillon {
namespace {

struct Registry : scene::Receiver {
    struct Entry {
        IResizable* object;
        scene::Lifeline lifeline;
    };

    bool lists(const IResizable* object) const {
        return std::ranges::any_of(entries,
                                   [&](auto& entry) { return entry.object == object && entry.lifeline.alive(); });
    }

    int width = 0;
    int height = 0;
    std::vector<Entry> entries;
};

Registry& registry() {
    return scene::Singleton<Registry>::get();
}

} // namespace

void ResizeHandler::add(IResizable& object, scene::Lifeline lifeline) {
    std::erase_if(registry().entries, [](auto& entry) { return !entry.lifeline.alive(); });
    if (!registry().lists(&object))
        registry().entries.push_back({&object, std::move(lifeline)});
}

void ResizeHandler::remove(const IResizable& object) {
    std::erase_if(registry().entries, [&](auto& entry) { return entry.object == &object; });
}

void ResizeHandler::doResize(int newWidth, int newHeight) {
    registry().width = newWidth;
    registry().height = newHeight;
    // Walks a copy because updateSize may add or remove objects. The lookup skips those that left
    // during this round; those that joined are not told.
    for (const auto& entry : std::vector(registry().entries)) {
        if (registry().lists(entry.object))
            entry.object->updateSize(newWidth, newHeight);
    }
}

int ResizeHandler::screenWidth() {
    return registry().width;
}

int ResizeHandler::screenHeight() {
    return registry().height;
}

} // namespace quillon
