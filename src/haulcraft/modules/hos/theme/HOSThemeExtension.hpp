#pragma once

#include "haulcraft/modules/ModuleThemeExtension.hpp"
#include "scene/Color.hpp"
#include "toolkit/StyleRegistry.hpp"

namespace toolkit {
class Button;
}

namespace haulcraft::hos {

class HOSSaveListItemRenderer;
class LabelledProgressBar;

/// The looks that hold while the module is open: its default button, the clock bars and the save rows.
class HOSThemeExtension final : public ModuleThemeExtension {
public:
    static constexpr std::string_view STYLE_NAME_SELECTABLE_LABELLED_PROGRESS_BAR = "selectable-bar-gauge";
    static constexpr std::string_view STYLE_NAME_SELECTED_LABELLED_PROGRESS_BAR = "selected-bar-gauge";

    using ModuleThemeExtension::ModuleThemeExtension;

    /// Only the first call has an effect.
    void activate() override;
    void deactivate() override;

    void setHOSSaveListItemRendererStyles(HOSSaveListItemRenderer& row);

private:
    void setButtonStyles(toolkit::Button& button);
    void setLabelledProgressBarStyles(LabelledProgressBar& bar);
    void setSelectableBarGaugeStyles(LabelledProgressBar& bar);
    void setSelectedBarGaugeStyles(LabelledProgressBar& bar);
    void setFramedBarStyles(LabelledProgressBar& bar, scene::Color frame, scene::Color fill);

    toolkit::StyleFunction baseButtonStyles_;
    bool isActive_ = false;
};

} // namespace haulcraft::hos
