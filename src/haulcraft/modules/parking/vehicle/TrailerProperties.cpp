/*
 * Checks, scales, stores and restores a trailer's lengths, all by way of the one table
 * `DIMENSIONS`. A length without a row there would be missed by all four.
 */
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"

#include "haulcraft/modules/parking/vehicle/NumberFields.hpp"

namespace haulcraft::parking {
namespace {

constexpr NumberField<TrailerDimensions> DIMENSIONS[] = {
    {"trailerWidth", &TrailerDimensions::trailerWidth},
    {"trailerLength", &TrailerDimensions::trailerLength},
    {"trailerAxleSeparation", &TrailerDimensions::trailerAxleSeparation},
    {"noseToKingpin", &TrailerDimensions::noseToKingpin},
    {"kcraMin", &TrailerDimensions::kcraMin},
    {"kcraMax", &TrailerDimensions::kcraMax},
    {"currentKCRA", &TrailerDimensions::currentKCRA},
};

} // namespace

bool TrailerDimensions::isUsable() const {
    return arePlausibleSizes(*this, DIMENSIONS);
}

// Gives the lengths alone, without colour or scale. The members themselves stay in feet.
TrailerDimensions TrailerProperties::inUnits() const {
    return scaleFields(static_cast<const TrailerDimensions&>(*this), DIMENSIONS, unitScale);
}

TrailerProperties TrailerProperties::clone() const {
    TrailerProperties copy = *this;
    copy.unitScale = 1;
    return copy;
}

amf::Value TrailerProperties::toStored() const {
    // The scale is written as 1 whatever the trailer's own is, because the lengths beside it are
    // unscaled.
    return amf::Value::object(ALIAS, writeFields(*this, DIMENSIONS, {{"color", color}, {"unitScale", 1}}));
}

std::optional<TrailerProperties> TrailerProperties::fromStored(const amf::Value& stored) {
    if (stored.alias() != ALIAS)
        return {};
    // Starts from the defaults, so the scale stays 1, as it is not read back, and a colour that is
    // no number leaves the default one.
    TrailerProperties trailer;
    readFields(trailer, DIMENSIONS, stored);
    trailer.color = static_cast<scene::Color>(platform::toInt(stored["color"].numberOr(trailer.color)));
    return trailer.isUsable() ? std::optional(trailer) : std::nullopt;
}

} // namespace haulcraft::parking
