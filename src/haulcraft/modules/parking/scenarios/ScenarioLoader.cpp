/*
 * Turns the lots of an XML file into ParkingScenario objects and appends them to Scenarios.
 * parseXML passes the root to addScenarios, which has readScenario check and convert one element
 * at a time. Lots added before a faulty one stay in the list when the error is thrown.
 */
#include "haulcraft/modules/parking/scenarios/ScenarioLoader.hpp"

#include "haulcraft/modules/parking/scenarios/ParkingScenario.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"
#include "quillon/files/XMLValues.hpp"

#include <fmt/core.h>

#include <numbers>

namespace haulcraft::parking {
namespace {

using quillon::requiredChild;

double number(pugi::xml_node parent, const char* name) {
    return quillon::numberOf(requiredChild(parent, name));
}

/// A distance that the lot panel offers: it has to be positive, and its default within its range.
ParkingScenario::Range readRange(pugi::xml_node element) {
    const ParkingScenario::Range range{number(element, "defaultvalue"), number(element, "minimum"),
                                       number(element, "maximum")};
    // Written as a negated whole so that a not-a-number also fails: every comparison with it is
    // false.
    if (!(range.minimum > 0 && range.minimum <= range.defaultValue && range.defaultValue <= range.maximum))
        throw quillon::DataError(
            fmt::format("<{}> is not a range of positive distances around its default", element.name()));
    return range;
}

ParkingScenarioType readType(pugi::xml_node element) {
    try {
        return getByValue(quillon::textOf(element));
    } catch (const platform::ArgumentError& error) {
        // An unknown type text is rethrown as the DataError that addScenarios promises for an
        // unusable lot.
        throw quillon::DataError(error.what());
    }
}

// The file gives the angle of the spaces in degrees from the horizontal and counts the open space
// from 1. An angle of 60 becomes a lean of 30 degrees, about 0.524 radians, and open space 3
// becomes index 2.
ParkingScenario::Values readScenario(pugi::xml_node element) {
    return {.name = quillon::textOf(requiredChild(element, "name")),
            .type = readType(element.child("type")),
            .maneuveringSpace = readRange(requiredChild(element, "maneuveringspace")),
            .spaceWidth = readRange(requiredChild(element, "parkingspacewidth")),
            .spaceWidthLabel = "Parking Spot Width:",
            .minLotWidth = number(element, "minimumlotwidth"),
            .spaceRotation = (90 - number(element, "parkingspaceangle")) * std::numbers::pi / 180,
            .leftmostSpaceX = number(element, "leftmostspacex"),
            .defaultOpenSpace = platform::toInt(number(element, "defaultopenspace") - 1)};
}

} // namespace

void ScenarioLoader::addScenarios(pugi::xml_node root) {
    // Requiring the first lot makes a file without one fail instead of leaving the list empty.
    for (auto element = requiredChild(root, "scenario"); element; element = element.next_sibling("scenario"))
        Scenarios::addScenario(std::make_shared<ParkingScenario>(readScenario(element)));
}

void ScenarioLoader::parseXML() {
    addScenarios(xml());
}

} // namespace haulcraft::parking
