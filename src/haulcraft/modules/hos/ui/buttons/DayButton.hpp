#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogTimeSlice.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/ToggleButton.hpp"

namespace haulcraft::hos {

/// The tab of one day: its number, its on-duty time, and a fill for how much of it the log has reached.
class DayButton final : public toolkit::ToggleButton {
public:
    /// `day` counts from 1.
    explicit DayButton(int day);

    /// Shows the figures of the day's part of the log.
    void refresh(const DutyLogTimeSlice& timeSlice);
    void setProgress(double share);

    /// The look of the log's last day.
    bool useAlternateStyle() const { return useAlternateStyle_; }
    void setUseAlternateStyle(bool use);
    /// The look of a day that has left the 70-hour clock.
    bool grayedOut() const { return grayedOut_; }
    void setGrayedOut(bool grayedOut);

    void setSelected(bool selected) override;
    void updateStyle();

    const scene::Quad& fillBar() const { return *fillBar_; }

private:
    void onStyled() override;
    void layOut(const scene::Rect& inner) override;

    scene::Color fillColor() const;

    std::shared_ptr<scene::Quad> fillBar_;
    std::shared_ptr<toolkit::Label> dayLabel_;
    bool useAlternateStyle_ = false;
    bool grayedOut_ = false;
};

} // namespace haulcraft::hos
