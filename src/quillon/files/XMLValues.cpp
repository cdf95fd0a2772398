/*
 * Reads text, children and numbers from XML, and throws `DataError` where a required value is
 * missing or malformed. Both forms of `numberOf` leave the decision to `checkedNumber`.
 */
#include "quillon/files/XMLValues.hpp"

#include "platform/Numbers.hpp"
#include "platform/Strings.hpp"

#include <fmt/core.h>

namespace quillon {
namespace {

// The fallback stands in for blank text only. With a fallback of 5, "" gives 5, but text that does
// not parse to a finite number still throws.
double checkedNumber(std::string_view name, std::string_view text, std::optional<double> fallback) {
    if (platform::isBlank(text)) {
        if (!fallback)
            throw DataError(fmt::format("a number is missing {}", name));
        return *fallback;
    }
    const double number = platform::parseNumber(text);
    if (!std::isfinite(number))
        throw DataError(fmt::format("{} is \"{}\", which is not a number", name, text));
    return number;
}

} // namespace

// Joins the text of all descendants in document order: `<a>1<b>2</b></a>` gives "12". An absent
// element gives an empty string, so `numberOf` uses its fallback for it.
std::string textOf(pugi::xml_node element) {
    struct Collector : pugi::xml_tree_walker {
        std::string text;

        bool for_each(pugi::xml_node& node) override {
            text += node.value();
            return true;
        }
    } collector;
    element.traverse(collector);
    return collector.text;
}

pugi::xml_node requiredChild(pugi::xml_node parent, const char* name) {
    if (const pugi::xml_node child = parent.child(name))
        return child;
    throw DataError(fmt::format("<{}> has no <{}>", parent.name(), name));
}

double numberOf(pugi::xml_node element, std::optional<double> fallback) {
    return checkedNumber(element.name(), textOf(element), fallback);
}

double numberOf(pugi::xml_attribute attribute, std::optional<double> fallback) {
    return checkedNumber(attribute.name(), attribute.value(), fallback);
}

} // namespace quillon
