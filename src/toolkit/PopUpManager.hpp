#pragma once

#include "toolkit/Control.hpp"
#include "toolkit/Factory.hpp"

namespace toolkit {

using OverlayFactory = Factory<scene::DisplayObject>;

struct PopUpOptions {
    /// A modal pop-up lies on an overlay that takes every touch, and keeps the keyboard focus to itself.
    bool isModal = true;
    bool isCentered = true;
    /// In place of the theme's overlay.
    OverlayFactory overlayFactory;
};

/// Shows objects on top of the stage. A pop-up ends, and its overlay with it, however it leaves the stage.
class PopUpManager final : public scene::Receiver {
public:
    static PopUpManager& instance();
    /// An overlay that takes the touches and shows nothing.
    static DisplayObjectPtr makeClearOverlay();

    void addPopUp(const DisplayObjectPtr& popUp, const PopUpOptions& options = {});
    /// Takes a pop-up off the stage, makes it send "close" and disposes it. It does nothing to any other object.
    void close(scene::DisplayObject& popUp);
    bool isPopUp(const scene::DisplayObject& object) const;
    int popUpCount() const { return static_cast<int>(entries_.size()); }
    /// Null while no pop-up is open.
    scene::DisplayObject* topPopUp() const { return entries_.empty() ? nullptr : entries_.back().popUp; }
    /// Null while no modal pop-up is open.
    scene::DisplayObject* topModalPopUp() const;

    /// Fits the overlays and the centred pop-ups to the stage.
    void refresh();

private:
    struct Entry {
        scene::DisplayObject* popUp;
        DisplayObjectPtr overlay;
        bool isCentered;
        scene::WeakRef<Control> previousFocus;
    };

    void onRemoved(const scene::Event& event);

    std::vector<Entry> entries_;
};

} // namespace toolkit
