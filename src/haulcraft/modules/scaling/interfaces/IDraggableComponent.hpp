#pragma once

namespace haulcraft::scaling {

/// A part of the rig that slides from notch to notch. The rig faces left, so left is forward.
class IDraggableComponent {
public:
    virtual ~IDraggableComponent() = default;

    /// Goes back to the starting notch.
    virtual void reset() = 0;
    /// Puts the part's pictures and its drag handle where its notch is.
    virtual void alignParts() = 0;
    virtual void shiftLeft() = 0;
    virtual void shiftRight() = 0;
    virtual int startingIndex() const = 0;
};

} // namespace haulcraft::scaling
