#include "quillon/hostfilebrowser/UniqueStringCollection.hpp"

#include <algorithm>

namespace quillon {

void UniqueStringCollection::add(const std::string& text) {
    if (!contains(text))
        texts_.push_back(text);
}

void UniqueStringCollection::addMultiple(std::span<const std::string> texts) {
    for (const std::string& text : texts)
        add(text);
}

void UniqueStringCollection::remove(const std::string& text) {
    std::erase(texts_, text);
}

bool UniqueStringCollection::contains(const std::string& text) const {
    return std::ranges::find(texts_, text) != texts_.end();
}

} // namespace quillon
