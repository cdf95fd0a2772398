/*
 * Holds the values of one parking lot and answers the lot interface from them. The values are
 * handed over complete at construction, and afterwards only the leftmost x can be changed. The
 * parked trailers are built on request from the values as they stand at that moment.
 */
#pragma once

#include "haulcraft/modules/parking/interfaces/IParkingScenario.hpp"

namespace haulcraft::parking {

/// A lot of the scenarios file.
class ParkingScenario final : public IParkingScenario {
public:
    // Nothing is checked here. For lots from the file, readRange has made sure that 0 < minimum <=
    // defaultValue <= maximum.
    struct Range {
        double defaultValue = 0;
        double minimum = 0;
        double maximum = 0;
    };

    struct Values {
        std::string name;
        ParkingScenarioType type = ParkingScenarioType::BACK_IN;
        // Served as the vertical spacing, while spaceWidth is served as the horizontal one.
        Range maneuveringSpace;
        Range spaceWidth;
        std::string spaceWidthLabel;
        double minLotWidth = 0;
        /// Radians by which the spaces lean from the upright.
        double spaceRotation = 0;
        double leftmostSpaceX = 0;
        /// The index of the parked trailer that is left out.
        int defaultOpenSpace = 0;
    };

    explicit ParkingScenario(Values values) : values_(std::move(values)) {}

    const std::string& name() const override { return values_.name; }
    double minHorizontalSpacing() const override { return values_.spaceWidth.minimum; }
    double maxHorizontalSpacing() const override { return values_.spaceWidth.maximum; }
    double defaultHorizontalSpacing() const override { return values_.spaceWidth.defaultValue; }
    double minVerticalSpacing() const override { return values_.maneuveringSpace.minimum; }
    double maxVerticalSpacing() const override { return values_.maneuveringSpace.maximum; }
    double defaultVerticalSpacing() const override { return values_.maneuveringSpace.defaultValue; }
    bool hasTopWall() const override { return true; }
    // Only upright spaces leave room for a left wall. The exact comparison holds because an angle
    // of 90 in the file gives (90 - 90) * pi / 180, which is exactly 0.
    bool hasLeftWall() const override { return values_.spaceRotation == 0; }
    bool hasBottomWall() const override { return true; }
    const std::string& horizontalSpacingLabel() const override { return values_.spaceWidthLabel; }
    double minLotWidth() const override { return values_.minLotWidth; }
    ParkingScenarioType scenarioType() const override { return values_.type; }
    double leftmostSpaceX() const override { return values_.leftmostSpaceX; }
    // Changes the lot in place for every holder of the shared pointer; clone it first to keep the
    // listed lot as it was.
    void setLeftmostSpaceX(double x) override { values_.leftmostSpaceX = x; }

    std::unique_ptr<ObstacleTrailerCollection> getObstacleTrailerCollection(scene::Sprite& container) const override;
    std::shared_ptr<IParkingScenario> clone() const override { return std::make_shared<ParkingScenario>(values_); }

private:
    Values values_;
};

} // namespace haulcraft::parking
