/*
 * Styles scrolling containers, lists, picker lists, their rows and their scroll bars.
 * bindListStyles connects control types and style names to the methods. Some looks are reached in
 * steps: a picker gets a list factory, the list it makes names its rows, and that name leads back
 * to a style method here; a scroll bar names its thumb in the same way. The save and file row
 * looks take a plain Control and are not bound here, so their callers apply them directly.
 */
#include "haulcraft/shared/controls/ListWithKeyboardSupport.hpp"
#include "haulcraft/shared/theme/BaseRoadmereTheme.hpp"
#include "haulcraft/shared/theme/Skins.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/PickerList.hpp"
#include "toolkit/TextItemRenderer.hpp"

namespace haulcraft {
namespace {

using namespace ThemeColors;
using toolkit::Button;
using toolkit::State;
using toolkit::TextItemRenderer;

// Both the binding and pickerListListFactory use this constant; if the two differed, picker rows
// would miss their own look.
constexpr std::string_view PICKER_ROW = "picker-list-item-renderer";
// The two thumb names are chosen by setSimpleScrollBarStyles and bound in bindListStyles, so a
// bar's direction decides which thumb method runs.
constexpr std::string_view HORIZONTAL_THUMB = "horizontal-scroll-bar-thumb";
constexpr std::string_view VERTICAL_THUMB = "vertical-scroll-bar-thumb";

} // namespace

void BaseRoadmereTheme::bindListStyles() {
    using Theme = BaseRoadmereTheme;
    bindDefault<toolkit::ScrollContainer>(&Theme::setScrollContainerStyles);
    bindDefault<toolkit::List>(&Theme::setListStyles);
    bind<toolkit::List>(StyleNames::NO_BACKGROUND_LIST, &Theme::setNoBackgroundListStyles);
    bindDefault<TextItemRenderer>(&Theme::setItemRendererStyles);
    bindDefault<toolkit::PickerList>(&Theme::setPickerListStyles);
    bind<Button>(toolkit::PickerList::BUTTON_STYLE_NAME, &Theme::setPickerListButtonStyles);
    bind<TextItemRenderer>(PICKER_ROW, &Theme::setPickerListItemRendererStyles);
    bindDefault<toolkit::SimpleScrollBar>(&Theme::setSimpleScrollBarStyles);
    bind<Button>(HORIZONTAL_THUMB, &Theme::setHorizontalSimpleScrollBarThumbStyles);
    bind<Button>(VERTICAL_THUMB, &Theme::setVerticalSimpleScrollBarThumbStyles);
}

// The part shared by plain containers, both list looks and the body of an alert, so that they all
// get their scroll bars from one factory.
void BaseRoadmereTheme::setScrollerStyles(toolkit::ScrollContainer& scroller) const {
    scroller.setScrollBarFactory(&scrollBarFactory);
}

void BaseRoadmereTheme::setScrollContainerStyles(toolkit::ScrollContainer& container) const {
    setScrollerStyles(container);
}

// A list that the arrow keys reach shows its focus as every other control does.
void BaseRoadmereTheme::setListStyles(toolkit::List& list) const {
    setScrollerStyles(list);
    list.setFocusIndicator(focusSkinFactory());
    // A new image is made for each list, while the texture behind it is shared.
    list.setBackground(scene::make<scene::Image>(textures_.textInputTexture));
    list.setPadding(2);
    list.setMinimumDragDistance(0.35);
}

// Repeats the scroll, focus and drag settings of setListStyles, so a change to those has to be
// made in both. It clears the background explicitly and drops the padding of 2 that kept rows off
// the frame.
void BaseRoadmereTheme::setNoBackgroundListStyles(toolkit::List& list) const {
    setScrollerStyles(list);
    list.setFocusIndicator(focusSkinFactory());
    list.setBackground(nullptr);
    list.setPadding(0);
    list.setMinimumDragDistance(0.35);
}

void BaseRoadmereTheme::setItemRendererStyles(TextItemRenderer& row) const {
    const auto skin = Skins::plain(scene::WHITE, metrics_.gridSize, metrics_.gridSize);
    // Selection is shown by the grey background alone, because the loop below gives the selected
    // states the same dark text as the others.
    skin->setColorFor(State::UpAndSelected, 0xDDDDDD);
    row.setBackground(skin);
    for (const State state : {State::Up, State::Down, State::Disabled, State::UpAndSelected, State::DownAndSelected})
        row.setTextFormat(state, formats_.darkElementFormat);
    const double gutter = metrics_.gutterSize;
    const double small = metrics_.smallGutterSize;
    // The order is top, right, bottom, left, so rows get the small gutter above and below and the
    // full gutter at the sides.
    row.setPadding({small, gutter, small, gutter});
    row.setMinSize(metrics_.gridSize, metrics_.gridSize);
    row.setMinTouchSize(metrics_.gridSize, metrics_.gridSize);
    row.setIconLoaderFactory(factory(&BaseRoadmereTheme::imageLoaderFactory));
}

// Sets colours and nothing else; padding and minimum size stay with the row itself. Selected,
// focused and pressed rows share one colour, so they cannot be told apart, while hovering has a
// lighter one.
void BaseRoadmereTheme::setParkingSaveListItemRendererStyles(toolkit::Control& row) const {
    constexpr scene::Color CHOSEN_COLOR = 0x8895D9;
    const auto skin = Skins::plain(scene::WHITE);
    skin->setColorFor(State::Hover, 0xAAB7FB);
    for (const State state : {State::UpAndSelected, State::Focused, State::Down})
        skin->setColorFor(state, CHOSEN_COLOR);
    row.setBackground(skin);
}

// Unlike the parking save rows, these get no colour for focus, and they also receive the padding
// and minimum sizes of ordinary list rows.
void BaseRoadmereTheme::setFileListItemRendererStyles(toolkit::Control& row) const {
    const auto skin = Skins::plain(scene::WHITE);
    skin->setColorFor(State::Hover, DROPDOWN_LIST_HOVER_COLOR);
    for (const State state : {State::UpAndSelected, State::Down})
        skin->setColorFor(state, 0xDDDDDD);
    row.setBackground(skin);
    const double gutter = metrics_.gutterSize;
    const double small = metrics_.smallGutterSize;
    row.setPadding({small, gutter, small, gutter});
    row.setMinSize(metrics_.gridSize, metrics_.gridSize);
    row.setMinTouchSize(metrics_.gridSize, metrics_.gridSize);
}

void BaseRoadmereTheme::setPickerListStyles(toolkit::PickerList& picker) const {
    picker.setListFactory(&pickerListListFactory);
}

// A static function, so it has no theme to read from. It therefore passes on a style name and
// leaves the look of the rows to setPickerListItemRendererStyles.
std::shared_ptr<toolkit::List> BaseRoadmereTheme::pickerListListFactory() {
    auto list = scene::make<ListWithKeyboardSupport>(false);
    list->content().setLayout(toolkit::VerticalLayout{.horizontalAlign = toolkit::Alignment::Stretch,
                                                      .verticalAlign = toolkit::Alignment::End});
    list->setScrollBarsAlwaysShown(true);
    list->setItemStyleName(PICKER_ROW);
    return list;
}

void BaseRoadmereTheme::setPickerListButtonStyles(Button& button) const {
    const auto skin = Skins::textured(textures_.textInputTexture, metrics_.controlSize, metrics_.controlSize);
    skin->setColorFor(State::Disabled, BUTTON_DISABLED_COLOR);
    button.setBackground(skin);
    setBaseButtonStyles(button);
    // Comes after setBaseButtonStyles so that the dark text wins over any format set there.
    button.setTextFormat(formats_.darkElementFormat);
    button.setTextFormat(State::Down, formats_.darkElementFormat);

    // The icon is square, and three quarters of the usual side on ultra-wide screens: a height of
    // 40 would give 30.
    const int side = platform::toInt(PICKER_LIST_HEIGHT_MOBILE * (metrics_.shape == ScreenShape::UltraWide ? 0.75 : 1));
    button.setIcon(Skins::textured(textures_.dropdownIconTexture, side, side));
    button.setIconPosition(toolkit::IconPosition::Right);
    button.setIconOffset({-1, 0});
    button.setPadding({.top = 1, .right = 0, .bottom = 1, .left = 10});
    // With the icon on the right, the unlimited gap takes up the spare width and pushes the icon
    // to the far edge. The minimum gap keeps a long text from running into it.
    button.setGap(platform::INFINITE);
    button.setMinGap(metrics_.smallGutterSize);
}

void BaseRoadmereTheme::setPickerListItemRendererStyles(TextItemRenderer& row) const {
    const auto skin = Skins::plain(DROPDOWN_LIST_DEFAULT_COLOR, 60, 30);
    skin->setColorFor(State::Hover, DROPDOWN_LIST_HOVER_COLOR);
    skin->setColorFor(State::UpAndSelected, DROPDOWN_LIST_SELECTED_COLOR);
    row.setBackground(skin);
    row.setTextFormat(State::Up, formats_.darkElementFormat);
    row.setTextFormat(State::Disabled, formats_.disabledElementFormat);
    const double gutter = metrics_.gutterSize;
    const double small = metrics_.smallGutterSize;
    // The gutters are the other way round from ordinary rows: the larger one is above and below
    // the text, the smaller one at its sides.
    row.setPadding({gutter, small, gutter, small});
    // Dividing by 4.0 keeps the fraction even if gridSize is an integer: 50 gives 12.5, not 12.
    // Rows may be this low because the padding adds height of its own.
    row.setMinSize(metrics_.gridSize, metrics_.gridSize / 4.0);
    row.setMinTouchSize(metrics_.gridSize, metrics_.gridSize / 4.0);
}

// Padding is dropped on one side only, the top of a horizontal bar or the left of a vertical one.
// With a gutter of 4, a horizontal bar gets 0, 4, 4, 4 and a vertical one 4, 4, 4, 0, read as top,
// right, bottom, left.
void BaseRoadmereTheme::setSimpleScrollBarStyles(toolkit::SimpleScrollBar& bar) const {
    const bool horizontal = bar.direction() == toolkit::Direction::Horizontal;
    const double gutter = metrics_.scrollBarGutterSize;
    bar.setPadding(
        {.top = horizontal ? 0 : gutter, .right = gutter, .bottom = gutter, .left = horizontal ? gutter : 0});
    bar.setThumbStyleName(horizontal ? HORIZONTAL_THUMB : VERTICAL_THUMB);
}

// The thickness comes from the texture's height, so the texture must be loaded by now. The width
// is just a starting length along the bar; the vertical thumb swaps the two roles.
void BaseRoadmereTheme::setHorizontalSimpleScrollBarThumbStyles(Button& thumb) const {
    const scene::TexturePtr& texture = textures_.horizontalScrollBarThumbSkinTexture;
    thumb.setBackground(Skins::textured(texture, metrics_.smallGutterSize, texture->height()));
}

void BaseRoadmereTheme::setVerticalSimpleScrollBarThumbStyles(Button& thumb) const {
    const scene::TexturePtr& texture = textures_.verticalScrollBarThumbSkinTexture;
    thumb.setBackground(Skins::textured(texture, texture->width(), metrics_.smallGutterSize));
}

} // namespace haulcraft
