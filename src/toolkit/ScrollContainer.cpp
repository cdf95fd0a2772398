/*
 * Shows part of a layout group by moving it under a clip rectangle. Touch, wheel, keys and scroll
 * bars only steer a ScrollMotion, which owns the position; showPosition then carries that to the
 * content and the bars. layOut sets the view and the scroll range, so scrollTo and scrollToShow
 * validate before they use them. startMoving puts the container on the animation clock, and
 * advanceTime keeps it there until the motion has ended and the bars have faded.
 */
#include "toolkit/ScrollContainer.hpp"

#include "platform/Window.hpp"
#include "scene/Engine.hpp"
#include "scene/TouchRouter.hpp"
#include "toolkit/LayoutItem.hpp"

namespace toolkit {
namespace {

using scene::Point;

/// Stage units for a notch of the wheel or an arrow key.
constexpr double SCROLL_STEP = 60;
constexpr double BAR_LINGER_SECONDS = 0.6;
constexpr double BAR_FADE_SECONDS = 0.25;

// A dpi of 320 over a factor of 2 gives 160 units per inch, so a drag distance of 0.06 inches is
// 9.6 units.
double unitsPerInch() {
    const scene::Engine& engine = scene::Engine::instance();
    return engine.window().screen().dpi / engine.stageToWindow().a;
}

} // namespace

ScrollContainer::ScrollContainer() : content_(addNew<LayoutGroup>()) {
    addEventListener(scene::TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    addEventListener(scene::WheelEvent::WHEEL, this, &ScrollContainer::onWheel);
}

void ScrollContainer::setScrollBarFactory(const Factory<SimpleScrollBar>& factory) {
    for (const auto& bar : std::exchange(bars_, {}))
        bar->dispose();
    for (const Direction direction : {Direction::Horizontal, Direction::Vertical}) {
        const auto bar = bars_.emplace_back(makePart(factory));
        bar->setDirection(direction);
        bar->addEventListener(scene::Event::CHANGE, this, &ScrollContainer::onBarChanged);
        addChild(bar);
    }
}

void ScrollContainer::scrollTo(Point position, double seconds) {
    validate();
    motion_.glideTo(position, seconds);
    // A glide that leads nowhere is ended here, as nothing might advance it to its end without the
    // clock.
    if (motion_.destination() != motion_.position())
        startMoving();
    else
        motion_.jumpTo(position);
    showPosition();
}

void ScrollContainer::scrollToShow(const scene::DisplayObject& child, double seconds) {
    validate();
    const scene::Rect box = child.getBounds(*content_);
    const Point from = motion_.destination();
    // Moves no further than needed: with a view 100 high at position 0, a child from 150 to 180
    // gives 80, which puts its bottom at the view's. A child larger than the view is aligned at
    // its start, as the min is applied last.
    scrollTo({std::min(std::max(from.x, box.right() - view_.width), box.x),
              std::min(std::max(from.y, box.bottom() - view_.height), box.y)},
             seconds);
}

bool ScrollContainer::handleKey(const scene::KeyboardEvent& event) {
    const bool scrolls =
        (event.keyCode == scene::Key::Up || event.keyCode == scene::Key::Down) && motion_.maximum().y > 0;
    // Counted from the destination, so that two quick presses add up to 120 units even while the
    // first glide still runs.
    if (scrolls)
        scrollTo(motion_.destination() + Point{0, event.keyCode == scene::Key::Up ? -SCROLL_STEP : SCROLL_STEP});
    return scrolls;
}

scene::Size ScrollContainer::measureContent(double maxWidth) {
    const scene::Size size =
        LayoutItem(*content_).preferredSize(scrollsHorizontally_.value ? platform::INFINITE : maxWidth);
    return {std::min(size.width, maxWidth), size.height};
}

void ScrollContainer::layOut(const scene::Rect& inner) {
    // Less than this is rounding, not content out of view.
    constexpr double SLACK = 0.01;
    // In a view of 300, content that needs 300.005 gets 300 and no scroll range; content that
    // needs 450 leaves a range of 150.
    const auto extent = [](bool scrolls, double needed, double view) {
        return scrolls && needed > view + SLACK ? needed : view;
    };
    view_ = inner;
    const double width = extent(scrollsHorizontally_.value, content_->preferredWidth(), inner.width);
    const double height = extent(scrollsVertically_.value, content_->preferredHeight(width), inner.height);
    content_->fitTo({width, height});
    motion_.setMaximum({width - inner.width, height - inner.height});
    showPosition();
}

void ScrollContainer::showPosition() {
    const Point position = motion_.position();
    content_->setPosition(view_.topLeft() - position);
    // The clip is in the content's own coordinates: at position 40 the content is shifted by -40
    // and the clip starts at 40, so the clip stays over the view.
    content_->setClipRect(scene::Rect{position.x, position.y, view_.width, view_.height});
    // placeBar sets the bars' values; without this flag onBarChanged would take that for a scroll
    // by the user, and its jumpTo would cancel the running motion.
    placingBars_ = true;
    for (const auto& bar : bars_)
        placeBar(*bar);
    placingBars_ = false;
}

void ScrollContainer::placeBar(SimpleScrollBar& bar) {
    const bool vertical = bar.direction() == Direction::Vertical;
    const double range = vertical ? motion_.maximum().y : motion_.maximum().x;
    // Fades over the last 0.25 of the 0.6 seconds: with 0.125 left the alpha is 0.5.
    bar.setAlpha(barsAlwaysShown_.value ? 1 : barSecondsLeft_ / BAR_FADE_SECONDS);
    bar.setVisible(range > 0 && bar.alpha() > 0);
    if (!bar.visible())
        return;
    bar.setRange(0, range);
    bar.setPage(vertical ? view_.height : view_.width);
    bar.setValue(vertical ? motion_.position().y : motion_.position().x);

    const LayoutItem item(bar);
    const scene::Size size = item.preferredSize();
    item.place(vertical ? scene::Rect{view_.right() - size.width, view_.y, size.width, view_.height}
                        : scene::Rect{view_.x, view_.bottom() - size.height, view_.width, size.height});
}

void ScrollContainer::startMoving() {
    barSecondsLeft_ = BAR_LINGER_SECONDS;
    scene::animationClock().add(*this);
}

void ScrollContainer::advanceTime(double seconds) {
    motion_.advance(seconds);
    // Renewed while the motion lasts, so the countdown starts when it ends; the max makes it reach
    // exactly 0, which the next test relies on.
    barSecondsLeft_ = motion_.isMoving() ? BAR_LINGER_SECONDS : std::max(0.0, barSecondsLeft_ - seconds);
    if (barSecondsLeft_ == 0)
        scene::animationClock().remove(*this);
    showPosition();
}

void ScrollContainer::onTouch(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    if (!touchId_ && touch.phase == scene::TouchPhase::Began) {
        beginTouch(touch);
    } else if (touchId_ == touch.id && touch.phase == scene::TouchPhase::Moved) {
        moveTouch(touch);
    } else if (touchId_ == touch.id) {
        touchId_.reset();
        motion_.release();
    }
}

void ScrollContainer::beginTouch(const scene::Touch& touch) {
    if (!isEnabled() || std::ranges::any_of(bars_, [&](const auto& bar) { return touch.isTouching(*bar); }))
        return;
    touchId_ = touch.id;
    touchStart_ = touch.position;
    // A touch that catches coasting content is meant to stop it, not to press what lies under it.
    if (motion_.isCoasting()) {
        // An empty drag stops the coasting, because the start of a drag clears the velocity.
        motion_.dragBy({});
        scene::Engine::instance().touches().takeOver(touch.id, *this);
    }
}

void ScrollContainer::moveTouch(const scene::Touch& touch) {
    if (!motion_.isDragging()) {
        const Point travelled = touch.position - touchStart_;
        // Only travel along an axis with a scroll range counts, so a sideways swipe over a
        // vertical list stays with what it began on.
        const Point scrollable{motion_.maximum().x > 0 ? travelled.x : 0, motion_.maximum().y > 0 ? travelled.y : 0};
        if (scrollable.length() <= minimumDragInches_.value * unitsPerInch())
            return;
        scene::Engine::instance().touches().takeOver(touch.id, *this);
    }
    motion_.dragBy(touch.movement(*this));
    startMoving();
    showPosition();
}

void ScrollContainer::onWheel(scene::WheelEvent& event) {
    // With nothing to scroll the event goes on, so that an outer container may use it.
    if (!isEnabled() || motion_.maximum() == Point{})
        return;
    event.stopPropagation();
    const double distance = -event.notches * SCROLL_STEP;
    scrollTo(motion_.destination() + (motion_.maximum().y > 0 ? Point{0, distance} : Point{distance, 0}));
}

void ScrollContainer::onBarChanged(const scene::Event& event) {
    if (placingBars_)
        return;
    const auto& bar = static_cast<const SimpleScrollBar&>(*event.currentTarget);
    const Point position = motion_.position();
    motion_.jumpTo(bar.direction() == Direction::Vertical ? Point{position.x, bar.value()}
                                                          : Point{bar.value(), position.y});
    startMoving();
    showPosition();
}

} // namespace toolkit
