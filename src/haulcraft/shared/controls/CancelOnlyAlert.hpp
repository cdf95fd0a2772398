#pragma once

#include "haulcraft/shared/controls/AlertWithKeyMappings.hpp"

namespace haulcraft {

/// A question that only a touch answers. Esc and Back close it, as a No would, and no other key acts while it is open:
/// it keeps every key from the handlers beneath it.
class CancelOnlyAlert final : public AlertWithKeyMappings {
public:
    static std::shared_ptr<CancelOnlyAlert> show(const toolkit::AlertOptions& options) {
        return Alert::show<CancelOnlyAlert>(options);
    }

private:
    bool onKeyDown(scene::KeyboardEvent& event) override {
        if (event.isEscapeOrBack()) {
            event.swallow();
            onPressCancel();
        }
        return true;
    }
};

} // namespace haulcraft
