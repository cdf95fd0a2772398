#pragma once

#include "haulcraft/modules/hos/ui/controls/TimeArrows.hpp"
#include "haulcraft/modules/hos/ui/panels/RemainingHoursPanel.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::hos {

/// The base of the three panels that take turns below the graph: the clock gauges in the middle, and on the right the
/// time arrows above an OK button. Each panel fills the left side in its own way.
class GaugesAndSpinnerPanel : public toolkit::LayoutGroup {
public:
    /// Every margin and gap of the arrangement.
    int panelPadding() const { return panelPadding_; }
    void setPanelPadding(int padding);

protected:
    /// Of the arrows, and of the buttons in both side columns.
    static constexpr int COLUMN_WIDTH = 240;

    GaugesAndSpinnerPanel();

    /// Arranges the children, again whenever the padding is set. An override begins with this one.
    virtual void setupLayout();
    virtual void onPressOK() {}
    virtual void onPressReset() {}
    virtual void onChangeSpinnerValue() {}

    void initialize() override { setupLayout(); }

    /// Puts a control into a bottom corner, as large as a button there is.
    void placeAtBottom(toolkit::Control& control, scene::Align side) const;
    /// The most height that the controls above the bottom buttons take.
    static double maxUpperHeight();

    RemainingHoursPanel& remainingHoursPanel() const { return *remainingHoursPanel_; }
    TimeArrows& spinner() const { return *spinner_; }
    toolkit::Button& btnOK() const { return *btnOK_; }
    /// Not a child until a panel adds it.
    const std::shared_ptr<toolkit::Button>& btnReset() const { return btnReset_; }
    /// The title and the caption of the arrows; both are hidden until a panel shows them.
    toolkit::Label& lblTitle() const { return *lblTitle_; }
    toolkit::Label& lblSpinnerLabel() const { return *lblSpinnerLabel_; }

private:
    void initializeSpinner();

    std::shared_ptr<toolkit::Label> lblTitle_;
    std::shared_ptr<toolkit::Label> lblSpinnerLabel_;
    std::shared_ptr<TimeArrows> spinner_;
    std::shared_ptr<RemainingHoursPanel> remainingHoursPanel_;
    std::shared_ptr<toolkit::Button> btnOK_;
    std::shared_ptr<toolkit::Button> btnReset_;
    int panelPadding_ = 12;
};

} // namespace haulcraft::hos
