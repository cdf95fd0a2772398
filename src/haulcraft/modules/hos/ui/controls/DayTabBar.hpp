#pragma once

#include "haulcraft/modules/hos/interfaces/IDaySelector.hpp"
#include "haulcraft/modules/hos/interfaces/IRecapPanel.hpp"
#include "toolkit/ScrollContainer.hpp"
#include "toolkit/ToggleGroup.hpp"

namespace haulcraft::hos {

class DayButton;

/// The strip above the graph: one tab for each day of the log, which recaps that day and selects it.
class DayTabBar final : public toolkit::ScrollContainer, public IRecapPanel, public IDaySelector {
public:
    DayTabBar();

    /// A new last day becomes the selected one.
    void showRecap(const DutyLogController& log) override;
    /// Removes all tabs without announcing it.
    void reset() override;

    int selectedIndex() const override { return group_->selectedIndex(); }
    void setSelectedIndex(int index) override;

    const std::vector<std::shared_ptr<DayButton>>& tabs() const { return tabs_; }

private:
    void onDispose() override;

    void addTab();
    void removeLastTab();

    std::vector<std::shared_ptr<DayButton>> tabs_;
    scene::Owned<toolkit::ToggleGroup> group_ = scene::makeOwned<toolkit::ToggleGroup>();
};

} // namespace haulcraft::hos
