#pragma once

namespace quillon {

/// The controls that stay on top of a set of screens.
class IMenuOverlay {
public:
    virtual ~IMenuOverlay() = default;

    virtual void showBackButton() = 0;
    virtual void hideBackButton() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

} // namespace quillon
