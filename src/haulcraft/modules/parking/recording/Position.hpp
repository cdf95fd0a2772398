#pragma once

#include <optional>

namespace amf {
class Value;
}

namespace haulcraft::parking {

/// A place and a rotation, as older stored data may hold them. Nothing writes one into a new recording; it is kept so
/// that such data still reads.
struct Position {
    static constexpr const char* ALIAS = "com.haulcraft.modules.parking.recording.Position";
    static constexpr const char* OLDER_ALIAS = "com.wayfarer.recording.Position";

    double x = 0;
    double y = 0;
    /// Radians, clockwise.
    double rotation = 0;

    amf::Value toStored() const;
    /// Nothing for a value of another class. A member that is not a number reads as 0.
    static std::optional<Position> fromStored(const amf::Value& stored);

    bool operator==(const Position&) const = default;
};

} // namespace haulcraft::parking
