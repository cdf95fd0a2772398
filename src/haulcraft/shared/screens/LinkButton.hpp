#pragma once

#include "quillon/ui/Button.hpp"

namespace haulcraft {

/// The strip of an information screen that names the maker's earlier series. Its pivot is at its top centre.
class LinkButton final : public quillon::Button {
public:
    /// The two layouts break the sentence in different places.
    explicit LinkButton(bool web);
};

} // namespace haulcraft
