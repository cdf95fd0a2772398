/*
 * Turns taps and the Enter and Space keys into one trigger() call, and arranges a label and an
 * icon in a row or a stack. The tap tracker reports back through two callbacks, one for the tap
 * and one for state changes. A changed state invalidates the control through refreshState(), so
 * the next commitProperties() hands it to the icon and picks the scale that render() draws with.
 * Measuring and layout both take part sizes and gap from content().
 */
#include "toolkit/Button.hpp"

#include "scene/Painter.hpp"
#include "toolkit/LayoutItem.hpp"
#include "toolkit/Skin.hpp"

namespace toolkit {

Button::Button(const std::string& label, std::string_view styleName)
    : taps_(*this, {this, &Button::trigger}, {this, &Button::refreshState}) {
    if (!label.empty())
        setLabel(label);
    setStyleName(styleName);
    setFocusEnabled(true);
}

void Button::setEnabled(bool enabled) {
    TextControl::setEnabled(enabled);
    if (!enabled)
        taps_.reset();
}

bool Button::handleKey(const scene::KeyboardEvent& event) {
    const bool presses = event.keyCode == scene::Key::Enter || event.keyCode == scene::Key::Space;
    if (presses && touchable())
        trigger();
    // True even where touchable() ruled out the trigger, so the key is still kept from moving the
    // focus.
    return presses;
}

void Button::render(scene::Painter& painter) const {
    // This shift keeps the centre in place: at a scale of 0.9, a button 100 wide moves by 50 * 0.1
    // = 5, and 50 * 0.9 + 5 is 50 again.
    const scene::Point shift = area().center() * (1 - drawnScale_);
    const scene::Painter::Transformed pressed(painter, {drawnScale_, 0, 0, drawnScale_, shift.x, shift.y});
    TextControl::render(painter);
}

void Button::commitProperties() {
    TextControl::commitProperties();
    Skin::follow(icon().get(), state());
    update(drawnScale_, isDown() ? scaleWhenDown_.value : 1);
}

scene::Size Button::Content::size() const {
    return stacked ? scene::Size{std::max(label.width, icon.width), label.height + gap + icon.height}
                   : scene::Size{label.width + gap + icon.width, std::max(label.height, icon.height)};
}

Button::Content Button::content(double maxWidth) const {
    Content parts{.stacked = iconPosition_.value == IconPosition::Bottom};
    if (icon())
        parts.icon = LayoutItem(*icon()).preferredSize();
    // An infinite gap counts as the least gap here; layOut() adds the leftover room to it.
    if (icon() && !label().empty())
        parts.gap = std::isfinite(gap_.value) ? gap_.value : minGap_.value;
    parts.label =
        LayoutItem(textRenderer()).preferredSize(parts.stacked ? maxWidth : maxWidth - parts.icon.width - parts.gap);
    return parts;
}

scene::Size Button::measureContent(double) {
    // The width limit is ignored, so the button asks for the full width of its label.
    return content(platform::INFINITE).size();
}

void Button::layOut(const scene::Rect&) {
    // Content that is too large for the padding spreads over it evenly, and the label may do so before it is cut.
    const Insets inset = padding();
    const scene::Rect inner =
        scene::Rect::fromEdges(inset.left, inset.top, area().width - inset.right, area().height - inset.bottom);
    const bool spread = !std::isfinite(gap_.value) && icon();
    Content parts = content(spread ? inner.width : area().width);
    // With 200 inside the padding, a label of 60, an icon of 20 and a least gap of 10, 110 is left
    // over and the gap grows to 120.
    if (spread)
        parts.gap +=
            std::max(0.0, parts.stacked ? inner.height - parts.size().height : inner.width - parts.size().width);

    const scene::Size all = parts.size();
    const scene::Rect block{inner.x + (inner.width - all.width) / 2,
                            inner.y + (inner.height - all.height) * scene::shareOf(verticalAlign_.value), all.width,
                            all.height};
    const auto place = [&](scene::DisplayObject& part, scene::Size size, bool first, scene::Point offset) {
        // The first part sits at the start of the block and the second at its end, which leaves
        // the gap between them.
        const double along = first ? 0 : 1;
        const scene::Point share = parts.stacked ? scene::Point{0.5, along} : scene::Point{along, 0.5};
        LayoutItem(part).place({block.x + (block.width - size.width) * share.x + offset.x,
                                block.y + (block.height - size.height) * share.y + offset.y, size.width, size.height});
    };
    const bool iconFirst = iconPosition_.value == IconPosition::Left;
    place(textRenderer(), parts.label, !iconFirst, labelOffset_.value);
    if (icon())
        place(*icon(), parts.icon, iconFirst, iconOffset_.value);
}

} // namespace toolkit
