/*
 * Checks scrolling, selection and the drop-down list of a picker by touch, wheel and keys. The
 * fixture styles every row to a height of 20, so a test can turn a coordinate into a row index.
 * Scrolling goes on over several frames, and for that reason tests step the engine between an
 * input and the position they expect.
 */
#include "toolkit/PickerList.hpp"
#include "toolkit/TextItemRenderer.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

using scene::Event;

class ListTest : public ToolkitTest {
protected:
    static constexpr double ROW_HEIGHT = 20;

    ListTest() {
        // There is no theme to give rows a height, so this style does. It has to be set before a
        // list creates its rows.
        kit.styles().entry<TextItemRenderer>().setDefaultFunction(
            {&listener, [](Control& row) { row.setHeight(ROW_HEIGHT); }});
    }

    std::shared_ptr<List> addList(int rows) {
        auto list = add<List>(stage, {0, 0, 100, 100});
        list->setItems(std::vector<ListItem>(rows, {"Row"}));
        return list;
    }

    std::shared_ptr<PickerList> addPicker(double y) {
        auto picker = add<PickerList>(stage, {150, y, 80, 20});
        picker->setItems(std::vector<ListItem>(8, {"Choice"}));
        return picker;
    }
};

TEST_F(ListTest, ATapSelectsButADragScrollsOnWithMomentumAndSelectsNothing) {
    const auto list = addList(50);
    drag({50, 90}, {50, 30}, 6);
    const double released = list->scrollPosition().y;
    step(10);
    // No finger is down any more, so the further 20 pixels come from momentum alone.
    EXPECT_GT(list->scrollPosition().y, released + 20);

    // A touch during the momentum only stops the list. It must select nothing, and the list must
    // stay put for the 120 frames that follow.
    tap(50, 50);
    const double caught = list->scrollPosition().y;
    step(120);
    EXPECT_EQ(list->scrollPosition().y, caught);
    EXPECT_EQ(list->selectedIndex(), List::NO_SELECTION);
    EXPECT_EQ(engine.clock().size(), 0);

    tap(50, 50);
    // The second tap finds the list at rest and selects. With a position of 110, for example, (110
    // + 50) / 20 gives row 8.
    EXPECT_EQ(list->selectedIndex(), int((caught + 50) / ROW_HEIGHT));
}

TEST_F(ListTest, TheWheelAndTheKeysScrollWithinTheRange) {
    const auto list = addList(8);
    step();
    engine.handle(platform::WheelInput{-30, 50, 50});
    step(30);
    // Eight rows are 160 high in a view of 100, so 60 is the furthest position, however far the
    // wheel is turned.
    EXPECT_EQ(list->scrollPosition().y, 60);

    focusManager.setFocus(list.get());
    // With nothing selected, Down picks the first row, and the list has to scroll back to show it.
    press(Key::Down);
    step(30);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_EQ(list->scrollPosition().y, 0);
}

TEST_F(ListTest, NewItemsKeepTheSelectionAndATouchUnderWayUnlessTheRowIsGone) {
    const auto list = addList(4);
    step();
    // y = 70 lies in row 3, which spans 60 to 80. Replacing the items between press and release
    // must not lose the touch.
    pointer(PointerAction::Press, 50, 70);
    list->setItems(std::vector<ListItem>(5, {"Other"}));
    pointer(PointerAction::Release, 50, 70);
    EXPECT_EQ(list->selectedIndex(), 3);

    const int& changes = count(*list, Event::CHANGE);
    // Row 3 no longer exists among two items, so the selection is cleared and reported once.
    list->setItems(std::vector<ListItem>(2));
    EXPECT_EQ(list->selectedItem(), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListTest, APickersListStaysOnTheStageAndClosesOnAChoiceOrATouchElsewhere) {
    const auto picker = addPicker(70);
    tap(160, 80);
    const scene::Rect box = stage.children().back()->bounds();
    // Only 10 pixels are free below the picker and 70 above, so the list opens upwards. The picker
    // itself reaches to x = 230 on a stage 200 wide, but its list must stay inside.
    EXPECT_EQ(box.bottom(), 70);
    EXPECT_EQ(box.intersected(stage.area()), box);

    // One and a half rows below the top of the list is the middle of its second row.
    tap(160, box.y + 1.5 * ROW_HEIGHT);
    EXPECT_EQ(picker->selectedIndex(), 1);
    EXPECT_FALSE(picker->isOpen());

    tap(160, 80);
    tap(10, 90);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(ListTest, APickerIsWorkedByKeysAndItsListGoesWhenItIsHidden) {
    const auto picker = addPicker(0);
    // A button below the picker tempts the Down key: while the list is open, the key must move the
    // choice and not the focus.
    add<Button>(stage, {150, 50, 20, 20});
    focusManager.setEnabled(true);
    focusManager.setDirectionalPad(true);
    for (const Key key : {Key::Tab, Key::Enter, Key::Down, Key::Down, Key::Space})
        press(key);
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_TRUE(picker->hasFocus());

    press(Key::Space);
    EXPECT_TRUE(picker->isOpen());
    picker->setVisible(false);
    // The list is checked a frame after the picker was hidden, not at once.
    step();
    EXPECT_FALSE(picker->isOpen());
}

} // namespace
} // namespace toolkit
