/*
 * Converts a recording to its stored object and back. Writing takes the members as they are, while
 * reading passes them through small helpers that throw RecordError at the first unfit value.
 * fromStored() turns that error into a trace and an empty result, so a caller gets a whole record
 * or none. Some numbers may be absent and then read as not-a-number, but the frame lists, tractorX
 * and the vehicle and lot data must be there.
 */
#include "haulcraft/modules/parking/recording/SerializableRecording.hpp"

#include "amf/Value.hpp"
#include "haulcraft/modules/parking/scenarios/Scenarios.hpp"
#include "platform/Log.hpp"

#include <fmt/core.h>

#include <cmath>

namespace haulcraft::parking {
namespace {

// One traits object is shared by all points. Its member order must match the values that
// pointList() gives, x before y.
const amf::Traits& pointTraits() {
    static const amf::Traits traits(SerializableRecording::POINT_ALIAS, {"x", "y"});
    return traits;
}

amf::Value pointList(const std::vector<scene::Point>& points) {
    return amf::Value::arrayOf(points, [](scene::Point point) {
        return amf::Value::object(pointTraits(), {point.x, point.y});
    });
}

/// Far beyond every lot, in scene units; a drive can never reach it.
constexpr double MAX_COORDINATE = 1e6;

// The text becomes the reason that fromStored() traces.
void require(bool condition, std::string_view what) {
    if (!condition)
        throw RecordError(std::string(what));
}

double finite(const amf::Value& value, std::string_view what) {
    // The type is tested first, so asNumber() is not called here for a value that is no number.
    require(value.isNumber() && std::isfinite(value.asNumber()), what);
    return value.asNumber();
}

/// A number that may be not-a-number but nothing else that is not finite.
double numberOrNaN(const amf::Value& value) {
    const double number = value.numberOr(platform::NOT_A_NUMBER);
    // An infinity counts as an absent number and does not refuse the record, so coordinateOrNaN()
    // lets it through as not-a-number.
    return std::isinf(number) ? platform::NOT_A_NUMBER : number;
}

// The limit itself is inside: 1000000 passes and 1000001 does not. Not-a-number compares as false,
// so a caller that allows it has to test for it first, as coordinateOrNaN() does.
bool withinEveryLot(double coordinate) {
    return std::abs(coordinate) <= MAX_COORDINATE;
}

/// A place on the lot: a finite number no drive could leave.
double coordinate(const amf::Value& value, std::string_view what) {
    const double number = finite(value, what);
    require(withinEveryLot(number), fmt::format("{} leaves every lot", what));
    return number;
}

/// A place on the lot, or not-a-number where the record has none.
double coordinateOrNaN(const amf::Value& value, std::string_view what) {
    const double number = numberOrNaN(value);
    require(std::isnan(number) || withinEveryLot(number), fmt::format("{} leaves every lot", what));
    return number;
}

// The span owns nothing, so the stored value has to outlive it.
std::span<const amf::Value> list(const amf::Value& stored, std::string_view member) {
    require(stored[member].isArray(), fmt::format("{} is no list", member));
    return stored[member].asArray();
}

// Angles only have to be finite; unlike points they have no largest value. One bad entry refuses
// the whole record.
std::vector<double> angles(const amf::Value& stored, std::string_view member) {
    std::vector<double> angles;
    for (const amf::Value& angle : list(stored, member))
        angles.push_back(finite(angle, member));
    return angles;
}

std::vector<scene::Point> points(const amf::Value& stored, std::string_view member) {
    std::vector<scene::Point> points;
    for (const amf::Value& point : list(stored, member)) {
        // Tested before the members x and y are read from it.
        require(point.isObject(), member);
        const scene::Point position{finite(point["x"], member), finite(point["y"], member)};
        require(withinEveryLot(position.x) && withinEveryLot(position.y), fmt::format("{} leave every lot", member));
        points.push_back(position);
    }
    return points;
}

/// Trailer lists were never filled, so a record without them is as good.
template <class T>
std::vector<T> optionalList(const amf::Value& stored, std::string_view member,
                            std::vector<T> (*read)(const amf::Value&, std::string_view)) {
    // Only an absent list is excused. One that is there gets the full check, and a bad entry in it
    // still refuses the record.
    return stored[member].isNothing() ? std::vector<T>{} : read(stored, member);
}

MotionLimits motionLimits(const amf::Value& stored) {
    const std::optional<MotionLimits> limits = MotionLimits::fromStored(stored);
    require(limits.has_value(), "there are no vehicle properties");
    // Both tests are needed, because infinity is also greater than 0. Zero is refused along with
    // negative numbers.
    for (const double number :
         {limits->steeringIncrement, limits->acceleration, limits->maxSpeed, limits->maxSteeringAngle})
        require(std::isfinite(number) && number > 0, "a vehicle property is not a finite positive number");
    return *limits;
}

LotSettingsData lot(const amf::Value& stored) {
    const std::optional<LotSettingsData> lot = LotSettingsData::fromStored(stored);
    require(lot.has_value(), "there are no lot settings");
    // The limits for both distances belong to the scenario, so it is looked up, and tested for
    // null, before they are checked.
    const ScenarioPtr scenario = Scenarios::getScenario(lot->scenarioName);
    require(scenario != nullptr, fmt::format("the lot \"{}\" is unknown", lot->scenarioName));
    // Both ends count as inside: with limits of 10 and 20, the values 10 and 20 pass and 20.5 does
    // not. Not-a-number fails the comparisons and is refused.
    const auto within = [](double value, double min, double max) { return value >= min && value <= max; };
    require(within(lot->farWallDistance, scenario->minVerticalSpacing(), scenario->maxVerticalSpacing()),
            "the maneuvering space does not fit the lot");
    require(within(lot->parkingSpaceWidth, scenario->minHorizontalSpacing(), scenario->maxHorizontalSpacing()),
            "the space width does not fit the lot");
    return *lot;
}

SerializableRecording read(const amf::Value& stored) {
    // Either alias is accepted, and the record then goes through the same checks.
    require(stored.alias() == SerializableRecording::ALIAS || stored.alias() == SerializableRecording::OLDER_ALIAS,
            "it is no recording");
    SerializableRecording record;
    record.name = stored["name"].stringOr("");
    record.coordinates = points(stored, "coordinates");
    record.rotations = angles(stored, "rotations");
    record.tireRotations = angles(stored, "tireRotations");
    // A frame is one index into all three lists, so 100 coordinates need 100 rotations and 100
    // tire rotations. Three empty lists also pass.
    require(record.rotations.size() == record.coordinates.size() &&
                record.tireRotations.size() == record.coordinates.size(),
            "the frame lists differ in length");
    // The trailer lists are left out of that comparison and may be empty beside filled frame
    // lists.
    record.trailerCoordinates = optionalList(stored, "trailerCoordinates", points);
    record.trailerRotations = optionalList(stored, "trailerRotations", angles);
    // These three numbers cannot refuse a record; whatever is not finite becomes not-a-number.
    record.graphicsScale = numberOrNaN(stored["graphicsScale"]);
    record.stageWidth = numberOrNaN(stored["stageWidth"]);
    record.stageHeight = numberOrNaN(stored["stageHeight"]);
    // The only one of the four places that must be present. The next three may be not-a-number,
    // but a finite value is held to the same limit.
    record.tractorX = coordinate(stored["tractorX"], "tractorX");
    record.tractorY = coordinateOrNaN(stored["tractorY"], "tractorY");
    record.rightWallX = coordinateOrNaN(stored["rightWallX"], "rightWallX");
    record.leftmostSpaceX = coordinateOrNaN(stored["leftmostSpaceX"], "leftmostSpaceX");
    record.vehicleProperties = motionLimits(stored["vehicleProperties"]);
    const auto tractor = TractorProperties::fromStored(stored["tractorProperties"]);
    const auto trailer = TrailerProperties::fromStored(stored["trailerProperties"]);
    // Has to come before the two are dereferenced below.
    require(tractor && trailer, "the tractor or the trailer is missing or unusable");
    record.tractorProperties = *tractor;
    record.trailerProperties = *trailer;
    record.lotSettings = lot(stored["lotSettings"]);
    // Only carried along: reading does not choose or refuse anything by the version.
    record.serializationVersion = numberOrNaN(stored["serializationVersion"]);
    return record;
}

} // namespace

// Takes over the frames and limits of a drive and stamps the current version. The name, the stage
// sizes, the places and the tractor, trailer and lot data keep their values, so they have to be
// set separately. The lengths are not compared here, but a record whose frame lists differ is
// refused when it is read back.
void SerializableRecording::init(std::vector<scene::Point> positions, std::vector<double> bodyRotations,
                                 std::vector<double> steerRotations, const MotionLimits& limits) {
    coordinates = std::move(positions);
    rotations = std::move(bodyRotations);
    tireRotations = std::move(steerRotations);
    // Cleared so that a record used again does not keep trailer frames of an earlier drive.
    trailerCoordinates.clear();
    trailerRotations.clear();
    vehicleProperties = limits;
    serializationVersion = CURRENT_SERIALIZATION_VERSION;
}

amf::Value SerializableRecording::toStored() const {
    // An empty name is written as null. The member frameTimes is written as null too, and read()
    // does not look at it.
    return amf::Value::object(ALIAS, {{"name", name.empty() ? amf::Value(nullptr) : amf::Value(name)},
                                      {"coordinates", pointList(coordinates)},
                                      {"rotations", amf::Value::arrayOf(rotations)},
                                      {"tireRotations", amf::Value::arrayOf(tireRotations)},
                                      {"frameTimes", nullptr},
                                      {"trailerCoordinates", pointList(trailerCoordinates)},
                                      {"trailerRotations", amf::Value::arrayOf(trailerRotations)},
                                      {"graphicsScale", graphicsScale},
                                      {"stageWidth", stageWidth},
                                      {"stageHeight", stageHeight},
                                      {"tractorX", tractorX},
                                      {"tractorY", tractorY},
                                      {"rightWallX", rightWallX},
                                      {"leftmostSpaceX", leftmostSpaceX},
                                      {"vehicleProperties", vehicleProperties.toStored()},
                                      {"tractorProperties", tractorProperties.toStored()},
                                      {"trailerProperties", trailerProperties.toStored()},
                                      {"lotSettings", lotSettings.toStored()},
                                      {"serializationVersion", serializationVersion}});
}

std::optional<SerializableRecording> SerializableRecording::fromStored(const amf::Value& stored) {
    // Only RecordError is caught here; any other exception goes on to the caller.
    try {
        return read(stored);
    } catch (const RecordError& error) {
        platform::trace(fmt::format("[SerializableRecording] refused: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace haulcraft::parking
