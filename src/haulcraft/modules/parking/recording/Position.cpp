/*
 * Writes a pose under the current alias only but reads it under either one, so an older value that
 * is stored again changes its alias.
 */
#include "haulcraft/modules/parking/recording/Position.hpp"

#include "amf/Value.hpp"

namespace haulcraft::parking {

amf::Value Position::toStored() const {
    return amf::Value::object(ALIAS, {{"x", x}, {"y", y}, {"rotation", rotation}});
}

std::optional<Position> Position::fromStored(const amf::Value& stored) {
    if (stored.alias() != ALIAS && stored.alias() != OLDER_ALIAS)
        return {};
    return Position{stored["x"].numberOr(0), stored["y"].numberOr(0), stored["rotation"].numberOr(0)};
}

} // namespace haulcraft::parking
