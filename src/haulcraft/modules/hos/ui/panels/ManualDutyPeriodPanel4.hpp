#pragma once

#include "haulcraft/modules/hos/ui/panels/ManualDutyPeriodPanel.hpp"

namespace haulcraft::hos {

/// The graph-editing panel: the editing controls in their places, and the Setup button with its key S. It asks for the
/// setup panel by a bubbling `UIEvent`.
class ManualDutyPeriodPanel4 final : public ManualDutyPeriodPanel {
public:
    explicit ManualDutyPeriodPanel4(HOSSession& session);

    /// The S key works while the panel is visible.
    void setVisible(bool visible) override;

private:
    void initialize() override;
    void setupLayout() override;
    void updateSetupButton() override;

    void onPressSetup();
    bool onKeyDown(const scene::KeyboardEvent& event);

    std::shared_ptr<toolkit::LayoutGroup> buttonRow_;
    std::shared_ptr<toolkit::Button> btnSetup_;
};

} // namespace haulcraft::hos
