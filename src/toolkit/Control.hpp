#pragma once

#include "platform/Numbers.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Sprite.hpp"
#include "toolkit/Layout.hpp"
#include "toolkit/State.hpp"

#include <typeindex>

namespace toolkit {

using DisplayObjectPtr = std::shared_ptr<scene::DisplayObject>;

/// A property that a style function may set, unless the control's owner has.
template <class T>
struct Styled {
    T value{};
    bool setByOwner = false;
};

/// A way to move the keyboard focus.
enum class FocusMove { Next, Previous, Up, Down, Left, Right };

/// The base of all controls: a box that is styled by the theme, measures itself and lays itself out.
///
/// A control is initialised and then styled when it first joins the stage or is measured. Changes take effect before
/// the next frame is drawn, or at once on `validate()`; until then `width()` and `height()` may be out of date.
class Control : public scene::Sprite {
public:
    static constexpr scene::Event::Type STATE_CHANGE{"stateChange"};
    static constexpr scene::Event::Type FOCUS_IN{"focusIn"};
    static constexpr scene::Event::Type FOCUS_OUT{"focusOut"};

    Control();

    double width() const override { return size_.width * std::abs(scaleX()); }
    double height() const override { return size_.height * std::abs(scaleY()); }
    /// Resizes the control. A size that was set holds over the measured one and its limits.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The control's box in its own space.
    scene::Rect area() const { return {0, 0, size_.width, size_.height}; }

    double maxWidth() const { return maxSize_.width; }
    double maxHeight() const { return maxSize_.height; }
    void setMinWidth(double width) { change(minSize_.width, width); }
    void setMinHeight(double height) { change(minSize_.height, height); }
    void setMinSize(double width, double height) { change(minSize_, {width, height}); }
    void setMaxWidth(double width) { change(maxSize_.width, width); }
    void setMaxHeight(double height) { change(maxSize_.height, height); }
    /// A smaller control takes touches over this size all the same.
    void setMinTouchSize(double width, double height) { minTouchSize_ = {width, height}; }

    Insets padding() const {
        return {paddingTop_.value, paddingRight_.value, paddingBottom_.value, paddingLeft_.value};
    }
    void setPadding(const Insets& padding);
    void setPadding(double all) { setPadding(Insets::all(all)); }
    void setPaddingTop(double top) { setStyle(paddingTop_, top); }
    void setPaddingRight(double right) { setStyle(paddingRight_, right); }
    void setPaddingBottom(double bottom) { setStyle(paddingBottom_, bottom); }
    void setPaddingLeft(double left) { setStyle(paddingLeft_, left); }

    const LayoutData& layoutData() const { return layoutData_; }
    void setLayoutData(LayoutData data);
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include) { change(includeInLayout_, include); }

    /// Stretched behind the control, which measures no smaller than the background was when it was set.
    const DisplayObjectPtr& background() const { return background_.value; }
    void setBackground(const DisplayObjectPtr& background);

