/*
 * Places a bubble next to an origin object and keeps it there frame by frame. show() hands the
 * callout to the pop-up manager and runs followOrigin(), which runs again on each ENTER_FRAME
 * event: it tries the four sides through besideOrigin(), takes the one that the stage edges
 * disturb least, and has pointArrow() aim the arrow. The callout closes itself when the origin has
 * left the stage, on a touch that begins elsewhere, or on Esc or Back while it is the topmost
 * pop-up.
 */
#include "toolkit/Callout.hpp"

#include "scene/Engine.hpp"
#include "toolkit/LayoutItem.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {
namespace {

using Side = Callout::Side;

/// In the order of preference: below the origin, above it, right of it, left of it.
constexpr std::array SIDES{Side::Top, Side::Bottom, Side::Left, Side::Right};

bool isHorizontalEdge(Side side) {
    return side == Side::Top || side == Side::Bottom;
}

scene::Rect stageRoom() {
    const double padding = Toolkit::instance().defaults().calloutStagePadding;
    return scene::mainStage().area().inflated(-padding, -padding);
}

// A box too long for the range starts at `from` and runs over the far end. Between 0 and 100, a
// length of 30 at 90 moves back to 70, and a length of 120 starts at 0.
double keepWithin(double start, double length, double from, double to) {
    return std::max(from, std::min(start, to - length));
}

scene::Point keptOnStage(const scene::Rect& box) {
    const scene::Rect room = stageRoom();
    return {keepWithin(box.x, box.width, room.x, room.right()), keepWithin(box.y, box.height, room.y, room.bottom())};
}

} // namespace

Callout::Callout(DisplayObjectPtr content, scene::DisplayObject& origin)
    : content_(std::move(content)), origin_(&origin) {
    addChild(content_);
    // The limits come from the stage size at this moment; followOrigin() does not renew them.
    setMaxWidth(stageRoom().width);
    setMaxHeight(stageRoom().height);
    addEventListener(scene::EnterFrameEvent::ENTER_FRAME, this, &Callout::followOrigin);
    scene::mainStage().addEventListener(scene::TouchEvent::TOUCH, this, &Callout::onStageTouch);
    // Ahead of the stage, whose listeners would take Esc as meant for the screen underneath.
    scene::nativeStage().addEventListener(scene::KeyboardEvent::KEY_DOWN, this, &Callout::onKey);
}

std::shared_ptr<Callout> Callout::show(DisplayObjectPtr content, scene::DisplayObject& origin, bool isModal,
                                       const OverlayFactory& overlayFactory) {
    auto callout = scene::make<Callout>(std::move(content), origin);
    PopUpManager::instance().addPopUp(
        callout, {isModal, false, overlayFactory ? overlayFactory : &PopUpManager::makeClearOverlay});
    // Placed now, without waiting for the next frame event.
    callout->followOrigin();
    return callout;
}

void Callout::close() {
    PopUpManager::instance().close(*this);
}

scene::Size Callout::measureContent(double maxWidth) {
    return LayoutItem(*content_).preferredSize(maxWidth);
}

void Callout::layOut(const scene::Rect& inner) {
    LayoutItem(*content_).place(inner);
}

void Callout::followOrigin() {
    if (!origin_ || !origin_->stage())
        return close();
    // Brings width() and height() up to date, since the boxes below are computed from them.
    validate();
    const scene::Rect origin = origin_->getBounds(scene::mainStage());
    // Sliding along the origin is free; being pushed towards it, to stay on the stage, is not.
    const auto push = [&](Side side) {
        const scene::Rect box = besideOrigin(side, origin);
        const scene::Point shift = keptOnStage(box) - box.topLeft();
        return std::abs(isHorizontalEdge(side) ? shift.y : shift.x);
    };
    // The first of equal pushes wins, so the order of SIDES decides ties. If the bubble below
    // would have to move by 40 and the one above by 0, Side::Bottom is taken.
    const Side side = std::ranges::min(SIDES, {}, push);
    setPosition(keptOnStage(besideOrigin(side, origin)));
    pointArrow(side, origin.center() - position());
}

scene::Rect Callout::besideOrigin(Side side, const scene::Rect& origin) const {
    const DisplayObjectPtr& arrow = arrows_[int(side)].value;
    // Without an arrow the gap counts for nothing, and the bubble sits right against the origin.
    const double reach = arrow ? (isHorizontalEdge(side) ? arrow->height() : arrow->width()) + arrowGap_.value : 0;
    scene::Rect box{origin.center().x - width() / 2, origin.center().y - height() / 2, width(), height()};
    if (isHorizontalEdge(side))
        box.y = side == Side::Top ? origin.bottom() + reach : origin.y - reach - height();
    else
        box.x = side == Side::Left ? origin.right() + reach : origin.x - reach - width();
    return box;
}

void Callout::pointArrow(Side side, scene::Point target) {
    for (const Side other : SIDES) {
        if (const DisplayObjectPtr& arrow = arrows_[int(other)].value)
            arrow->setVisible(other == side);
    }
    const DisplayObjectPtr& arrow = arrows_[int(side)].value;
    if (!arrow)
        return;
    // The arrow slides along its edge only as far as the padding, so near the stage border it may
    // stop short of the origin's centre.
    const scene::Rect inner = padding().inside(area());
    const scene::Size size = arrow->bounds().size();
    const double gap = arrowGap_.value;
    if (isHorizontalEdge(side))
        arrow->setPosition(keepWithin(target.x - size.width / 2, size.width, inner.x, inner.right()),
                           side == Side::Top ? -gap - size.height : height() + gap);
    else
        arrow->setPosition(side == Side::Left ? -gap - size.width : width() + gap,
                           keepWithin(target.y - size.height / 2, size.height, inner.y, inner.bottom()));
}

void Callout::onStageTouch(const scene::TouchEvent& event) {
    if (event.touch.phase == scene::TouchPhase::Began && !event.getTouch(*this))
        close();
}

void Callout::onKey(scene::KeyboardEvent& event) {
    // With several pop-ups open only the topmost answers; a callout beneath it lets the key pass.
    if (!event.isEscapeOrBack() || PopUpManager::instance().topPopUp() != this)
        return;
    event.swallow();
    close();
}

} // namespace toolkit
