/*
 * Styles alerts and callouts. An alert is put together from several looks: bindPopUpStyles binds
 * its header, message and button group by the names that Alert defines, and the group in turn
 * names its buttons so that they find their own method. A callout is styled in one step, with a
 * background and an arrow for each of its four sides.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "toolkit/Alert.hpp"
#include "toolkit/Callout.hpp"

namespace haulcraft {
namespace {

using toolkit::Alert;
using toolkit::Callout;

// Set on the group in setAlertButtonGroupStyles and bound in bindPopUpStyles; both must use the
// same name for alert buttons to get their look.
constexpr std::string_view ALERT_BUTTON = "alert-button";

} // namespace

void BaseRoadmereTheme::bindPopUpStyles() {
    using Theme = BaseRoadmereTheme;
    bindDefault<Alert>(&Theme::setAlertStyles);
    bind<toolkit::Header>(Alert::HEADER_STYLE_NAME, &Theme::setHeaderWithoutBackgroundStyles);
    bind<toolkit::TextRenderer>(Alert::MESSAGE_STYLE_NAME, &Theme::setAlertMessageTextRendererStyles);
    bind<toolkit::ButtonGroup>(Alert::BUTTON_GROUP_STYLE_NAME, &Theme::setAlertButtonGroupStyles);
    bind<toolkit::Button>(ALERT_BUTTON, &Theme::setAlertButtonGroupButtonStyles);
    bindDefault<Callout>(&Theme::setCalloutStyles);
}

void BaseRoadmereTheme::setAlertStyles(Alert& alert) const {
    const double gutter = metrics_.gutterSize;
    const double small = metrics_.smallGutterSize;
    // The body scrolls, so a message too long for the maximum height set below can still be read.
    setScrollerStyles(alert.body());
    alert.setBackground(scene::make<scene::Image>(textures_.backgroundPopUpSkinTextures));
    alert.header().setPaddingTop(gutter + small);
    alert.body().setPadding({small, gutter, small, gutter});
    alert.setGap(gutter);
    alert.setMaxWidth(metrics_.popUpFillSize);
    alert.setMaxHeight(metrics_.popUpFillSize);
    alert.setMessageFormat(formats_.lightElementFormat);
}

void BaseRoadmereTheme::setAlertButtonGroupStyles(toolkit::ButtonGroup& group) const {
    // The cast lets an integer gutterSize fill the floating-point gap, since braces reject a
    // narrowing conversion.
    group.setLayout(toolkit::HorizontalLayout{.gap = double(metrics_.gutterSize),
                                              .horizontalAlign = toolkit::Alignment::Center,
                                              .verticalAlign = toolkit::Alignment::Stretch});
    group.setPadding(metrics_.gutterSize);
    group.setButtonStyleName(ALERT_BUTTON);
}

void BaseRoadmereTheme::setAlertButtonGroupButtonStyles(toolkit::Button& button) const {
    // Has to come first: the width and top padding below then replace whatever the ordinary button
    // look sets.
    setButtonStyles(button);
    button.setMinWidth(2 * metrics_.controlSize);
    button.setPaddingTop(metrics_.gutterSize);
}

void BaseRoadmereTheme::setAlertMessageTextRendererStyles(toolkit::TextRenderer& message) const {
    message.setWordWrap(true);
    message.setBalancedWrap(true);
    message.setTextFormat(formats_.lightTextFormatStyleSet);
}

void BaseRoadmereTheme::setCalloutStyles(Callout& callout) const {
    const double side = metrics_.calloutBackgroundMinSize;
    callout.setBackground(Skins::textured(textures_.calloutBackgroundTexture, side, side));
    // The first entry is written out as a std::pair so that the compiler can deduce the list's
    // element type; the other entries follow it.
    for (const auto& [edge, texture] : {std::pair{Callout::Side::Top, textures_.calloutTopArrowSkinTexture},
                                        {Callout::Side::Right, textures_.calloutRightArrowSkinTexture},
                                        {Callout::Side::Bottom, textures_.calloutBottomArrowSkinTexture},
                                        {Callout::Side::Left, textures_.calloutLeftArrowSkinTexture}}) {
        // Made inside the loop so that each side owns a separate image.
        const auto arrow = scene::make<scene::Image>(texture);
        // At a scale of 2 the arrow is drawn at its texture's own size, at a scale of 1 at half of
        // it.
        arrow->setScale(metrics_.scale / 2);
        callout.setArrow(edge, arrow);
    }
    // Negative, so the arrow overlaps the background by 6 and no seam shows between them.
    callout.setArrowGap(-6);
    callout.setPadding(metrics_.smallGutterSize);
}

} // namespace haulcraft