    /// Changing the names of a styled control styles it again at once.
    const std::vector<std::string>& styleNames() const { return styleNames_; }
    bool hasStyleName(std::string_view name) const;
    /// Replaces all names; the empty name leaves none.
    void setStyleName(std::string_view name);
    void addStyleName(std::string_view name);
    void removeStyleName(std::string_view name);
    /// The class under which the style registry files the control's looks. Override it to get an entry of your own.
    virtual std::type_index styleClass() const { return typeid(Control); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    virtual State state() const { return enabled_ ? State::Up : State::Disabled; }

    /// Whether the keyboard focus may rest here.
    bool isFocusEnabled() const { return focusEnabled_; }
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    /// A control that takes the focus normally does so for everything inside it.
    virtual bool keepsFocusFromChildren() const { return focusEnabled_; }
    bool hasFocus() const;
    bool isFocusShown() const { return focusShown_; }
    virtual void showFocus() { update(focusShown_, true); }
    virtual void hideFocus() { update(focusShown_, false); }
    /// Stretched over the control while its focus is shown.
    const DisplayObjectPtr& focusIndicator() const { return focusIndicator_.value; }
    void setFocusIndicator(const DisplayObjectPtr& indicator);
    /// Where a move takes the focus from here, in place of the focus manager's own choice.
    Control* focusNeighbour(FocusMove move) const;
    void setFocusNeighbour(FocusMove move, scene::WeakRef<Control> neighbour) {
        neighbours_[move] = std::move(neighbour);
    }
    /// The control that a touch on this one gives the focus to: the picker list for its drop-down.
    Control* focusOwner() const { return focusOwner_.get(); }
    void setFocusOwner(scene::WeakRef<Control> owner) { focusOwner_ = std::move(owner); }

    /// Answers a key while the control has the focus; true keeps the key from moving the focus.
    virtual bool handleKey(const scene::KeyboardEvent&) { return false; }
    /// A control that takes text gets the focus on a touch even while the focus manager is off.
    virtual bool takesText() const { return false; }
    virtual void handleText(const std::string&) {}

    bool isInitialized() const { return initialized_; }
    bool isInvalid() const { return needsLayout_; }
    void invalidate();
    virtual void validate();

    /// For layouts; all in the control's own space.
    double preferredWidth(double available = platform::INFINITE);
    double preferredHeight(double width);
    void fitTo(scene::Size size);

    scene::Rect boundsUnder(const scene::Matrix& matrix) const override { return matrix.map(area()); }
    void render(scene::Painter& painter) const override;

protected:
    /// Runs once, before the control is styled.
    virtual void initialize() {}
    /// Runs after every styling.
    virtual void onStyled() {}
    /// Hands changed properties on to the control's parts, before it is measured.
    virtual void commitProperties() {}
    /// The size of the content, padding aside, when it may take at most that width.
    virtual scene::Size measureContent(double /*maxWidth*/) { return {}; }
    /// Places the content within the padding.
    virtual void layOut(const scene::Rect& /*inner*/) {}

    void onDispose() override;
    void onChildrenChanged() override { invalidateLayout(); }
    /// The children first, then the control's own box.
    scene::DisplayObject* hitTestContent(scene::Point point) override;
    scene::DisplayObject* hitTestBox(scene::Point point);

    /// Runs the style functions again, if they have run.
    void restyle();
    /// To be called whenever `state()` may have changed.
    void refreshState();

    /// Sets a field that the layout depends on, and tells whether that changed it.
    template <class T>
    bool change(T& field, const std::type_identity_t<T>& value) {
        if constexpr (requires { bool(field == value); }) {
            if (field == value)
                return false;
        }
        field = value;
        invalidate();
        return true;
    }

    /// The same for a property in which the owner's value holds over the theme's.
    template <class T>
    bool setStyle(Styled<T>& property, const std::type_identity_t<T>& value) {
        if (beingStyled_ && property.setByOwner)
            return false;
        property.setByOwner = !beingStyled_;
        return change(property.value, value);
    }

    /// Exchanges a child that is a styled property, such as an icon.
    void setStyledChild(Styled<DisplayObjectPtr>& property, const DisplayObjectPtr& child);

private:
    struct Measurement {
        double maxWidth;
        scene::Size size;
    };

    void onAddedToStage();
    void prepare();
    void ensureStyled();
    void setStyleNames(const std::vector<std::string>& names);
    bool setDecoration(Styled<DisplayObjectPtr>& property, const DisplayObjectPtr& decoration);
    void invalidateLayout();
    scene::Size measured(double maxWidth);
    void layOutAll();

    scene::Size size_;
    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    std::optional<double> fittedWidth_;
    std::optional<double> fittedHeight_;
    scene::Size minSize_;
    scene::Size maxSize_{platform::INFINITE, platform::INFINITE};
    scene::Size minTouchSize_;
    std::vector<Measurement> measurements_;
    LayoutData layoutData_;
    bool includeInLayout_ = true;

    std::vector<std::string> styleNames_;
    Styled<double> paddingTop_;
    Styled<double> paddingRight_;
    Styled<double> paddingBottom_;
    Styled<double> paddingLeft_;
    Styled<DisplayObjectPtr> background_;
    scene::Size backgroundSize_;
    Styled<DisplayObjectPtr> focusIndicator_;

    std::map<FocusMove, scene::WeakRef<Control>> neighbours_;
    scene::WeakRef<Control> focusOwner_;
    State announcedState_ = State::Up;
    bool enabled_ = true;
    bool focusEnabled_ = false;
    bool focusShown_ = false;

    bool initialized_ = false;
    bool styled_ = false;
    bool beingStyled_ = false;
    bool needsCommit_ = true;
    bool needsLayout_ = true;
    /// Set while the control commits or lays out, when changes to its parts are its own doing.
    bool busy_ = false;
};

} // namespace toolkit
