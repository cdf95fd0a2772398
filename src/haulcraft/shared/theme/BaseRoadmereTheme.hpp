#pragma once

#include "haulcraft/shared/theme/ThemeFormats.hpp"
#include "haulcraft/shared/theme/ThemeTextures.hpp"
#include "scene/Image.hpp"
#include "toolkit/Forward.hpp"
#include "toolkit/Theme.hpp"

namespace haulcraft {

/// The application's look: one style function for each look of each control. Every call makes new skins, and a named
/// look that is a variant of another calls that one first.
class BaseRoadmereTheme : public toolkit::Theme {
public:
    static constexpr int PICKER_LIST_HEIGHT_MOBILE = 62;

    static BaseRoadmereTheme& instance();

    const ThemeMetrics& metrics() const { return metrics_; }
    const ThemeFormats& formats() const { return formats_; }
    const ThemeTextures& textures() const { return textures_; }
    double themeScale() const { return metrics_.themeScale(); }
    ScreenSize screenSize() const { return metrics_.screenSize(); }
    /// No size depends on it.
    bool scaleToDPI() const { return scaleToDPI_; }

    // The looks that a module's theme extension builds on.
    void setBaseButtonStyles(toolkit::Button& button);
    void setNarrowButtonStyles(toolkit::Button& button);
    void setBarGaugeProgressBarStyles(toolkit::ProgressBar& bar);
    void setParkingSaveListItemRendererStyles(toolkit::Control& row);
    void setFileListItemRendererStyles(toolkit::Control& row);

protected:
    BaseRoadmereTheme(const scene::AssetManager& assets, const scene::TextureAtlas& atlas, bool scaleToDPI);

    /// Makes this the theme in force.
    void initialize();
    virtual void initializeStyleProviders();

    template <class Kind, class Owner, class Styled>
    void bindDefault(void (Owner::*style)(Styled&)) {
        static_assert(std::derived_from<Kind, Styled>);
        styleEntry<Kind>().setDefaultFunction(toolkit::styleFunction(static_cast<Owner*>(this), style));
    }
    template <class Kind, class Owner, class Styled>
    void bind(std::string_view styleName, void (Owner::*style)(Styled&)) {
        static_assert(std::derived_from<Kind, Styled>);
        styleEntry<Kind>().setFunction(styleName, toolkit::styleFunction(static_cast<Owner*>(this), style));
    }

    /// A factory that ends with the theme.
    template <class Part>
    toolkit::Factory<Part> factory(std::shared_ptr<Part> (BaseRoadmereTheme::*method)() const) {
        return scene::Callback<std::shared_ptr<Part>()>(this, method);
    }
    std::shared_ptr<toolkit::TextRenderer> centerRendererFactory() const;

    void setButtonStyles(toolkit::Button& button);
    void setItemRendererStyles(toolkit::TextItemRenderer& row);
    void setCustomNumericStepperStyles(toolkit::Control& stepper);

private:
    using ImagePtr = std::shared_ptr<scene::Image>;

    void initializeGlobals();
    void initializeStage();

    // Factories, in BaseRoadmereTheme.cpp.
    std::shared_ptr<toolkit::TextRenderer> textRendererFactory() const;
    std::shared_ptr<toolkit::TextRenderer> rightRendererFactory() const;
    std::shared_ptr<toolkit::ImageLoader> imageLoaderFactory() const;
    ImagePtr focusSkinFactory() const;
    static std::shared_ptr<toolkit::TextEditor> textEditorFactory();
    static toolkit::DisplayObjectPtr popUpOverlayFactory();
    static std::shared_ptr<toolkit::SimpleScrollBar> scrollBarFactory();
    static std::shared_ptr<toolkit::List> pickerListListFactory();
    ImagePtr icon(std::string_view assetName, double side) const;

