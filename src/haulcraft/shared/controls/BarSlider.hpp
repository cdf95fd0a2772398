#pragma once

#include "haulcraft/shared/controls/RepeatingButton.hpp"
#include "platform/NumberFormatter.hpp"
#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft {

/// A labelled bar that shows a value within a range. A touch on the bar sets it, and a button at each end steps it.
/// It sends "change" whenever the value changes.
class BarSlider : public scene::Sprite, public quillon::IEventToggle {
public:
    explicit BarSlider(const std::string& lessLabel = "-", const std::string& moreLabel = "+",
                       std::string valuePrefix = {}, std::string valueSuffix = {});

    /// These four size the track, not the whole control.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    double value() const { return value_; }
    virtual void setValue(double value);

    /// Set the range and the step before the value: they redraw the bar only when they move the value.
    double min() const { return min_; }
    double max() const { return max_; }
    void setMin(double min);
    void setMax(double max);
    double step() const { return step_; }
    void setStep(double step) { step_ = step; }

    /// Snaps to multiples of the step, if that is at least 1, even past the end of the range.
    bool lockToStep() const { return lockToStep_; }
    void setLockToStep(bool lock);

    void enableEvents() override { listen(true); }
    void disableEvents() override { listen(false); }

protected:
    virtual void alignComponents();
    void onTouch(const scene::TouchEvent& event);
    void findValueFromTouch(const scene::Touch& touch);
    /// Centres the text over the track.
    void showValueText(const std::string& text);

    platform::NumberFormatter nf_;
    const std::shared_ptr<scene::Quad> background_;
    const std::shared_ptr<scene::Quad> bar_;
    const std::shared_ptr<toolkit::Label> lblValue_;
    const std::shared_ptr<RepeatingButton> btnLess_;
    const std::shared_ptr<RepeatingButton> btnMore_;

private:
    void onConstructed() override { alignComponents(); }
    void listen(bool listening);
    void onPressLess() { setValue(value_ - step_); }
    void onPressMore() { setValue(value_ + step_); }

    double value_ = 0;
    double min_ = 0;
    double max_ = 100;
    double step_ = 5;
    bool lockToStep_ = false;
    std::string valuePrefix_;
    std::string valueSuffix_;
};

} // namespace haulcraft
