#pragma once

#include "quillon/interfaces/IDestroyable.hpp"
#include "quillon/interfaces/IEventToggle.hpp"

namespace quillon {

/// A screen that can be shown and hidden, and knows the screen to return to.
class IMenu : public virtual IEventToggle, public virtual IDestroyable {
public:
    virtual void show() = 0;
    virtual void hide() = 0;

    virtual IMenu* previousMenu() const = 0;
    virtual void setPreviousMenu(IMenu* menu) = 0;

    /// Whether the overlay of a `MenuController` shows while this screen is current.
    virtual bool showOverlay() const = 0;
};

} // namespace quillon
