#pragma once

#include <string>
#include <vector>

namespace haulcraft {

/// An About text taken apart into its prose and the links that its `{{button|label|address}}` tokens ask for.
struct LinkedText {
    struct Link {
        std::string label;
        std::string address;

        bool operator==(const Link&) const = default;
    };

    /// Every token leaves the prose; one of another kind, or with too few fields, gives no link.
    static LinkedText parse(std::string_view text);

    std::string prose;
    std::vector<Link> links;
};

} // namespace haulcraft
