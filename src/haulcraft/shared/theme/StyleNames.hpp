/*
 * Holds the style names as constants, so that the code that binds a look and the control that asks
 * for it use the same text. A name has an effect only for the control type it is bound with, and a
 * control without a name gets that type's default look. The groups below follow those control
 * types. The constants are inline and view string literals, so the header can be included in many
 * places and the views stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The names by which controls ask the theme for a look.
namespace haulcraft::StyleNames {

// Buttons and toggle buttons
inline constexpr std::string_view NARROW_BUTTON = "narrow-button";
inline constexpr std::string_view HEADER_BUTTON = "header-button";
inline constexpr std::string_view ROUND_BUTTON = "round-button";

// Buttons
inline constexpr std::string_view THIN_BUTTON = "thin-button";
inline constexpr std::string_view WIDE_BUTTON = "wide-button";
inline constexpr std::string_view SMALL_PADDED_BUTTON = "small-padded-button";
inline constexpr std::string_view PADDED_BUTTON = "padded-button";
inline constexpr std::string_view LARGE_PADDED_BUTTON = "large-padded-button";
inline constexpr std::string_view HYPERLINK_BUTTON = "link-button";
inline constexpr std::string_view LARGE_ROUND_BUTTON = "large-round-button";
inline constexpr std::string_view RESET_BUTTON = "reset-button";
inline constexpr std::string_view LIGHT_BUTTON = "light-button";
inline constexpr std::string_view GREEN_BUTTON = "green-button";
inline constexpr std::string_view ICON_BUTTON = "icon-button";
inline constexpr std::string_view SELECTED_BUTTON = "selected-button";
inline constexpr std::string_view HOME_BUTTON = "home-button";
inline constexpr std::string_view MODULE_SELECT_BUTTON = "module-select-button";
inline constexpr std::string_view MODULE_SELECT_ABOUT_BUTTON = "module-select-about-button";
inline constexpr std::string_view FULLSCREEN_BUTTON = "fullscreen-button";
inline constexpr std::string_view EXIT_FULLSCREEN_BUTTON = "exit-fullscreen-button";
inline constexpr std::string_view STOP_BUTTON = "stop-button";
inline constexpr std::string_view REWIND_BUTTON = "rewind-button";
inline constexpr std::string_view SKINNY_BUTTON = "skinny-button";
inline constexpr std::string_view TEXT_BUTTON = "text-button";
inline constexpr std::string_view TEXT_ONLY_BUTTON = "text-only-button";
inline constexpr std::string_view RED_TEXT_ONLY_BUTTON = "red-text-only-button";
inline constexpr std::string_view STEERING_SLIDER_NUB = "steering-slider-nub";
inline constexpr std::string_view ACCELERATION_SLIDER_NUB = "acceleration-slider-nub";

// Toggle buttons
inline constexpr std::string_view DAY_BUTTON = "day-button";
inline constexpr std::string_view OLD_DAY_BUTTON = "old-day-button";
inline constexpr std::string_view PAUSE_PLAY_BUTTON = "pause-play-button";
inline constexpr std::string_view TALL_TAB_BAR_TAB = "tall-tab-bar-tab";

// Check boxes
inline constexpr std::string_view DARK_TEXT_CHECK = "dark-text-check";

// Labels
inline constexpr std::string_view RIGHT_HEADING = "right-heading";
inline constexpr std::string_view LIGHT_HEADING = "light-heading";
inline constexpr std::string_view CENTER_DETAIL_LABEL = "center-detail-label";
// Uses the same text formats as the default label and differs from it in the centring renderer.
inline constexpr std::string_view CENTER_LABEL = "center-label";
// Light text for dark backgrounds; when disabled it falls back to the same format as the default
// label.
inline constexpr std::string_view LIGHT_LABEL = "light-label";
inline constexpr std::string_view RIGHT_LABEL = "right-label";
// Extra large, bold and centred, with no separate look when disabled.
inline constexpr std::string_view TITLE_LABEL = "title-label";
inline constexpr std::string_view LIGHT_TITLE_LABEL = "light-title-label";
inline constexpr std::string_view RED_LABEL = "red-label";
// Looks like LARGE_BOLD_LABEL until it is disabled: that one then changes its format and this one
// does not.
inline constexpr std::string_view NUMERIC_LABEL = "numeric-label";
inline constexpr std::string_view RED_NUMERIC_LABEL = "red-numeric-label";
inline constexpr std::string_view BOLD_LABEL = "bold-label";
inline constexpr std::string_view ITALIC_LABEL = "italic-label";
// The light counterpart of BOLD_LABEL. Neither of them changes its text when disabled.
inline constexpr std::string_view LIGHT_BOLD_LABEL = "light-bold-label";
inline constexpr std::string_view BIGGER_BOLD_LABEL = "bigger-bold-label";
inline constexpr std::string_view LARGE_BOLD_LABEL = "large-bold-label";
// Has a disabled format of its own, as LARGE_BOLD_LABEL does.
inline constexpr std::string_view LARGE_LIGHT_BOLD_LABEL = "large-light-bold-label";
inline constexpr std::string_view RED_BIGGER_BOLD_LABEL = "red-bigger-bold-label";
inline constexpr std::string_view RED_LARGE_BOLD_LABEL = "red-large-bold-label";
// Light text on a padded red block. The text format is that of LARGE_LIGHT_BOLD_LABEL, but it
// stays the same when disabled.
inline constexpr std::string_view RED_LARGE_BOLD_LABEL_INVERSE = "red-large-bold-label-inverse";
// The text is read as HTML, and its size grows with the screen class, up to 1.3 times the regular
// size on large screens.
inline constexpr std::string_view HTML_LABEL = "html-label";
inline constexpr std::string_view PANEL_TITLE_LABEL = "panel-title-label";
// The resting half of a pair with FOCUSED_LABEL. Both use the same text, padding and minimum size,
// so changing from one name to the other swaps only the frame around the label.
inline constexpr std::string_view FOCUSABLE_LABEL = "focusable-label";
inline constexpr std::string_view FOCUSED_LABEL = "focused-label";
// A single format covers both the enabled and the disabled state.
inline constexpr std::string_view MASSIVE_DARK_BOLD_LABEL = "massive-dark-bold-label";
inline constexpr std::string_view MASSIVE_RED_BOLD_LABEL = "massive-red-bold-label";
// Differs from ITALIC_LABEL only in its text format; neither sets a background, padding or
// renderer.
inline constexpr std::string_view LARGE_ITALIC_LABEL = "large-italic-label";

// The text inside a control
inline constexpr std::string_view CENTER_TEXT_RENDERER = "center-text-renderer";
inline constexpr std::string_view EXTRA_LARGE_DARK_TEXT_RENDERER = "extra-large-dark-text-renderer";
inline constexpr std::string_view RED_TEXT_RENDERER = "red-text-renderer";
inline constexpr std::string_view DARK_TEXT_RENDERER = "dark-text-renderer";
inline constexpr std::string_view ITALIC_TEXT_RENDERER = "italicTextRenderer";
inline constexpr std::string_view LARGE_ITALIC_TEXT_RENDERER = "italicTextRenderer";

// Text inputs
inline constexpr std::string_view RED_INPUT = "red-input";
inline constexpr std::string_view UNTEXTURED_TEXT_INPUT = "untextured-text-input";
inline constexpr std::string_view PRESET_NAME_TEXT_INPUT = "preset-name-text-input";

// Lists, spinners and their rows
inline constexpr std::string_view NO_BACKGROUND_LIST = "no-background-list";
inline constexpr std::string_view NUMERIC_SPINNER = "numeric-spinner";
inline constexpr std::string_view TEXTLESS_SPINNER = "textless-spinner";
inline constexpr std::string_view REPEATING_TEXTLESS_SPINNER = "repeating-textless-spinner";
inline constexpr std::string_view BOLD_SPINNER_LIST_ITEM_RENDERER = "bold-spinner-list-item-renderer";
inline constexpr std::string_view TEXTLESS_SPINNER_LIST_ITEM_RENDERER = "textless-spinner-list-item-renderer";

// Progress bars
inline constexpr std::string_view BAR_GAUGE = "bar-gauge";
inline constexpr std::string_view RED_BAR_GAUGE = "red-bar-gauge";

// Sliders
inline constexpr std::string_view CARGO_POSITION_SLIDER = "cargo-position-slider";

// Tab bars
inline constexpr std::string_view TALL_TAB_BAR = "tall-tab-bar";

// Alerts and their headers
inline constexpr std::string_view ANNOTATION_ALERT = "annotation-alert";
inline constexpr std::string_view ANNOTATION_ALERT_HEADER = "annotation-alert-header";

// Names without a look of their own
inline constexpr std::string_view LITE_LABEL = "lite-label";
inline constexpr std::string_view PARKING_ROUND_BUTTON = "parking-round-button";

} // namespace haulcraft::StyleNames
