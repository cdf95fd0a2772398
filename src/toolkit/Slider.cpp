/*
 * Turns touches and keys into values, and the value into places for a thumb and one or two tracks.
 * Positions are distances from the minimum's end, which is the bottom of a vertical slider.
 * layOut() goes from fraction to distance and valueAtDistance() back, so both must use the same
 * thumb length, overhang and travel. The parts do not exist before the first commit.
 */
#include "toolkit/Slider.hpp"

#include "toolkit/LayoutItem.hpp"

namespace toolkit {

using scene::TouchPhase;

Slider::Slider(Direction direction) : direction_(direction) {
    setFocusEnabled(true);
}

// Validates first because that is what creates the thumb.
Button& Slider::thumb() {
    validate();
    return *thumb_;
}

bool Slider::handleKey(const scene::KeyboardEvent& event) {
    constexpr double KEY_STEP = 0.05;
    const bool more = event.keyCode == (isVertical() ? scene::Key::Up : scene::Key::Right);
    const bool less = event.keyCode == (isVertical() ? scene::Key::Down : scene::Key::Left);
    // One key press moves by a twentieth of the range. The key counts as handled even if the value
    // stays as it was.
    if (more || less)
        setValue(valueAtFraction(fraction() + (more ? KEY_STEP : -KEY_STEP)));
    return more || less;
}

void Slider::createParts() {
    tracks_.push_back(addNew<Button>("", minimumTrackStyleName_.value));
    // Without a split, front() and back() of the tracks are the same button, which trackBounds()
    // relies on.
    if (splitTrack_.value)
        tracks_.push_back(addNew<Button>("", maximumTrackStyleName_.value));
    for (const auto& track : tracks_) {
        track->setFocusEnabled(false);
        track->addEventListener(scene::TouchEvent::TOUCH, this, &Slider::onTrackTouch);
    }

    thumb_ = makePart(thumbFactory_.value);
    thumb_->setStyleName(thumbStyleName_.value);
    thumb_->setFocusEnabled(false);
    thumb_->setKeepsDownOffButton(true);
    thumb_->addEventListener(scene::TouchEvent::TOUCH, this, &Slider::onThumbTouch);
    addChild(thumb_);
}

void Slider::commitProperties() {
    if (!thumb_)
        createParts();
    for (const auto& track : tracks_) {
        track->setEnabled(isEnabled());
        track->setVisible(tracksVisible_);
    }
    thumb_->setEnabled(isEnabled());
    if (thumbLabel_)
        thumb_->setLabel(*thumbLabel_);
}

scene::Size Slider::measureContent(double) {
    const scene::Size knob = LayoutItem(*thumb_).preferredSize();
    const scene::Size track = LayoutItem(*tracks_.front()).preferredSize();
    return {std::max(knob.width, track.width), std::max(knob.height, track.height)};
}

void Slider::layOut(const scene::Rect&) {
    const double thumbStart = travel() * fraction() - thumbOverhang_.value;
    // With a length of 200, a thumb of 20, no overhang and a fraction of 0.5, the travel is 180,
    // the thumb starts at 90 and the tracks meet at 100. The clamp matters when the overhang
    // exceeds half the thumb, since its centre then leaves the track.
    const double split = tracks_.size() > 1 ? std::clamp(thumbStart + thumbLength() / 2, 0.0, length()) : length();
    placePart(*thumb_, thumbStart, thumbStart + thumbLength());
    placePart(*tracks_.front(), 0, split);
    if (tracks_.size() > 1)
        placePart(*tracks_.back(), split, length());
}

void Slider::placePart(Button& part, double from, double to) {
    const LayoutItem item(part);
    const scene::Size size = item.preferredSize();
    const scene::Point middle = area().center();
    const double extent = &part == thumb_.get() ? thumbLength() : to - from;
    // Vertical distances count upwards while y counts downwards, so the far end of the part gives
    // its top edge.
    item.place(isVertical() ? scene::Rect{middle.x - size.width / 2, length() - to, size.width, extent}
                            : scene::Rect{from, middle.y - size.height / 2, extent, size.height});
}

// A thin track answers over the slider's whole breadth.
scene::DisplayObject* Slider::hitTestContent(scene::Point point) {
    if (scene::DisplayObject* part = Sprite::hitTestContent(point))
        return part;
    // The thumb and the tracks have had their chance by now. The rest of the area answers as the
    // first track, whose listener then sets the value, but only if that track has a background.
    const bool hasTrack = tracksVisible_ && !tracks_.empty() && tracks_.front()->background();
    return hasTrack && area().contains(point) ? tracks_.front().get() : nullptr;
}

void Slider::onTrackTouch(const scene::TouchEvent& event) {
    if (isEnabled() && event.touch.phase == TouchPhase::Began)
        setValue(valueUnder(event.touch));
}

// Follows the one touch that took hold of the thumb and ignores others until it ends. The end is
// handled even if the slider has been disabled meanwhile, so that the interaction is still closed.
void Slider::onThumbTouch(const scene::TouchEvent& event) {
    const scene::Touch& touch = event.touch;
    const double distance = distanceTo(touch.location(*this));
    if (!thumbTouchId_ && touch.phase == TouchPhase::Began && isEnabled()) {
        thumbTouchId_ = touch.id;
        // Keeps the thumb from jumping: if it is seized 4 beyond its centre, the centre stays 4
        // behind the touch.
        grip_ = distance - distanceTo(thumb_->bounds().center());
        dispatchEvent(BEGIN_INTERACTION);
    } else if (thumbTouchId_ == touch.id && touch.phase == TouchPhase::Moved && isEnabled()) {
        setValue(valueAtDistance(distance - grip_));
    } else if (thumbTouchId_ == touch.id && touch.phase == TouchPhase::Ended) {
        thumbTouchId_.reset();
        dispatchEvent(END_INTERACTION);
    }
}

double Slider::valueUnder(const scene::Touch& touch) const {
    return valueAtDistance(distanceTo(touch.location(*this)));
}

double Slider::valueAtDistance(double distance) const {
    // Undoes the placing in layOut(): with the figures there, a distance of 100 gives (100 - 10) /
    // 180 = 0.5. Without travel there is nothing to divide by, and the value stays.
    return travel() > 0 ? valueAtFraction((distance - thumbLength() / 2 + thumbOverhang_.value) / travel()) : value();
}

double Slider::distanceTo(scene::Point point) const {
    return isVertical() ? length() - point.y : point.x;
}

double Slider::thumbLength() const {
    const scene::Size size = LayoutItem(*thumb_).preferredSize();
    return isVertical() ? size.height : size.width;
}

double Slider::travel() const {
    return std::max(0.0, length() - thumbLength() + 2 * thumbOverhang_.value);
}

} // namespace toolkit
