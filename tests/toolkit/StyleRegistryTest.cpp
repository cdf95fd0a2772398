/*
 * Checks which style functions run for a control, when they run, and what they may overwrite, and
 * how a skin picks its colour. The fixture binds three styles to `Button`, each of which notes its
 * name in `applied` and sets its own padding. The notes show the order of the calls, and the
 * padding shows their effect on the control.
 */
#include "toolkit/Check.hpp"
#include "toolkit/Skin.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

class StyleRegistryTest : public ToolkitTest {
protected:
    StyleRegistryTest() {
        StyleEntry& buttons = kit.styles().entry<Button>();
        buttons.setDefaultFunction(style("default", 1));
        buttons.setFunction("a", style("a", 2));
        buttons.setFunction("b", style("b", 3));
    }

    StyleFunction style(const std::string& name, double padding) {
        return {&listener, [this, name, padding](Control& control) {
                    applied.push_back(name);
                    control.setPadding(padding);
                }};
    }

    std::vector<std::string> applied;
};

TEST_F(StyleRegistryTest, BoundNamesRunInOrderInPlaceOfTheDefaultAndAgainWhenTheyChange) {
    const auto button = scene::make<Button>("", "b");
    button->addStyleName("unbound");
    button->addStyleName("a");
    // Styling waits until the button is on the stage, so changing its names before that runs
    // nothing.
    EXPECT_THAT(applied, testing::IsEmpty());

    stage.addChild(button);
    // Two frames, to show that the styles run once and not again in each frame.
    step(2);
    EXPECT_THAT(std::exchange(applied, {}), testing::ElementsAre("b", "a"));

    button->removeStyleName("a");
    button->removeStyleName("b");
    // Each removal restyles at once. Without "a" only "b" is bound, and without both the default
    // steps in, because "unbound" has no function.
    EXPECT_THAT(std::exchange(applied, {}), testing::ElementsAre("b", "default"));

    // An empty function unbinds the name, so a button called "a" falls back to the default. The
    // check named "b" adds nothing, as the styles here belong to `Button`.
    kit.styles().entry<Button>().setFunction("a", {});
    stage.addNew<Button>("", "a");
    stage.addNew<Check>("", "b");
    EXPECT_THAT(applied, testing::ElementsAre("default"));
}

TEST_F(StyleRegistryTest, WhatTheOwnerSetSurvivesStylingAndRestyling) {
    const auto button = scene::make<Button>();
    // Zero counts as set by the owner too, so the styles must leave this side alone.
    button->setPaddingLeft(0);
    stage.addChild(button);
    button->setPaddingTop(9);
    button->setStyleName("b");
    // In the order top, right, bottom, left: 9 and 0 come from the owner, and both 3s come from
    // style "b".
    EXPECT_EQ(button->padding(), (Insets{9, 3, 3, 0}));
}

TEST_F(StyleRegistryTest, ASkinFollowsItsControlAndFallsBackToTheSelectedLook) {
    const auto skin = scene::make<Skin>(0x111111);
    skin->setColorFor(State::Down, 0x222222);
    skin->setColorFor(State::UpAndSelected, 0x333333);
    const auto toggle = add<ToggleButton>(stage, {0, 0, 50, 50});
    toggle->setBackground(skin);

    std::vector<scene::Color> seen;
    for (const auto action :
         {PointerAction::Move, PointerAction::Press, PointerAction::Release, PointerAction::Press}) {
        pointer(action, 10, 10);
        seen.push_back(skin->color());
    }
    // Hovering has no colour of its own and shows the base one. The release selects the toggle,
    // and from then on the colour for the selected state wins, even over the one for Down during
    // the last press.
    EXPECT_THAT(seen, testing::ElementsAre(0x111111, 0x222222, 0x333333, 0x333333));
}

} // namespace
} // namespace toolkit
