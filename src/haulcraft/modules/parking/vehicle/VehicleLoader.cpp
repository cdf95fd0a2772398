/*
 * Turns the preset file into two lists of equal length. The first "tractor" element holds the
 * defaults and is no preset itself; each later one gives a tractor and a trailer, which take some
 * values from the preset and the rest from the defaults. A pair with an unusable length, or a file
 * without presets, ends the reading with an error.
 */
#include "haulcraft/modules/parking/vehicle/VehicleLoader.hpp"

#include "platform/Numbers.hpp"
#include "quillon/files/XMLValues.hpp"

namespace haulcraft::parking {
namespace {

using quillon::requiredChild;

double number(pugi::xml_node parent, const char* name) {
    return quillon::numberOf(requiredChild(parent, name));
}

scene::Color color(pugi::xml_node parent, const char* name) {
    return static_cast<scene::Color>(platform::toInt(number(parent, name)));
}

// Lengths shared by the presets come from `defaults`, the others from `preset`. The cab's length
// is derived: if the default has a cab of 20, a steer axle at 4 and a wheelbase of 18, its cab
// ends 2 ahead of the drive axles' centre. A preset with 3 and 15 then gets a cab of 16, again 2
// ahead of 18.
TractorProperties readTractor(pugi::xml_node preset, pugi::xml_node defaults) {
    TractorProperties tractor{{.cabWidth = number(defaults, "tractorwidth"),
                               .noseToSteer = number(preset, "nosetosteer"),
                               .tireDiameter = number(defaults, "tirediameter"),
                               .wheelBase = number(preset, "wheelbase"),
                               .rearDriveLength = number(defaults, "reardrivelength"),
                               .rearDriveWidth = number(defaults, "reardrivewidth"),
                               .driveAxleSeparation = number(defaults, "driveaxleseparation"),
                               .dualTireWidth = number(defaults, "dualtirewidth"),
                               .minimumTurningDiameter = number(preset, "minimumturningdiameter")}};
    // The cab ends as far ahead of the drive axles as the default tractor's does.
    tractor.cabLength = number(defaults, "cablength") - number(defaults, "nosetosteer") -
                        number(defaults, "wheelbase") + tractor.noseToSteer + tractor.wheelBase;
    tractor.name = quillon::textOf(requiredChild(preset, "name"));
    tractor.cabColor = color(preset, "cabcolor");
    tractor.isFixedPreset = true;
    return tractor;
}

// `currentKCRA` is not named, so its own initializer runs with the two limits just given: 30 and
// 41 make 35.5. The scale stays 1.
TrailerProperties readTrailer(pugi::xml_node preset, pugi::xml_node defaults) {
    return {{.trailerWidth = number(defaults, "trailerwidth"),
             .trailerLength = number(defaults, "trailerlength"),
             .trailerAxleSeparation = number(defaults, "traileraxleseparation"),
             .noseToKingpin = number(defaults, "nosetokingpin"),
             .kcraMin = number(preset, "kcramin"),
             .kcraMax = number(preset, "kcramax")},
            color(preset, "trailercolor")};
}

} // namespace

void VehicleLoader::parseXML() {
    // Both lists start empty, so that a repeated reading does not append to the earlier one.
    tractors_.clear();
    trailers_.clear();
    const pugi::xml_node defaults = requiredChild(xml(), "tractor");
    // Begins at the sibling after the defaults, which keeps them out of the catalogue.
    for (auto preset = defaults.next_sibling("tractor"); preset; preset = preset.next_sibling("tractor")) {
        tractors_.push_back(readTractor(preset, defaults));
        trailers_.push_back(readTrailer(preset, defaults));
        // Tested after both are added, so that the message can name the tractor even if the
        // trailer is at fault. This also catches a derived cab length of zero or less.
        if (!tractors_.back().isUsable() || !trailers_.back().isUsable())
            throw quillon::DataError(tractors_.back().name + " has a length that is not positive");
    }
    // `VehicleCollection` depends on this: `addNew` copies the first preset, and its selection is
    // limited to the last index, which would be -1 for an empty catalogue.
    if (tractors_.empty())
        throw quillon::DataError("there is no preset");
}

} // namespace haulcraft::parking
