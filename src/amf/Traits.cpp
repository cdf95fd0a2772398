/*
 * Builds the description that objects share: an alias and their members' names, the sealed ones
 * before the dynamic ones. Extending makes a new block and leaves the existing one as it was.
 */
#include "amf/Traits.hpp"

#include "amf/Errors.hpp"

#include <algorithm>

namespace amf {

Traits::Traits(Text alias, const std::vector<Text>& names, std::size_t sealedCount, bool dynamic) {
    // Added up once here, as the block never changes afterwards.
    std::size_t weight = alias.weight();
    for (const Text& name : names)
        weight += name.weight();
    block_ = {Header{std::move(alias), sealedCount, weight, dynamic}, names};
}

Traits Traits::dynamic(Text alias, const std::vector<Text>& names, std::size_t sealedCount) {
    if (sealedCount > names.size())
        throw std::invalid_argument("More sealed members than names.");
    // In the bytes an empty name ends the dynamic members.
    if (std::ranges::any_of(std::span(names).subspan(sealedCount),
                            [](const Text& name) { return name.view().empty(); }))
        throw FormatError("A dynamic member needs a name.");
    return {std::move(alias), names, sealedCount, true};
}

Traits Traits::extendedBy(std::span<const Text> moreNames) const {
    if (moreNames.empty())
        return *this;
    std::vector<Text> all(names().begin(), names().end());
    all.insert(all.end(), moreNames.begin(), moreNames.end());
    // Dynamic traits keep their sealed count, so added names count as dynamic: two sealed names
    // and one more make three names, two of them sealed.
    return isDynamic() ? dynamic(alias(), all, sealedNames().size()) : Traits(alias(), all);
}

} // namespace amf
