#pragma once

#include "scene/Receiver.hpp"

namespace haulcraft {

class BaseRoadmereTheme;

/// A module's additions to the theme. They hold from when the extension is made until it is disposed.
class ModuleThemeExtension : public scene::Receiver {
public:
    explicit ModuleThemeExtension(BaseRoadmereTheme& theme) : baseTheme_(theme) {}

protected:
    virtual void activate() {}
    /// Takes back everything that `activate` put into the theme.
    virtual void deactivate() {}

    BaseRoadmereTheme& baseTheme() const { return baseTheme_; }

private:
    void onConstructed() final { activate(); }
    void onDispose() final { deactivate(); }

    BaseRoadmereTheme& baseTheme_;
};

} // namespace haulcraft