    // ButtonStyles.cpp
    void bindButtonStyles();
    void setHeaderButtonStyles(toolkit::Button& button);
    void setIconButtonStyles(toolkit::Button& button);
    void setHomeButtonStyles(toolkit::Button& button);
    void setTextOnlyButtonStyles(toolkit::Button& button);
    void setTextButtonStyles(toolkit::Button& button);
    void setSkinnyButtonStyles(toolkit::Button& button);
    void setModuleSelectButtonStyles(toolkit::Button& button);
    void setModuleSelectAboutButtonStyles(toolkit::Button& button);
    void setRoundToggleButtonStyles(toolkit::Button& button);
    void setDayButtonStyles(toolkit::Button& button);
    void setBaseDayButtonStyles(toolkit::Button& button);
    void setPausePlayButtonStyles(toolkit::Button& button);
    void setStopButtonStyles(toolkit::Button& button);
    void setRewindButtonStyles(toolkit::Button& button);
    std::shared_ptr<toolkit::Skin> setPlaybackButtonStyles(toolkit::Button& button, std::string_view assetName);
    void setCheckStyles(toolkit::Button& check);
    void setDarkTextCheckStyles(toolkit::Button& check);

    // PopUpStyles.cpp
    void bindPopUpStyles();
    void setAlertStyles(toolkit::Alert& alert);
    void setAlertButtonGroupStyles(toolkit::ButtonGroup& group);
    void setAlertButtonGroupButtonStyles(toolkit::Button& button);
    void setAlertMessageTextRendererStyles(toolkit::TextRenderer& message);
    void setCalloutStyles(toolkit::Callout& callout);

    // LabelStyles.cpp
    void bindLabelStyles();
    void setHeaderStyles(toolkit::Header& header);
    void setHeaderWithoutBackgroundStyles(toolkit::Header& header);
    void setLabelStyles(toolkit::Label& label);
    void setHeadingLabelStyles(toolkit::Label& label);
    void setRightHeadingLabelStyles(toolkit::Label& label);
    void setTitleLabelStyles(toolkit::Label& label);
    void setCenterLabelStyles(toolkit::Label& label);
    void setLightLabelStyles(toolkit::Label& label);
    void setNumericLabelStyles(toolkit::Label& label);
    void setBoldLabelStyles(toolkit::Label& label);
    void setItalicLabelStyles(toolkit::Label& label);
    void setLargeItalicLabelStyles(toolkit::Label& label);
    void setLightBoldLabelStyles(toolkit::Label& label);
    void setLargeBoldLabelStyles(toolkit::Label& label);
    void setLargeLightBoldLabelStyles(toolkit::Label& label);
    void setMassiveDarkBoldLabelStyles(toolkit::Label& label);
    void setInverseRedLargeBoldLabelStyles(toolkit::Label& label);
    void setFocusableLabelStyles(toolkit::Label& label);
    void setFocusedLabelStyles(toolkit::Label& label);
    void setFramedLabelStyles(toolkit::Label& label, const scene::TexturePtr& frame);
    void setHTMLLabelStyles(toolkit::Label& label);
    void setCenteredTextRendererStyles(toolkit::TextRenderer& renderer);

    // ListStyles.cpp
    void bindListStyles();
    void setScrollerStyles(toolkit::ScrollContainer& scroller);
    void setScrollContainerStyles(toolkit::ScrollContainer& container);
    void setListStyles(toolkit::List& list);
    void setNoBackgroundListStyles(toolkit::List& list);
    void setPickerListStyles(toolkit::PickerList& picker);
    void setPickerListButtonStyles(toolkit::Button& button);
    void setPickerListItemRendererStyles(toolkit::TextItemRenderer& row);
    void setSimpleScrollBarStyles(toolkit::SimpleScrollBar& bar);
    void setHorizontalSimpleScrollBarThumbStyles(toolkit::Button& thumb);
    void setVerticalSimpleScrollBarThumbStyles(toolkit::Button& thumb);

    // ValueStyles.cpp
    void bindValueStyles();
    void setProgressBarStyles(toolkit::ProgressBar& bar);
    void setSliderStyles(toolkit::Slider& slider);
    void setVerticalSliderMinimumTrackStyles(toolkit::Button& track);
    void setVerticalSliderMaximumTrackStyles(toolkit::Button& track);
    void setSliderNubStyles(toolkit::Button& nub);
    void setSteeringSliderNubStyles(toolkit::Button& nub);
    void setAccelerationSliderNubStyles(toolkit::Button& nub);
    void setBaseTextInputStyles(toolkit::TextInput& input);
    void setTextInputStyles(toolkit::TextInput& input);
    void setPresetNameTextInputStyles(toolkit::TextInput& input);

    const scene::AssetManager& assets_;
    bool scaleToDPI_;
    ThemeMetrics metrics_;
    ThemeFormats formats_;
    ThemeTextures textures_;
};

} // namespace haulcraft
