#pragma once

#include "haulcraft/shared/controls/SelectableListItemRenderer.hpp"
#include "haulcraft/shared/events/SaveLoadEvent.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft {

/// The row of a save slot: a divider along its top, a name, and icon buttons to rename and delete it. Subclasses lay
/// these out. A tap on the row, away from its icons, selects it and sends a bubbling "confirmSelection".
class SaveListItemRenderer : public SelectableListItemRenderer {
protected:
    SaveListItemRenderer(double padding, int iconSize) : padding_(padding), iconSize_(iconSize) {}

    void initialize() override;
    void layOut(const scene::Rect& inner) override;
    void touchBegan(const scene::Touch& touch) override;
    void touchEnded(const scene::Touch& touch) override;

    /// Makes an icon button and adds it to the row.
    virtual std::shared_ptr<toolkit::Button> addButton(std::string_view iconTextureName, int iconSize);
    /// Makes a button's press send a bubbling event with the row's record.
    void forwardPress(toolkit::Button& button, SaveLoadEvent::Type type);
    void hideButtons() { setButtonsVisible(false); }
    void showButtons() { setButtonsVisible(true); }

    const double padding_;
    const int iconSize_;
    std::shared_ptr<scene::Quad> divider_;
    std::shared_ptr<toolkit::Label> lblName_;
    std::shared_ptr<toolkit::Button> btnEdit_;
    std::shared_ptr<toolkit::Button> btnDelete_;

private:
    void setButtonsVisible(bool visible);
    bool isOnIcon(const scene::Touch& touch);
};

} // namespace haulcraft
