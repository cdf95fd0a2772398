#include "quillon/ui/Button.hpp"

#include "quillon/files/AssetLoader.hpp"
#include "scene/Engine.hpp"

namespace quillon {
namespace {

constexpr double PRESSED_SCALE = 0.9;

struct ToDisplayObject {
    using Result = std::shared_ptr<scene::DisplayObject>;

    Result operator()(std::monostate) const { return nullptr; }
    Result operator()(scene::EmbeddedPicture picture) const { return (*this)(scene::embeddedTexture(picture)); }
    Result operator()(const std::string& name) const { return (*this)(AssetLoader::assets().getTexture(name)); }
    Result operator()(const scene::TexturePtr& texture) const { return scene::make<scene::Image>(texture); }
    Result operator()(const Result& object) const { return object; }
};

} // namespace

Button::Button(const Graphic& unpressedGraphic, const Graphic& pressedGraphic)
    : unpressed_(addGraphic(unpressedGraphic)), pressed_(unpressed_ ? addGraphic(pressedGraphic) : nullptr) {
    if (pressed_)
        pressed_->setVisible(false);
}

void Button::centerHorizontallyOnStage() {
    setX(scene::mainStage().area().center().x);
}

void Button::enableEvents() {
    addEventListener(scene::TouchEvent::TOUCH, this, &Button::onTouch);
    setTouchable(true);
}

void Button::disableEvents() {
    removeEventListener(scene::TouchEvent::TOUCH, this, &Button::onTouch);
    setTouchable(false);
}

void Button::setStatePressed() {
    if (pressed_) {
        unpressed_->setVisible(false);
        pressed_->setVisible(true);
    } else {
        setScaleX(restingScale_.x * PRESSED_SCALE);
        setScaleY(restingScale_.y * PRESSED_SCALE);
    }
}

void Button::setStateReleased() {
    if (pressed_) {
        unpressed_->setVisible(true);
        pressed_->setVisible(false);
    }
    setScaleX(restingScale_.x);
    setScaleY(restingScale_.y);
}

void Button::trigger() {
    bubbleEvent(scene::Event::TRIGGERED);
}

std::shared_ptr<scene::DisplayObject> Button::addGraphic(const Graphic& graphic) {
    auto object = std::visit(ToDisplayObject{}, graphic);
    if (object) {
        object->alignPivot();
        addChild(object);
    }
    return object;
}

void Button::onTouch(scene::TouchEvent& event) {
    const scene::Touch* touch = event.getTouch(*this);
    if (!touch)
        return;
    switch (touch->phase) {
    case scene::TouchPhase::Began:
        restingScale_ = {scaleX(), scaleY()};
        return setStatePressed();
    case scene::TouchPhase::Moved:
        return liesInside(*touch) ? setStatePressed() : setStateReleased();
    case scene::TouchPhase::Ended:
        setStateReleased();
        if (liesInside(*touch))
            trigger();
        return;
    case scene::TouchPhase::Hover:
        return;
    }
}

bool Button::liesInside(const scene::Touch& touch) const {
    return !touch.cancelled && stage() && getBounds(*stage()).contains(touch.position);
}

} // namespace quillon
