#pragma once

#include "haulcraft/shared/controls/AlertWithKeyMappings.hpp"

namespace haulcraft {

/// A key-mapped alert that the Back key always cancels, whatever its mappings say.
class BackButtonAlert : public AlertWithKeyMappings {
public:
    static std::shared_ptr<BackButtonAlert> show(const toolkit::AlertOptions& options, KeyMappings keyMappings = {});

protected:
    bool onKeyDown(scene::KeyboardEvent& event) override;
};

} // namespace haulcraft
