#pragma once

#include "quillon/files/XMLLoader.hpp"

namespace haulcraft::parking {

/// Reads the lots into `Scenarios`. A file without a lot, or with one that cannot be used, gives "ioError".
class ScenarioLoader final : public quillon::XMLLoader {
public:
    static constexpr const char* FILE_NAME = "ParkingScenarios.xml";

    ScenarioLoader() : XMLLoader(FILE_NAME) {}

    /// Adds the lots under a file's root element to `Scenarios`. Throws `DataError` at the first that cannot be used.
    static void addScenarios(pugi::xml_node root);

private:
    void parseXML() override;
};

} // namespace haulcraft::parking
