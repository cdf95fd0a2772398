#pragma once

#include "haulcraft/modules/parking/scenarios/ScenarioLoader.hpp"

#include <cstdlib>

namespace fuzz {

/// Makes the lots of the data file known, as the parking module does when it opens: a drive names its lot.
inline void knowTheLots() {
    static const bool known = [] {
        pugi::xml_document document;
        if (!document.load_file(HAULCRAFT_DATA_DIR "/ParkingScenarios.xml"))
            std::abort();
        haulcraft::parking::ScenarioLoader::addScenarios(document.document_element());
        return true;
    }();
    (void)known;
}

} // namespace fuzz
