#pragma once

#include "quillon/files/XMLLoader.hpp"

namespace haulcraft::parking {

/// Reads the lots into `Scenarios`. A file without a lot, or with one that cannot be used, gives "ioError".
class ScenarioLoader final : public quillon::XMLLoader {
public:
    ScenarioLoader() : XMLLoader("ParkingScenarios.xml") {}

private:
    void parseXML() override;
};

} // namespace haulcraft::parking
