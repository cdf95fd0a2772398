/*
 * Keeps the measurements, text formats and textures of the application's look, together with the
 * style functions that apply them to controls. A subclass constructs the theme and calls
 * initialize, which registers each group of style functions through the bind templates. From then
 * on the toolkit finds a style by the control's type and style name, and other code reaches the
 * theme through instance(). Style functions are const: they read the shared members and change
 * just the control they are given.
 */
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

    // Throws when no initialised theme is alive. The reference is good only as long as that theme
    // lives.
    static BaseRoadmereTheme& instance();

    // These accessors return references to members, so a caller must not keep one beyond the life
    // of the theme.
    const ThemeMetrics& metrics() const { return metrics_; }
    const ThemeFormats& formats() const { return formats_; }
    const ThemeTextures& textures() const { return textures_; }
    double themeScale() const { return metrics_.themeScale(); }
    ScreenSize screenSize() const { return metrics_.screenSize(); }
    /// No size depends on it.
    bool scaleToDPI() const { return scaleToDPI_; }

    // The looks that a module's theme extension builds on.
    void setBaseButtonStyles(toolkit::Button& button) const;
    // An extension calls one of these looks first and makes its own changes afterwards; in the
    // other order the look would overwrite the paddings and text formats it sets itself.
    void setNarrowButtonStyles(toolkit::Button& button) const;
    void setBarGaugeProgressBarStyles(toolkit::ProgressBar& bar) const;
    void setParkingSaveListItemRendererStyles(toolkit::Control& row) const;
    void setFileListItemRendererStyles(toolkit::Control& row) const;

protected:
    // The screen's size and shape are read once, here, so the theme does not follow a later change
    // of either. The constructor leaves the theme unpublished: until initialize runs, instance()
    // does not return it.
    BaseRoadmereTheme(const scene::AssetManager& assets, const scene::TextureAtlas& atlas, bool scaleToDPI);

    /// Makes this the theme in force.
    void initialize();
    // Called from initialize. A subclass that overrides it to add bindings must also call this
    // version, or the looks bound here are lost.
    virtual void initializeStyleProviders();

    // Sets the look of a control type that applies without a style name. Owner may be a subclass
    // of this theme; the cast down to it is unchecked, so this object must really be an Owner.
    template <class Kind, class Owner, class Styled>
    void bindDefault(void (Owner::*style)(Styled&) const) {
        // The style may take a base class of the control: this is how one function for Button also
        // serves ToggleButton and Check. A style for an unrelated control does not compile.
        static_assert(std::derived_from<Kind, Styled>);
        styleEntry<Kind>().setDefaultFunction(toolkit::styleFunction(static_cast<const Owner*>(this), style));
    }
    // Sets a named look. Names are kept for each control type separately, so a name that both
    // Button and ToggleButton use, such as HEADER_BUTTON, has to be bound once for each.
    template <class Kind, class Owner, class Styled>
    void bind(std::string_view styleName, void (Owner::*style)(Styled&) const) {
        static_assert(std::derived_from<Kind, Styled>);
        styleEntry<Kind>().setFunction(styleName, toolkit::styleFunction(static_cast<const Owner*>(this), style));
    }

    /// A factory that ends with the theme.
    template <class Part>
    toolkit::Factory<Part> factory(std::shared_ptr<Part> (BaseRoadmereTheme::*method)() const) const {
        return scene::Callback<std::shared_ptr<Part>()>(this, method);
    }
    std::shared_ptr<toolkit::TextRenderer> centerRendererFactory() const;

    // The default look of both Button and ToggleButton, and the start of the narrow, home and
    // skinny looks, so a change here shows in all of them.
    void setButtonStyles(toolkit::Button& button) const;
    void setItemRendererStyles(toolkit::TextItemRenderer& row) const;
    void setCustomNumericStepperStyles(toolkit::Control& stepper) const;

