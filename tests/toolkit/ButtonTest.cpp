/*
 * Checks that buttons, toggle groups and sliders turn pointer input into the right events and
 * values. Each test places its controls at known coordinates, starts counting an event and then
 * taps or drags. The counts are references, so they are read again after further input without
 * being fetched anew.
 */
#include "toolkit/Slider.hpp"
#include "toolkit/ToggleGroup.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

using scene::Event;
using ButtonTest = ToolkitTest;

TEST_F(ButtonTest, OnlyATouchThatBeginsAndEndsOnAnEnabledButtonPressesIt) {
    const auto button = add<Button>(stage, {40, 40, 10, 10});
    // The touch area grows evenly around the centre (45, 45) to 30 to 60 on both axes, so the tap
    // at (32, 32) hits although the button itself begins at 40.
    button->setMinTouchSize(30, 30);
    const int& presses = count(*button, Event::TRIGGERED);

    tap(32, 32);
    EXPECT_EQ(presses, 1);
    drag({45, 45}, {90, 90}, 3);
    drag({90, 90}, {45, 45}, 3);
    pointer(PointerAction::Press, 45, 45);
    pointer(PointerAction::Cancel, 45, 45);
    button->setEnabled(false);
    tap(45, 45);
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, AToggleGroupAlwaysKeepsOneButtonSelected) {
    ToggleGroup group;
    const int& changes = count(group, Event::CHANGE);
    const std::array toggles{add<ToggleButton>(stage, {0, 0, 20, 20}), add<ToggleButton>(stage, {20, 0, 20, 20}),
                             add<ToggleButton>(stage, {40, 0, 20, 20})};
    for (const auto& toggle : toggles)
        group.addItem(toggle);
    tap(10, 10);
    EXPECT_TRUE(toggles[0]->isSelected());
    // The count began before the items were added, so neither adding them nor tapping the selected
    // button may report a change.
    EXPECT_EQ(changes, 0);

    tap(50, 10);
    EXPECT_FALSE(toggles[0]->isSelected());
    // Removing the selected button moves the selection to one that is left, which is the second
    // change after the tap.
    group.removeItem(*toggles[2]);
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(ButtonTest, ASlidersThumbKeepsItsGripAndStopsExactlyAtTheEnds) {
    const auto slider = add<Slider>(stage, {0, 0, 20, 100}, Direction::Vertical);
    slider->setRange(22.5, 25.83);
    slider->thumb().setSize(20, 20);
    const int& interactions = count(*slider, Slider::END_INTERACTION);

    // The thumb is 20 high and so travels 80. Gripped at 98, with its top at 80, it moves up by
    // 40, half its travel, and the value becomes 24.165.
    drag({10, 98}, {10, 58}, 4);
    EXPECT_DOUBLE_EQ(slider->value(), (22.5 + 25.83) / 2);
    drag({10, 50}, {10, -200}, 4);
    // Compared exactly, unlike the middle value: the end of the range must come out without a
    // rounding error.
    EXPECT_EQ(slider->value(), 25.83);
    EXPECT_EQ(slider->thumb().y(), 0);
    EXPECT_EQ(interactions, 2);
}

} // namespace
} // namespace toolkit
