#pragma once

#include "haulcraft/shared/controls/SaveListItemRenderer.hpp"

namespace toolkit {
class LayoutGroup;
}

namespace haulcraft::parking {

/// A row of the replay, save and lessons lists; its item holds a `SaveData`. A stored drive can be renamed, deleted
/// and looked into; a lesson only looked into; an empty slot offers nothing.
class ParkingSaveListItemRenderer final : public SaveListItemRenderer {
public:
    static constexpr double ITEM_WIDTH = 580;
    static constexpr double PADDING = 14;
    static constexpr double BUTTON_GAP = 14;

    ParkingSaveListItemRenderer();

    std::type_index styleClass() const override { return typeid(ParkingSaveListItemRenderer); }

private:
    void initialize() override;
    void commitData() override;
    /// The row's buttons go into a group of their own at its right.
    std::shared_ptr<toolkit::Button> addButton(std::string_view iconTextureName, int iconSize) override;
    std::shared_ptr<toolkit::Button> addButton(std::string_view iconTextureName, const std::string& tooltip);

    std::shared_ptr<toolkit::LayoutGroup> lgButtons_;
    std::shared_ptr<toolkit::Button> btnImport_;
    std::shared_ptr<toolkit::Button> btnExport_;
    std::shared_ptr<toolkit::Button> btnInfo_;
};

} // namespace haulcraft::parking
