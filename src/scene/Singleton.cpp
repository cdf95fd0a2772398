#include "scene/Singleton.hpp"

#include <vector>

namespace scene {
namespace {

std::vector<Owned<Receiver>>& singletons() {
    // Never destroyed: disposing a receiver needs statics that may be gone by the time the program exits.
    static auto* const list = new std::vector<Owned<Receiver>>;
    return *list;
}

} // namespace

void keepSingleton(Owned<Receiver> receiver) {
    singletons().push_back(std::move(receiver));
}

void releaseSingleton(const Receiver& receiver) {
    std::erase_if(singletons(), [&](const Owned<Receiver>& kept) { return kept.get() == &receiver; });
}

void releaseSingletons() {
    while (!singletons().empty()) {
        const Owned<Receiver> latest = std::move(singletons().back());
        singletons().pop_back();
    }
}

} // namespace scene
