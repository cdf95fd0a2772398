#pragma once

#include "haulcraft/modules/scaling/interfaces/IDraggableComponent.hpp"
#include "haulcraft/modules/scaling/ui/NotchGuide.hpp"
#include "quillon/display/DraggableSprite.hpp"

namespace haulcraft::scaling {

/// The base of the parts that stand only at fixed notches. It keeps the notch, lets a drag handle change it, shows it
/// on a guide and reports it with "positionChanged".
class DraggableComponentBase : public scene::EventDispatcher, public IDraggableComponent, public quillon::IEventToggle {
public:
    struct Notches {
        int count;
        double spacingInFeet;
        int startingIndex = count / 2;
    };

    int index() const { return index_; }
    /// Reports even when the part stands there already. Throws `RangeError` for a notch that there is not.
    void setIndex(int index);

    int startingIndex() const final { return notches_.startingIndex; }
    double notchSpacingInFeet() const { return notches_.spacingInFeet; }

    void reset() final { setIndex(startingIndex()); }
    void shiftLeft() final { shiftBy(-1); }
    void shiftRight() final { shiftBy(1); }

    void enableEvents() final { handle_.enableEvents(); }
    void disableEvents() final { handle_.disableEvents(); }

protected:
    /// The handle and the guide have to outlast the component.
    DraggableComponentBase(quillon::DraggableSprite& handle, const Notches& notches, NotchGuide& guide);

    int lastIndex() const { return notches_.count - 1; }

    /// Moves the part's pictures to the current notch.
    virtual void alignPictures() = 0;

    /// How far the handle travels from one notch to the next.
    int notchSpacingInPixels() const { return notchSpacingInPixels_; }
    /// `dragScale` is how many times as far as the part the handle travels.
    void updateSpacing(double pixelsPerFoot, int dragScale);
    /// Bounds the handle by where it stands at the last notch, and puts it on the current one.
    void placeHandle(scene::Point atLastNotch);

private:
    bool hasNotch(int index) const { return index >= 0 && index < notches_.count; }
    void shiftBy(int notches);
    void onDrag();
    void report();

    quillon::DraggableSprite& handle_;
    NotchGuide& guide_;
    Notches notches_;
    int index_;
    int notchSpacingInPixels_ = 0;
};

} // namespace haulcraft::scaling
