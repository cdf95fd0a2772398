#pragma once

#include "scene/TouchEvent.hpp"
#include "toolkit/PopUpManager.hpp"

#include <array>

namespace toolkit {

/// A bubble that points at an object and follows it, staying inside the stage. A touch outside it closes it, and so
/// do Esc and Back.
class Callout final : public Control {
public:
    /// The edge of the bubble that carries the arrow.
    enum class Side { Top, Bottom, Left, Right };

    Callout(DisplayObjectPtr content, scene::DisplayObject& origin);

    /// The overlay of a modal callout is clear unless a factory is given.
    static std::shared_ptr<Callout> show(DisplayObjectPtr content, scene::DisplayObject& origin, bool isModal = true,
                                         const OverlayFactory& overlayFactory = {});

    /// Leaves the stage, sends "close" and is disposed.
    void close();

    void setArrow(Side side, const DisplayObjectPtr& arrow) { setStyledChild(arrows_[int(side)], arrow); }
    /// Between the bubble and its arrow; they overlap where it is negative.
    void setArrowGap(double gap) { setStyle(arrowGap_, gap); }

    std::type_index styleClass() const override { return typeid(Callout); }

private:
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

    void followOrigin();
    scene::Rect besideOrigin(Side side, const scene::Rect& origin) const;
    void pointArrow(Side side, scene::Point target);
    void onStageTouch(const scene::TouchEvent& event);
    void onKey(scene::KeyboardEvent& event);

    DisplayObjectPtr content_;
    scene::WeakRef<scene::DisplayObject> origin_;
    std::array<Styled<DisplayObjectPtr>, 4> arrows_;
    Styled<double> arrowGap_;
};

} // namespace toolkit
