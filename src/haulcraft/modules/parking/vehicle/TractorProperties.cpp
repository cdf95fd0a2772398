/*
 * Scales, checks, stores and restores the record of a tractor. One table of dimension fields
 * drives all four, while name, colour and the preset flag are handled by hand.
 */
#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"

#include "haulcraft/modules/parking/vehicle/NumberFields.hpp"

namespace haulcraft::parking {
namespace {

// A dimension left out of this table would be neither scaled, checked nor stored.
constexpr NumberField<TractorDimensions> DIMENSIONS[] = {
    {"minimumTurningDiameter", &TractorDimensions::minimumTurningDiameter},
    {"dualTireWidth", &TractorDimensions::dualTireWidth},
    {"driveAxleSeparation", &TractorDimensions::driveAxleSeparation},
    {"rearDriveWidth", &TractorDimensions::rearDriveWidth},
    {"rearDriveLength", &TractorDimensions::rearDriveLength},
    {"wheelBase", &TractorDimensions::wheelBase},
    {"tireDiameter", &TractorDimensions::tireDiameter},
    {"noseToSteer", &TractorDimensions::noseToSteer},
    {"cabLength", &TractorDimensions::cabLength},
    {"cabWidth", &TractorDimensions::cabWidth},
};

} // namespace

bool TractorDimensions::isUsable() const {
    return arePlausibleSizes(*this, DIMENSIONS);
}

TractorDimensions TractorProperties::inUnits() const {
    return scaleFields(static_cast<const TractorDimensions&>(*this), DIMENSIONS, unitScale);
}

TractorProperties TractorProperties::clone() const {
    TractorProperties copy = *this;
    // The lengths stay as they are, so inUnits() of the copy returns them unscaled.
    copy.unitScale = 1;
    return copy;
}

amf::Value TractorProperties::toStored() const {
    // The scale is written as 1 whatever this record's own is, because the lengths are written
    // unscaled.
    return amf::Value::object(
        ALIAS,
        writeFields(*this, DIMENSIONS,
                    {{"cabColor", cabColor}, {"name", name}, {"isFixedPreset", isFixedPreset}, {"unitScale", 1}}));
}

std::optional<TractorProperties> TractorProperties::fromStored(const amf::Value& stored) {
    if (stored.alias() != ALIAS)
        return {};
    TractorProperties tractor;
    readFields(tractor, DIMENSIONS, stored);
    tractor.name = stored["name"].stringOr("");
    tractor.cabColor = static_cast<scene::Color>(platform::toInt(stored["cabColor"].numberOr(0)));
    tractor.isFixedPreset = stored["isFixedPreset"].boolOr(false);
    // An absent dimension has kept its default, but one that is no number has become not-a-number,
    // which fails the size comparisons and has the whole record refused.
    return tractor.isUsable() ? std::optional(tractor) : std::nullopt;
}

} // namespace haulcraft::parking
