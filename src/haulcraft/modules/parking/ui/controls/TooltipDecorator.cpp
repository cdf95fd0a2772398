/*
 * Attaches hover labels to display objects and keeps them in one registry. Each `Tooltip` listens
 * to its object's touches, puts a label on the main stage when a hover begins and disposes of it
 * when the hover ends. Objects and labels are held weakly, so the registry owns just the tooltips.
 */
#include "haulcraft/modules/parking/ui/controls/TooltipDecorator.hpp"

#include "platform/Host.hpp"
#include "scene/Engine.hpp"
#include "scene/Quad.hpp"
#include "scene/Singleton.hpp"
#include "scene/TouchEvent.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {
namespace {

constexpr double TEXT_INSET = 5;
/// From the object's top left corner.
constexpr scene::Point LABEL_OFFSET{25, -15};

class Tooltip final : public scene::Receiver {
public:
    Tooltip(scene::DisplayObject& object, std::string text) : object_(&object), text_(std::move(text)) {
        object.addEventListener(scene::TouchEvent::TOUCH, this, &Tooltip::onTouch);
        // The label is a child of the stage, not of the object, so it would stay behind when the
        // object leaves.
        object.addEventListener(scene::Event::REMOVED_FROM_STAGE, this, &Tooltip::removeLabel);
    }

    /// Null once the object has gone.
    const scene::DisplayObject* object() const { return object_.get(); }

private:
    void onTouch(scene::TouchEvent& event) {
        if (!event.getTouch(*object_, scene::TouchPhase::Hover))
            removeLabel();
        else if (!label_ && !text_.empty())
            showLabel();
    }

    void showLabel() {
        scene::Stage& stage = scene::mainStage();
        label_ = stage.addNew<toolkit::Label>(text_);
        label_->setBackground(scene::make<scene::Quad>(1, 1, TooltipDecorator::TOOLTIP_BACKGROUND_COLOR));
        label_->setPadding(TEXT_INSET);
        // Otherwise the label could come under the mouse and end the hover that shows it.
        label_->setTouchable(false);
        label_->setPosition(object_->getBounds(stage).topLeft() + LABEL_OFFSET);
    }

    void removeLabel() {
        if (label_)
            label_->dispose();
    }

    void onDispose() override { removeLabel(); }

    scene::WeakRef<scene::DisplayObject> object_;
    std::string text_;
    scene::WeakRef<toolkit::Label> label_;
};

struct Registry final : scene::Receiver {
    void onDispose() override { tooltips.clear(); }

    std::vector<scene::Owned<Tooltip>> tooltips;
};

} // namespace

void TooltipDecorator::addTooltip(scene::DisplayObject& object, const std::string& text) {
    if (platform::Host::instance().hasTouchScreen())
        return;
    auto& tooltips = scene::Singleton<Registry>::get().tooltips;
    // Drops this object's earlier tooltip, so that two labels don't show at once, and also the
    // tooltips whose objects have gone.
    std::erase_if(tooltips, [&](const auto& tooltip) { return !tooltip->object() || tooltip->object() == &object; });
    tooltips.push_back(scene::makeOwned<Tooltip>(object, text));
}

void TooltipDecorator::clear() {
    scene::Singleton<Registry>::release();
}

} // namespace haulcraft::parking
