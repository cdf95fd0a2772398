#pragma once

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>

/// Checked reading of the values in a data file.
namespace quillon {

/// The content of a data file makes no sense. Thrown from `XMLLoader::parseXML`, it is reported as "ioError".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All the character content of an element, that of the elements inside it included.
std::string textOf(pugi::xml_node element);

/// Throws `DataError` when there is no such child.
pugi::xml_node requiredChild(pugi::xml_node parent, const char* name);

/// The finite number that an element's text or an attribute holds. One that is absent or blank gives the fallback;
/// without a fallback it throws `DataError`, as any other text does.
double numberOf(pugi::xml_node element, std::optional<double> fallback = {});
double numberOf(pugi::xml_attribute attribute, std::optional<double> fallback = {});

} // namespace quillon
