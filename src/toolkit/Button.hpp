#pragma once

#include "toolkit/TapTracker.hpp"
#include "toolkit/TextControl.hpp"

namespace toolkit {

enum class IconPosition { Left, Right, Bottom };

/// A label and an icon that send "triggered" on a tap, or on Enter or Space while they have the focus.
class Button : public TextControl {
public:
    explicit Button(const std::string& label = {}, std::string_view styleName = {});

    const std::string& label() const { return text(); }
    void setLabel(const std::string& label) { setText(label); }

    /// Any display object; a `Skin` follows the button's state.
    const DisplayObjectPtr& icon() const { return icon_.value; }
    void setIcon(const DisplayObjectPtr& icon) { setStyledChild(icon_, icon); }
    void setIconPosition(IconPosition position) { setStyle(iconPosition_, position); }

    /// Between label and icon. An infinite gap pushes them to the two ends, but no closer than the least gap.
    void setGap(double gap) { setStyle(gap_, gap); }
    void setMinGap(double gap) { setStyle(minGap_, gap); }
    void setVerticalAlign(scene::Align align) { setStyle(verticalAlign_, align); }
    /// Shifts that take no part in measuring.
    void setLabelOffset(scene::Point offset) { setStyle(labelOffset_, offset); }
    void setIconOffset(scene::Point offset) { setStyle(iconOffset_, offset); }

    /// How large the button is drawn while it is pressed.
    void setScaleWhenDown(double scale) { setStyle(scaleWhenDown_, scale); }
    void setKeepsDownOffButton(bool keeps) { taps_.setKeepsDown(keeps); }

    /// Does what a tap does.
    virtual void trigger() { dispatchEvent(scene::Event::TRIGGERED); }

    void setEnabled(bool enabled) override;
    State state() const override { return taps_.state(); }
    bool isDown() const { return taps_.state() == State::Down; }
    bool handleKey(const scene::KeyboardEvent& event) override;
    std::type_index styleClass() const override { return typeid(Button); }
    void render(scene::Painter& painter) const override;

protected:
    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    scene::DisplayObject* hitTestContent(scene::Point point) override { return hitTestBox(point); }

private:
    /// The sizes of label and icon, and the gap between them.
    struct Content {
        scene::Size label;
        scene::Size icon;
        double gap = 0;
        bool stacked = false;

        scene::Size size() const;
    };

    Content content(double maxWidth) const;

    TapTracker taps_;
    Styled<DisplayObjectPtr> icon_;
    Styled<IconPosition> iconPosition_{IconPosition::Left};
    Styled<double> gap_;
    Styled<double> minGap_;
    Styled<scene::Align> verticalAlign_{scene::Align::Center};
    Styled<scene::Point> labelOffset_;
    Styled<scene::Point> iconOffset_;
    Styled<double> scaleWhenDown_{1};
    double drawnScale_ = 1;
};

} // namespace toolkit
