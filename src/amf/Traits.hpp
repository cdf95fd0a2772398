#pragma once

#include "amf/SharedBlock.hpp"
#include "amf/Text.hpp"

#include <vector>

namespace amf {

/// An object's class alias and the names of its members. Many objects of one class should share one:
///
///     const amf::Traits POINT("quillon.geom.Point", {"x", "y"});
///     amf::Value::object(POINT, {1.5, 2.0});
class Traits {
public:
    /// No alias and no members, open to dynamic ones.
    Traits() = default;
    /// A sealed class: every object has exactly these members.
    Traits(Text alias, const std::vector<Text>& names) : Traits(std::move(alias), names, names.size(), false) {}
    /// A class whose objects may have members of their own, which follow the first `sealedCount` names.
    static Traits dynamic(Text alias, const std::vector<Text>& names, std::size_t sealedCount = 0);

    /// Empty for an anonymous object.
    Text alias() const { return block_ ? block_.header().alias : Text(); }
    std::span<const Text> names() const { return block_.items(); }
    std::span<const Text> sealedNames() const { return names().first(block_ ? block_.header().sealedCount : 0); }
    bool isDynamic() const { return !block_ || block_.header().dynamic; }

    /// The same class with more members: dynamic ones if it is open to them, else sealed ones.
    Traits extendedBy(std::span<const Text> moreNames) const;

    /// What the alias and the names count towards `Value::MAX_WEIGHT`.
    std::size_t weight() const { return block_ ? block_.header().weight : 0; }
    const void* identity() const { return block_.identity(); }

private:
    struct Header {
        Text alias;
        std::size_t sealedCount;
        std::size_t weight;
        bool dynamic;
    };

    Traits(Text alias, const std::vector<Text>& names, std::size_t sealedCount, bool dynamic);

    SharedBlock<Header, Text> block_;
};

} // namespace amf
