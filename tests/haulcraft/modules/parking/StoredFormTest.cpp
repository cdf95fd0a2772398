/*
 * Checks the stored form of vehicles, motion limits, lot settings and positions by writing a value
 * with toStored and reading it back with fromStored. Readers must return nothing for unusable
 * data, yet accept older objects with members missing or another alias.
 */
#include "amf/Value.hpp"
#include "haulcraft/modules/parking/LotSettingsData.hpp"
#include "haulcraft/modules/parking/recording/Position.hpp"
#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleProperties.hpp"
#include "platform/Numbers.hpp"

#include <gtest/gtest.h>

namespace haulcraft::parking {
namespace {

const TractorProperties TRACTOR{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Mine", 0x853A3A, false, 10};
const TrailerProperties TRAILER{{1, 2, 3, 4, 5, 8}, 0x123456, 10};

// Dimensions are held in feet next to a drawing scale, here 10: wheelBase 5 is 50 in units but is
// stored as 5. The trailer's currentKCRA is not given and comes out as 6.5, midway between 5 and
// 8.
TEST(StoredFormTest, VehiclesAreStoredInFeetWhateverTheyAreDrawnAt) {
    EXPECT_EQ(TRACTOR.inUnits().wheelBase, 50);
    EXPECT_EQ(TRACTOR.toStored()["wheelBase"].asNumber(), 5);
    EXPECT_EQ(TractorProperties::fromStored(TRACTOR.toStored()), TRACTOR.clone());
    EXPECT_EQ(TRAILER.toStored()["currentKCRA"].asNumber(), 6.5);
    EXPECT_EQ(TrailerProperties::fromStored(TRAILER.toStored()), TRAILER.clone());
    const MotionLimits limits{0.01, 0.0075, 1.1, 0.67};
    EXPECT_EQ(MotionLimits::fromStored(limits.toStored()), limits);
}

TEST(StoredFormTest, AVehicleWithoutUsableDimensionsReadsAsNothing) {
    // Each bad value is tried as a single member and as the whole object. The text "20" is refused
    // too, as it is not converted to a number.
    for (const amf::Value& bad : amf::Array{0, -1, platform::NOT_A_NUMBER, platform::INFINITE, "20", nullptr}) {
        EXPECT_FALSE(TractorProperties::fromStored(TRACTOR.toStored().withMember("wheelBase", bad))) << bad;
        EXPECT_FALSE(TrailerProperties::fromStored(TRAILER.toStored().withMember("kcraMax", bad))) << bad;
        EXPECT_FALSE(TractorProperties::fromStored(bad)) << bad;
    }
    EXPECT_FALSE(TractorProperties::fromStored(TRAILER.toStored()));
}

TEST(StoredFormTest, LotSettingsReadUnderEitherAliasAndKeepWholeFeet) {
    const LotSettingsData lot{"90° Back-In", 135, 12.5, std::vector{true, false, true}};
    EXPECT_EQ(LotSettingsData::fromStored(lot.toStored()), lot);

    // The far wall loses its fraction, 135.7 becoming 135, while a width such as 12.5 above keeps
    // it. The missing list of flags stays unset.
    const auto older = amf::Value::object(
        "com.wayfarer.LotSettingsData", {{"scenarioName", "A"}, {"farWallDistance", 135.7}, {"parkingSpaceWidth", 12}});
    EXPECT_EQ(LotSettingsData::fromStored(older), (LotSettingsData{"A", 135, 12}));
}

TEST(StoredFormTest, APositionOfOlderDataReadsUnderEitherAlias) {
    const Position place{12.5, -3, 1.25};
    EXPECT_EQ(Position::fromStored(place.toStored()), place);
    // A missing third member reads as 0. Having x and y is not enough, though: the same members
    // under an unrelated alias are refused.
    EXPECT_EQ(Position::fromStored(amf::Value::object("com.wayfarer.recording.Position", {{"x", 4}, {"y", 2}})),
              (Position{4, 2, 0}));
    EXPECT_FALSE(Position::fromStored(amf::Value::object("quillon.geom.Point", {{"x", 4}, {"y", 2}})));
}

} // namespace

} // namespace haulcraft::parking
