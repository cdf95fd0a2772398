/*
 * Presents one clock as a title and a progress bar side by side, and passes text, value and styles
 * straight to the part concerned. The title's width governs where the bar begins, and the size
 * given to the gauge is its whole width.
 */
#pragma once

#include "haulcraft/modules/hos/interfaces/IGauge.hpp"
#include "haulcraft/modules/hos/ui/controls/LabelledProgressBar.hpp"
#include "toolkit/LayoutGroup.hpp"
#include "toolkit/TapTracker.hpp"

namespace haulcraft::hos {

/// One clock: its title and, beside it, the bar of what remains. A tap on it sends "triggered".
class BarGauge final : public toolkit::LayoutGroup, public IGauge {
public:
    BarGauge();

    void setTitle(const std::string& title) override { title_->setText(title); }
    void setText(const std::string& text) override { bar_->setText(text); }
    void setValue(double value) override { bar_->setValue(value); }
    using LayoutGroup::setSize;
    // A single number sets the width alone. The using declaration keeps the base's own overloads
    // from being hidden by this one.
    void setSize(double size) override { setWidth(size); }
    void setGap(double gap) override;

    double titleWidth() const { return title_->preferredWidth(); }
    // A minimum and not a fixed width. Gauges given the widest titleWidth among them have bars
    // that begin at the same distance.
    void setTitleWidth(double width) { title_->setMinWidth(width); }

    void setProgressBarStyleName(std::string_view name) { bar_->setStyleName(name); }
    std::string_view titleLabelStyleName() const { return titleLabelStyleName_; }
    void setTitleLabelStyleName(std::string_view name);

    std::type_index styleClass() const override { return typeid(BarGauge); }

private:
    scene::DisplayObject* hitTestContent(scene::Point point) override { return hitTestBox(point); }

    std::shared_ptr<toolkit::Label> title_;
    std::shared_ptr<LabelledProgressBar> bar_;
    std::string titleLabelStyleName_;
    toolkit::TapTracker taps_{*this};
};

} // namespace haulcraft::hos
