/*
 * Carries a control from changed properties to a styled, measured and placed box. change() and
 * setStyle() mark the control and the containers above it as out of date and ask for a validation
 * pass. validate() then works in a fixed order: initialize and style once, commit properties,
 * settle the width, settle the height for that width, lay out, and validate the children. While
 * the control commits or lays out, busy_ keeps its own changes from asking for another pass.
 */
#include "toolkit/Control.hpp"

#include "scene/Painter.hpp"
#include "toolkit/Skin.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {
namespace {

/// Holds a flag up for as long as it lives.
class Raised {
public:
    // The destructor restores the earlier value instead of false, so an inner guard cannot lower a
    // flag that an outer one still holds.
    explicit Raised(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    ~Raised() { flag_ = before_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool before_;
};

constexpr std::size_t MAX_MEASUREMENTS = 4;

} // namespace

Control::Control() {
    addEventListener(scene::Event::ADDED_TO_STAGE, this, &Control::onAddedToStage);
}

void Control::setWidth(double width) {
    // The width is kept in the control's own space: 200 at a scale of 2 is stored as 100, and
    // width() multiplies it back.
    if (!change(explicitWidth_, width / std::abs(scaleX())))
        return;
    // A size given earlier by fitTo() would otherwise win in layOutAll().
    fittedWidth_.reset();
    update(size_.width, *explicitWidth_);
}

void Control::setHeight(double height) {
    if (!change(explicitHeight_, height / std::abs(scaleY())))
        return;
    fittedHeight_.reset();
    update(size_.height, *explicitHeight_);
}

void Control::setPadding(const Insets& padding) {
    setPaddingTop(padding.top);
    setPaddingRight(padding.right);
    setPaddingBottom(padding.bottom);
    setPaddingLeft(padding.left);
}

void Control::setLayoutData(LayoutData data) {
    layoutData_ = std::move(data);
    fittedWidth_.reset();
    fittedHeight_.reset();
    invalidateLayout();
}

void Control::setBackground(const DisplayObjectPtr& background) {
    // Read before layOutAll() can stretch the background. Setting the same object again returns
    // early below, so its stretched size does not replace the first one.
    const scene::Size size = background ? background->bounds().size() : scene::Size{};
    if (!setDecoration(background_, background))
        return;
    backgroundSize_ = size;
    Skin::follow(background.get(), state());
}

void Control::setFocusIndicator(const DisplayObjectPtr& indicator) {
    setDecoration(focusIndicator_, indicator);
}

bool Control::setDecoration(Styled<DisplayObjectPtr>& property, const DisplayObjectPtr& decoration) {
    const DisplayObjectPtr old = property.value;
    if (!setStyle(property, decoration))
        return false;
    // One object may serve as both decorations.
    if (old && old != background_.value && old != focusIndicator_.value)
        disown(*old);
    if (decoration)
        adopt(*decoration);
    requestRedraw();
    return true;
}

void Control::setStyledChild(Styled<DisplayObjectPtr>& property, const DisplayObjectPtr& child) {
    const DisplayObjectPtr old = property.value;
    if (!setStyle(property, child))
        return;
    if (old)
        removeChild(*old);
    if (child)
        addChildAt(child, 0);
}

bool Control::hasStyleName(std::string_view name) const {
    return std::ranges::find(styleNames_, name) != styleNames_.end();
}

void Control::setStyleName(std::string_view name) {
    setStyleNames(name.empty() ? std::vector<std::string>{} : std::vector{std::string(name)});
}

void Control::addStyleName(std::string_view name) {
    auto names = styleNames_;
    if (!hasStyleName(name))
        names.emplace_back(name);
    setStyleNames(names);
}

void Control::removeStyleName(std::string_view name) {
    auto names = styleNames_;
    std::erase(names, name);
    setStyleNames(names);
}

void Control::setStyleNames(const std::vector<std::string>& names) {
    if (change(styleNames_, names))
        restyle();
}

void Control::restyle() {
    if (!styled_)
        return;
    {
        // While the flag is up, setStyle() leaves alone what the owner has set. It drops before
        // onStyled(), so properties set there count as the owner's.
        const Raised styling(beingStyled_);
        Toolkit::instance().styles().apply(*this);
    }
    onStyled();
}

void Control::setEnabled(bool enabled) {
    if (change(enabled_, enabled))
        refreshState();
}

void Control::refreshState() {
    if (!change(announcedState_, state()))
        return;
    Skin::follow(background().get(), announcedState_);
    dispatchEvent(STATE_CHANGE);
}

bool Control::hasFocus() const {
    return FocusManager::instance().focus() == this;
}

Control* Control::focusNeighbour(FocusMove move) const {
    const auto found = neighbours_.find(move);
    return found == neighbours_.end() ? nullptr : found->second.get();
}

void Control::invalidate() {
    needsCommit_ = needsCommit_ || !busy_;
    invalidateLayout();
}

void Control::invalidateLayout() {
    // Cached sizes go even while the control is busy, because a part it has just changed may
    // measure differently; only the request for another pass is held back.
    measurements_.clear();
    if (busy_)
        return;
    needsLayout_ = true;
    Toolkit::requestValidation();
    if (auto* container = dynamic_cast<Control*>(parent()))
        container->invalidateLayout();
}

void Control::validate() {
    if (busy_ || isDisposed())
        return;
    prepare();
    if (!needsLayout_)
        return;
    layOutAll();
}

void Control::layOutAll() {
    const Raised working(busy_);
    needsLayout_ = false;
    // The width comes first because the height may depend on it. A size kept by fitTo() outranks
    // the control's own wish.
    const double width = fittedWidth_ ? *fittedWidth_ : preferredWidth();
    update(size_, {width, fittedHeight_ ? *fittedHeight_ : preferredHeight(width)});

    for (const DisplayObjectPtr& decoration : {background(), focusIndicator()}) {
        if (decoration)
            decoration->setSize(size_.width, size_.height);
    }
    layOut(padding().inside(area()));
    // Last, for children that layOut() did not bring up to date. busy_ is still up, so their
    // requests for layout stop at this control.
    for (const DisplayObjectPtr& child : Children(children())) {
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->validate();
    }
}

double Control::preferredWidth(double available) {
    prepare();
    return explicitWidth_ ? *explicitWidth_ : measured(std::min(available, maxSize_.width)).width;
}

double Control::preferredHeight(double width) {
    prepare();
    return explicitHeight_ ? *explicitHeight_ : measured(width).height;
}

void Control::fitTo(scene::Size size) {
    // Only what differs from the control's own wish is kept, so that `validate()` still follows its content.
    const auto unless = [](double wished, double given) {
        return wished == given ? std::nullopt : std::optional(given);
    };
    // With a wish of 120, a given 120 stores nothing, and later growth of the content to 150 is
    // followed; a given 100 is stored and holds.
    fittedWidth_ = unless(preferredWidth(), size.width);
    fittedHeight_ = unless(preferredHeight(size.width), size.height);
    needsLayout_ = needsLayout_ || size != size_;
    validate();
}

scene::Size Control::measured(double maxWidth) {
    if (const auto known = std::ranges::find(measurements_, maxWidth, &Measurement::maxWidth);
        known != measurements_.end())
        return known->size;

    const Insets inset = padding();
    const scene::Size content = measureContent(std::max(0.0, maxWidth - inset.horizontal()));
    // The maximum is applied last and beats the minimum: content of 80 with padding of 20, a
    // minimum of 120 and a maximum of 110 gives 110. maxWidth limits only the content, so the
    // result may exceed it.
    const scene::Size size{
        std::min(std::max({content.width + inset.horizontal(), backgroundSize_.width, minSize_.width}), maxSize_.width),
        std::min(std::max({content.height + inset.vertical(), backgroundSize_.height, minSize_.height}),
                 maxSize_.height)};
    if (measurements_.size() == MAX_MEASUREMENTS)
        measurements_.clear();
    measurements_.push_back({maxWidth, size});
    return size;
}

void Control::onAddedToStage() {
    ensureStyled();
    Toolkit::requestValidation();
}

void Control::ensureStyled() {
    // Both flags go up before the calls, so a measurement made inside them does not start them
    // again, and restyle() finds styled_ set and does its work.
    if (!std::exchange(initialized_, true))
        initialize();
    if (!std::exchange(styled_, true))
        restyle();
}

void Control::prepare() {
    if (isDisposed())
        return;
    ensureStyled();
    if (std::exchange(needsCommit_, false)) {
        const Raised working(busy_);
        commitProperties();
    }
}

void Control::render(scene::Painter& painter) const {
    // The decorations are not drawn as children, so their order is set here: the background
    // beneath the children, the focus indicator over them.
    if (background())
        painter.draw(*background());
    Sprite::render(painter);
    if (focusShown_ && focusIndicator())
        painter.draw(*focusIndicator());
}

void Control::onDispose() {
    setBackground(nullptr);
    setFocusIndicator(nullptr);
    Sprite::onDispose();
}

scene::DisplayObject* Control::hitTestContent(scene::Point point) {
    scene::DisplayObject* child = Sprite::hitTestContent(point);
    return child ? child : hitTestBox(point);
}

scene::DisplayObject* Control::hitTestBox(scene::Point point) {
    // A control 30 wide with a least touch width of 44 takes touches from -7 to 37; one that is
    // already larger keeps its own box.
    const scene::Rect box = area().inflated(std::max(0.0, minTouchSize_.width - size_.width) / 2,
                                            std::max(0.0, minTouchSize_.height - size_.height) / 2);
    return box.contains(point) ? this : nullptr;
}

} // namespace toolkit
