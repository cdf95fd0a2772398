/*
 * Puts the theme in force and supplies the parts that its styles share. Construction measures the
 * screen and derives the text formats from those metrics; initialize then publishes the theme,
 * sets the toolkit's defaults and the stage colours, and binds the style functions. The factories
 * make a new object on each call.
 */
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"

#include "haulcraft/shared/theme/Skins.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Errors.hpp"
#include "scene/Engine.hpp"
#include "toolkit/ImageLoader.hpp"
#include "toolkit/SimpleScrollBar.hpp"
#include "toolkit/TextEditor.hpp"

namespace haulcraft {
namespace {

// Set by initialize, so the latest theme initialised wins. The reference is weak and does not keep
// the theme alive.
scene::WeakRef<BaseRoadmereTheme> current;

ScreenShape screenShape() {
    // Ultra-wide is tested first and so wins if a screen passes both tests.
    if (Device::isUltraWidescreenAspectRatio())
        return ScreenShape::UltraWide;
    return Device::isIpadAspectRatio() ? ScreenShape::TabletLike : ScreenShape::Ordinary;
}

} // namespace

BaseRoadmereTheme::BaseRoadmereTheme(const scene::AssetManager& assets, const scene::TextureAtlas& atlas,
                                     bool scaleToDPI)
    : assets_(assets),
      scaleToDPI_(scaleToDPI),
      metrics_(Device::getScreenSize(), screenShape()),
      formats_(metrics_),
      textures_(atlas, assets) {}

BaseRoadmereTheme& BaseRoadmereTheme::instance() {
    // This covers both a theme that was never initialised and one that has since been destroyed.
    if (!current)
        throw platform::IllegalOperationError("There is no theme");
    return *current;
}

void BaseRoadmereTheme::initialize() {
    // Published first, so that code run by the steps below can already call instance().
    current = this;
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseRoadmereTheme::initializeGlobals() {
    // The text renderer needs metrics_ and is therefore bound to this theme; the editor and
    // overlay factories are static and can be passed as plain functions.
    toolkit::Toolkit::instance().defaults() = {.textRendererFactory = factory(&BaseRoadmereTheme::textRendererFactory),
                                               .textEditorFactory = &textEditorFactory,
                                               .overlayFactory = &popUpOverlayFactory,
                                               .calloutStagePadding = double(metrics_.smallGutterSize)};
}

void BaseRoadmereTheme::initializeStage() {
    scene::mainStage().setColor(ThemeColors::PRIMARY_BACKGROUND_COLOR);
    scene::nativeStage().setColor(ThemeColors::PRIMARY_BACKGROUND_COLOR);
}

void BaseRoadmereTheme::initializeStyleProviders() {
    bindButtonStyles();
    bindPopUpStyles();
    bindLabelStyles();
    bindListStyles();
    bindValueStyles();
}

std::shared_ptr<toolkit::TextRenderer> BaseRoadmereTheme::textRendererFactory() const {
    auto renderer = scene::make<toolkit::TextRenderer>();
    // The leading grows with the font: a regular size of 20 gives 7.4.
    renderer->setLeading(metrics_.regularFontSize * 0.37);
    return renderer;
}

// Starts from the plain renderer, so a change to the leading there reaches this one and the
// right-aligned one as well.
std::shared_ptr<toolkit::TextRenderer> BaseRoadmereTheme::centerRendererFactory() const {
    auto renderer = textRendererFactory();
    renderer->setTextAlign(scene::Align::Center);
    return renderer;
}

std::shared_ptr<toolkit::TextRenderer> BaseRoadmereTheme::rightRendererFactory() const {
    auto renderer = textRendererFactory();
    renderer->setTextAlign(scene::Align::End);
    return renderer;
}

std::shared_ptr<toolkit::ImageLoader> BaseRoadmereTheme::imageLoaderFactory() const {
    auto loader = scene::make<toolkit::ImageLoader>();
    loader->setTextureScale(metrics_.scale);
    return loader;
}

BaseRoadmereTheme::ImagePtr BaseRoadmereTheme::focusSkinFactory() const {
    return scene::make<scene::Image>(textures_.whiteStroke3pxTexture, ThemeColors::DROPDOWN_LIST_SELECTED_COLOR);
}

std::shared_ptr<toolkit::TextEditor> BaseRoadmereTheme::textEditorFactory() {
    return scene::make<toolkit::TextEditor>(scene::TextFormat{.align = scene::Align::Center});
}

toolkit::DisplayObjectPtr BaseRoadmereTheme::popUpOverlayFactory() {
    auto overlay = scene::make<scene::Quad>(100, 100, ThemeColors::MODAL_OVERLAY_COLOR);
    overlay->setAlpha(ThemeColors::MODAL_OVERLAY_ALPHA);
    return overlay;
}

std::shared_ptr<toolkit::SimpleScrollBar> BaseRoadmereTheme::scrollBarFactory() {
    return scene::make<toolkit::SimpleScrollBar>();
}

// The picture is drawn in a square with this side, whatever the proportions of its texture.
BaseRoadmereTheme::ImagePtr BaseRoadmereTheme::icon(std::string_view assetName, double side) const {
    return Skins::textured(assets_.getTexture(assetName), side, side);
}

} // namespace haulcraft
