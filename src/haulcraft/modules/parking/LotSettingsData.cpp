/*
 * Converts a replay's lot to and from a stored value that carries a class alias, with both
 * directions using the same four property names.
 */
#include "haulcraft/modules/parking/LotSettingsData.hpp"

#include "amf/Value.hpp"
#include "platform/Numbers.hpp"

namespace haulcraft::parking {

amf::Value LotSettingsData::toStored() const {
    // An absent list is stored as null, which is not an array, so reading it back leaves the list
    // absent and not empty.
    const amf::Value presence = selectedObstacleTrailers ? amf::Value::arrayOf(*selectedObstacleTrailers) : nullptr;
    return amf::Value::object(ALIAS, {{"scenarioName", scenarioName},
                                      {"farWallDistance", farWallDistance},
                                      {"parkingSpaceWidth", parkingSpaceWidth},
                                      {"selectedObstacleTrailers", presence}});
}

std::optional<LotSettingsData> LotSettingsData::fromStored(const amf::Value& stored) {
    if (stored.alias() != ALIAS && stored.alias() != OLDER_ALIAS)
        return {};
    LotSettingsData lot{stored["scenarioName"].stringOr(""), platform::toInt(stored["farWallDistance"].numberOr(0)),
                        stored["parkingSpaceWidth"].numberOr(0)};
    if (const amf::Value& presence = stored["selectedObstacleTrailers"]; presence.isArray()) {
        // An empty stored array thus gives a present list without entries, and an element that is
        // not a boolean counts as false.
        lot.selectedObstacleTrailers.emplace();
        for (const amf::Value& present : presence.asArray())
            lot.selectedObstacleTrailers->push_back(present.boolOr(false));
    }
    return lot;
}

} // namespace haulcraft::parking
