/*
 * Gives headers, labels and centred text renderers their look. bindLabelStyles ties a control
 * type, with or without a style name, to a method, and that method fills in the control from the
 * theme's formats_, metrics_ and textures_. Apart from the HTML look, the label methods send their
 * text formats through setFormats and then add a renderer factory, background or padding where the
 * look needs one. The style methods are const, so what they change is the control they are handed.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Fonts.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/Header.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft {
namespace {

using toolkit::Header;
using toolkit::Label;

// For small, medium and large screens.
constexpr std::array HEADER_HEIGHTS{60.0, 58.0, 48.0};
// Indexed by screenSize() like the heights above, so both arrays need one entry per screen size,
// in the order of that enum's values.
constexpr std::array RICH_TEXT_FACTORS{1.0, 1.15, 1.3};

// On an ultra-wide screen of the small class the header is 60 * 0.82 = 49.2 high instead of 60.
constexpr double ULTRA_WIDE_HEADER_FACTOR = 0.82;
/// This heading lies over the parking lot, where a wall's ticks can run right behind it.
constexpr double RIGHT_HEADING_HALO = 5.5;

// Sets the general format and the one for the disabled state. A caller that leaves out the second
// gets the normal format for both, so such a label looks the same when it is disabled.
void setFormats(Label& label, const scene::TextFormat& normal, const std::optional<scene::TextFormat>& disabled = {}) {
    label.setTextFormat(normal);
    label.setTextFormat(toolkit::State::Disabled, disabled.value_or(normal));
}

} // namespace

// A new label look needs a name in StyleNames, a method and a line here. The method's parameter
// has to match the control type in the angle brackets, which is why the text renderer at the end
// is bound separately from the labels.
void BaseRoadmereTheme::bindLabelStyles() {
    using namespace StyleNames;
    using Theme = BaseRoadmereTheme;
    bindDefault<Header>(&Theme::setHeaderStyles);
    bindDefault<Label>(&Theme::setLabelStyles);
    bind<Label>(Label::HEADING_STYLE_NAME, &Theme::setHeadingLabelStyles);
    bind<Label>(RIGHT_HEADING, &Theme::setRightHeadingLabelStyles);
    bind<Label>(TITLE_LABEL, &Theme::setTitleLabelStyles);
    bind<Label>(CENTER_LABEL, &Theme::setCenterLabelStyles);
    bind<Label>(LIGHT_LABEL, &Theme::setLightLabelStyles);
    bind<Label>(NUMERIC_LABEL, &Theme::setNumericLabelStyles);
    bind<Label>(BOLD_LABEL, &Theme::setBoldLabelStyles);
    bind<Label>(ITALIC_LABEL, &Theme::setItalicLabelStyles);
    bind<Label>(LARGE_ITALIC_LABEL, &Theme::setLargeItalicLabelStyles);
    bind<Label>(LIGHT_BOLD_LABEL, &Theme::setLightBoldLabelStyles);
    bind<Label>(LARGE_BOLD_LABEL, &Theme::setLargeBoldLabelStyles);
    bind<Label>(LARGE_LIGHT_BOLD_LABEL, &Theme::setLargeLightBoldLabelStyles);
    bind<Label>(MASSIVE_DARK_BOLD_LABEL, &Theme::setMassiveDarkBoldLabelStyles);
    bind<Label>(RED_LARGE_BOLD_LABEL_INVERSE, &Theme::setInverseRedLargeBoldLabelStyles);
    bind<Label>(FOCUSABLE_LABEL, &Theme::setFocusableLabelStyles);
    bind<Label>(FOCUSED_LABEL, &Theme::setFocusedLabelStyles);
    bind<Label>(HTML_LABEL, &Theme::setHTMLLabelStyles);
    bind<toolkit::TextRenderer>(CENTER_TEXT_RENDERER, &Theme::setCenteredTextRendererStyles);
}

void BaseRoadmereTheme::setHeaderStyles(Header& header) const {
    // The factor depends on the screen's shape and the base height on its size class, so the two
    // are combined rather than listed as one table.
    const double factor = metrics_.shape == ScreenShape::UltraWide ? ULTRA_WIDE_HEADER_FACTOR : 1;
    header.setMinSize(metrics_.gridSize, metrics_.controlSize);
    header.setHeight(HEADER_HEIGHTS[static_cast<int>(screenSize())] * factor);
    header.setGap(0);
    header.setTitleGap(0);
    header.setBackground(Skins::plain(ThemeColors::DARK_BACKGROUND_COLOR, metrics_.gridSize, metrics_.gridSize));
    header.setTextFormat(formats_.headerElementFormat);
}

// Bound in bindPopUpStyles as the look of an alert's header. It sets neither a background nor a
// fixed height, and unlike the plain header it keeps a small gutter around and between its
// elements.
void BaseRoadmereTheme::setHeaderWithoutBackgroundStyles(Header& header) const {
    header.setMinSize(metrics_.gridSize, metrics_.gridSize);
    header.setPadding(metrics_.smallGutterSize);
    header.setGap(metrics_.smallGutterSize);
    header.setTitleGap(metrics_.smallGutterSize);
    header.setTextFormat(formats_.headerElementFormat);
}

void BaseRoadmereTheme::setLabelStyles(Label& label) const {
    setFormats(label, formats_.darkElementFormat, formats_.disabledElementFormat);
}

void BaseRoadmereTheme::setHeadingLabelStyles(Label& label) const {
    setFormats(label, formats_.largeDarkElementFormat, formats_.largeDisabledElementFormat);
    // The factory is handed over rather than a renderer, so the label can create its own when it
    // needs one.
    label.setTextRendererFactory(factory(&BaseRoadmereTheme::centerRendererFactory));
}

void BaseRoadmereTheme::setRightHeadingLabelStyles(Label& label) const {
    setFormats(label, formats_.largeDarkElementFormat, formats_.largeDisabledElementFormat);
    // Wraps the right-aligned factory and adds the halo to what it makes. The inner factory is
    // captured by value because the label may call this lambda after the method has returned.
    label.setTextRendererFactory([makeRenderer = factory(&BaseRoadmereTheme::rightRendererFactory)] {
        auto renderer = makeRenderer();
        renderer->setHalo(RIGHT_HEADING_HALO);
        return renderer;
    });
}

// No disabled format is passed, so setFormats repeats the bold one for that state.
void BaseRoadmereTheme::setTitleLabelStyles(Label& label) const {
    setFormats(label, formats_.extraLargeBoldDarkElementFormat);
    label.setTextRendererFactory(factory(&BaseRoadmereTheme::centerRendererFactory));
}

void BaseRoadmereTheme::setCenterLabelStyles(Label& label) const {
    setFormats(label, formats_.darkElementFormat, formats_.disabledElementFormat);
    label.setTextRendererFactory(factory(&BaseRoadmereTheme::centerRendererFactory));
}

void BaseRoadmereTheme::setLightLabelStyles(Label& label) const {
    setFormats(label, formats_.lightElementFormat, formats_.disabledElementFormat);
}

// Shares its normal format with the large bold label but has no separate disabled look, so a
// disabled number stays as dark as an enabled one.
void BaseRoadmereTheme::setNumericLabelStyles(Label& label) const {
    setFormats(label, formats_.largeUIDarkElementFormat);
}

void BaseRoadmereTheme::setBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.darkUIElementFormat);
}

void BaseRoadmereTheme::setItalicLabelStyles(Label& label) const {
    setFormats(label, formats_.italicElementFormat);
}

void BaseRoadmereTheme::setLargeItalicLabelStyles(Label& label) const {
    setFormats(label, formats_.largeItalicDarkElementFormat);
}

void BaseRoadmereTheme::setLightBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.lightUIElementFormat);
}

void BaseRoadmereTheme::setLargeBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.largeUIDarkElementFormat, formats_.largeUIDarkDisabledElementFormat);
}

void BaseRoadmereTheme::setLargeLightBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.largeUILightElementFormat, formats_.largeUILightDisabledElementFormat);
}

void BaseRoadmereTheme::setMassiveDarkBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.massiveBoldDarkElementFormat);
}

void BaseRoadmereTheme::setInverseRedLargeBoldLabelStyles(Label& label) const {
    setFormats(label, formats_.largeUILightElementFormat);
    // The skin is created at the default 1 by 1 size, so the padding below is what makes the red
    // block reach past the text: 24 wider and 8 higher, with slightly more room under the text
    // than above it.
    label.setBackground(Skins::plain(0xAA0000));
    label.setPadding({.top = 3, .right = 12, .bottom = 5, .left = 12});
}

// This look and the focused one differ in nothing but the stroke texture, so a change to their
// shared text, padding or minimum size belongs in setFramedLabelStyles.
void BaseRoadmereTheme::setFocusableLabelStyles(Label& label) const {
    setFramedLabelStyles(label, textures_.stroke3pxTexture);
}

void BaseRoadmereTheme::setFocusedLabelStyles(Label& label) const {
    setFramedLabelStyles(label, textures_.greenStroke3pxTexture);
}

// The frame is dereferenced for its width, so its texture must be loaded before a label is styled.
// The skin starts one unit high and as wide as the texture, while the label's own minimum size
// keeps the box large: a controlSize of 40 gives at least 120 by 50.
void BaseRoadmereTheme::setFramedLabelStyles(Label& label, const scene::TexturePtr& frame) const {
    setFormats(label, formats_.darkUIElementFormat);
    label.setBackground(Skins::textured(frame, frame->width(), 1));
    label.setPadding(2 * metrics_.gutterSize);
    label.setMinSize(3 * metrics_.controlSize, 1.25 * metrics_.controlSize);
}

void BaseRoadmereTheme::setHTMLLabelStyles(Label& label) const {
    // Worked out once, when the label is styled, and captured by value, so the factory does not
    // depend on the theme later. A regular size of 20 on a medium screen becomes 20 * 1.15 = 23.
    const double size = metrics_.regularFontSize * RICH_TEXT_FACTORS[static_cast<int>(screenSize())];
    label.setTextRendererFactory([size] {
        auto renderer = scene::make<toolkit::TextRenderer>();
        renderer->setHtml(true);
        // The format goes on the renderer itself, since this look does not call setFormats and
        // leaves the label's own formats alone.
        renderer->setTextFormat({Fonts::FONT_NAME, size, scene::BLACK});
        return renderer;
    });
}

void BaseRoadmereTheme::setCenteredTextRendererStyles(toolkit::TextRenderer& renderer) const {
    renderer.setTextFormat(formats_.centeredTextFormatStyleSet);
    renderer.setTextAlign(scene::Align::Center);
}

} // namespace haulcraft