private:
    using ImagePtr = std::shared_ptr<scene::Image>;

    void initializeGlobals();
    void initializeStage();

    // Factories, in BaseRoadmereTheme.cpp.
    std::shared_ptr<toolkit::TextRenderer> textRendererFactory() const;
    std::shared_ptr<toolkit::TextRenderer> rightRendererFactory() const;
    std::shared_ptr<toolkit::ImageLoader> imageLoaderFactory() const;
    ImagePtr focusSkinFactory() const;
    // The static factories use nothing of the theme, so unlike the const ones they need no binding
    // to it.
    static std::shared_ptr<toolkit::TextEditor> textEditorFactory();
    static toolkit::DisplayObjectPtr popUpOverlayFactory();
    static std::shared_ptr<toolkit::SimpleScrollBar> scrollBarFactory();
    static std::shared_ptr<toolkit::List> pickerListListFactory();
    ImagePtr icon(std::string_view assetName, double side) const;

    // ButtonStyles.cpp
    void bindButtonStyles();
    void setHeaderButtonStyles(toolkit::Button& button) const;
    // Besides being a look of its own, this is the base of the pause, stop and rewind buttons.
    void setIconButtonStyles(toolkit::Button& button) const;
    void setHomeButtonStyles(toolkit::Button& button) const;
    void setTextOnlyButtonStyles(toolkit::Button& button) const;
    void setTextButtonStyles(toolkit::Button& button) const;
    void setSkinnyButtonStyles(toolkit::Button& button) const;
    void setModuleSelectButtonStyles(toolkit::Button& button) const;
    void setModuleSelectAboutButtonStyles(toolkit::Button& button) const;
    void setRoundToggleButtonStyles(toolkit::Button& button) const;
    void setDayButtonStyles(toolkit::Button& button) const;
    // Not bound to a name: it holds the measurements that setDayButtonStyles applies after its
    // colours and text formats.
    void setBaseDayButtonStyles(toolkit::Button& button) const;
    void setPausePlayButtonStyles(toolkit::Button& button) const;
    void setStopButtonStyles(toolkit::Button& button) const;
    void setRewindButtonStyles(toolkit::Button& button) const;
    // Returns the icon's skin so that the caller can add pictures for further states, as the pause
    // and play button does. With its second parameter it does not fit bind, so each playback
    // button has a small function of its own.
    std::shared_ptr<toolkit::Skin> setPlaybackButtonStyles(toolkit::Button& button, std::string_view assetName) const;
    // Takes a Button although it is bound for Check, so it can set only what every button has.
    void setCheckStyles(toolkit::Button& check) const;
    void setDarkTextCheckStyles(toolkit::Button& check) const;

    // PopUpStyles.cpp
    void bindPopUpStyles();
    void setAlertStyles(toolkit::Alert& alert) const;
    void setAlertButtonGroupStyles(toolkit::ButtonGroup& group) const;
    void setAlertButtonGroupButtonStyles(toolkit::Button& button) const;
    void setAlertMessageTextRendererStyles(toolkit::TextRenderer& message) const;
    void setCalloutStyles(toolkit::Callout& callout) const;

    // LabelStyles.cpp
    void bindLabelStyles();
    void setHeaderStyles(toolkit::Header& header) const;
    void setHeaderWithoutBackgroundStyles(toolkit::Header& header) const;
    void setLabelStyles(toolkit::Label& label) const;
    void setHeadingLabelStyles(toolkit::Label& label) const;
    void setRightHeadingLabelStyles(toolkit::Label& label) const;
    void setTitleLabelStyles(toolkit::Label& label) const;
    void setCenterLabelStyles(toolkit::Label& label) const;
    void setLightLabelStyles(toolkit::Label& label) const;
    void setNumericLabelStyles(toolkit::Label& label) const;
    void setBoldLabelStyles(toolkit::Label& label) const;
    void setItalicLabelStyles(toolkit::Label& label) const;
    void setLargeItalicLabelStyles(toolkit::Label& label) const;
    void setLightBoldLabelStyles(toolkit::Label& label) const;
    void setLargeBoldLabelStyles(toolkit::Label& label) const;
    void setLargeLightBoldLabelStyles(toolkit::Label& label) const;
    void setMassiveDarkBoldLabelStyles(toolkit::Label& label) const;
    void setInverseRedLargeBoldLabelStyles(toolkit::Label& label) const;
    void setFocusableLabelStyles(toolkit::Label& label) const;
    void setFocusedLabelStyles(toolkit::Label& label) const;
    // The frame parameter keeps this out of bind, which takes functions of the control alone;
    // another style function has to call it.
    void setFramedLabelStyles(toolkit::Label& label, const scene::TexturePtr& frame) const;
    void setHTMLLabelStyles(toolkit::Label& label) const;
    void setCenteredTextRendererStyles(toolkit::TextRenderer& renderer) const;

    // ListStyles.cpp
    void bindListStyles();
    void setScrollerStyles(toolkit::ScrollContainer& scroller) const;
    void setScrollContainerStyles(toolkit::ScrollContainer& container) const;
    void setListStyles(toolkit::List& list) const;
    void setNoBackgroundListStyles(toolkit::List& list) const;
    void setPickerListStyles(toolkit::PickerList& picker) const;
    void setPickerListButtonStyles(toolkit::Button& button) const;
    void setPickerListItemRendererStyles(toolkit::TextItemRenderer& row) const;
    void setSimpleScrollBarStyles(toolkit::SimpleScrollBar& bar) const;
    void setHorizontalSimpleScrollBarThumbStyles(toolkit::Button& thumb) const;
    void setVerticalSimpleScrollBarThumbStyles(toolkit::Button& thumb) const;

    // ValueStyles.cpp
    void bindValueStyles();
    void setProgressBarStyles(toolkit::ProgressBar& bar) const;
    void setSliderStyles(toolkit::Slider& slider) const;
    void setVerticalSliderMinimumTrackStyles(toolkit::Button& track) const;
    void setVerticalSliderMaximumTrackStyles(toolkit::Button& track) const;
    void setSliderNubStyles(toolkit::Button& nub) const;
    void setSteeringSliderNubStyles(toolkit::Button& nub) const;
    void setAccelerationSliderNubStyles(toolkit::Button& nub) const;
    void setBaseTextInputStyles(toolkit::TextInput& input) const;
    void setTextInputStyles(toolkit::TextInput& input) const;
    void setPresetNameTextInputStyles(toolkit::TextInput& input) const;

    // Held by reference and read whenever a style asks for a picture, so the asset manager must
    // outlive the theme.
    const scene::AssetManager& assets_;
    bool scaleToDPI_;
    // Has to stay above formats_, which is built from it: members are initialised in the order of
    // declaration, not in that of the constructor's list.
    ThemeMetrics metrics_;
    ThemeFormats formats_;
    ThemeTextures textures_;
};

} // namespace haulcraft
