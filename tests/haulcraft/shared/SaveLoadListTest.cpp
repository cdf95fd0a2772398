/*
 * Drives a list of three saved items by keys and touches and checks selection, confirmation,
 * closing and its hold on the focus manager. The fixture shows the list at once and keeps its own
 * pointer to it, so open() can show the same list again after it has closed.
 */
#include "haulcraft/shared/controls/SaveLoadList.hpp"

#include "haulcraft/shared/ControlsTest.hpp"
#include "haulcraft/shared/controls/SaveListItemRenderer.hpp"
#include "toolkit/FocusManager.hpp"

namespace haulcraft {
namespace {

// A row that gives the tests its delete button and puts it at the right edge, where a touch on the
// middle of the row misses it.
class SlotRow final : public SaveListItemRenderer {
public:
    SlotRow() : SaveListItemRenderer(10, 20) { setSize(200, 50); }

    toolkit::Button& deleteButton() const { return *btnDelete_; }

private:
    void commitData() override { btnDelete_->setLayoutData({.right = padding_}); }
};

class SaveLoadListTest : public ControlsTest {
protected:
    static constexpr scene::Point OUTSIDE{600, 400};

    SaveLoadListTest() {
        // The factory comes before the items so that their rows are SlotRows, which a later
        // static_cast relies on.
        list->setItemRendererFactory([] { return scene::make<SlotRow>(); });
        list->setItems({{.data = 10}, {.data = 20}, {.data = 30}});
        watch(*list, SaveLoadEvent::CONFIRM_SELECTION);
        watch(*list, scene::Event::CLOSE);
        open();
    }

    void open() {
        stage().addChild(list);
        list->setVisible(true);
        step();
    }

    std::shared_ptr<SaveLoadList> list = scene::make<SaveLoadList>();
};

TEST_F(SaveLoadListTest, KeysMoveConfirmAndClose) {
    struct Case {
        Key key;
        int selected;
        const char* outcome;
    };
    // The cases build on each other. Digit3 picks index 2 and confirms, but the list stays open;
    // Digit4 has no row and passes through. After Back has closed the list, even Up is no longer
    // taken.
    for (const auto& [key, selected, outcome] :
         {Case{Key::Up, 0, ""}, Case{Key::Digit3, 2, "confirmSelection"}, Case{Key::Down, 2, ""},
          Case{Key::Digit4, 2, "key passed"}, Case{Key::Digit0, 2, "key passed"},
          Case{Key::Space, 2, "confirmSelection"}, Case{Key::Escape, 2, "key passed"}, Case{Key::Back, 2, "close"},
          Case{Key::Up, 2, "key passed"}}) {
        press(key);
        EXPECT_EQ(list->selectedIndex(), selected);
        EXPECT_EQ(happened(), outcome);
    }
}

TEST_F(SaveLoadListTest, ATouchOutsideClosesItButNotAtOnce) {
    // The second round shows that the delay starts anew when the list reappears.
    for (int appearance = 0; appearance < 2; ++appearance) {
        tap(OUTSIDE);
        wait(0.2);
        // The list has been up for 0.2 seconds by now and a touch would close it, had this call
        // not renewed the delay.
        list->dontCloseImmediately();
        tap(OUTSIDE);
        EXPECT_EQ(happened(), "");
        wait(0.1);
        tap(OUTSIDE);
        EXPECT_EQ(happened(), "close");
        open();
    }
}

TEST_F(SaveLoadListTest, OnlyATouchThatStaysWithItsRowAndOffItsIconsConfirms) {
    auto& row = static_cast<SlotRow&>(list->row(1));
    int deleted = 0;
    list->addEventListener(SaveLoadEvent::PRESSED_DELETE, &receiver,
                           [&](SaveLoadEvent& event) { deleted = std::any_cast<int>(event.saveData); });
    tap(row.deleteButton());
    EXPECT_EQ(deleted, 20);

    touchDown(centerOf(row));
    EXPECT_EQ(row.state(), toolkit::State::Down);
    touchMove(centerOf(list->row(2)));
    EXPECT_EQ(row.state(), toolkit::State::Up);
    touchUp(centerOf(list->row(2)));
    // The diary wasn't read since the tap on the delete button, so this also shows that deleting
    // doesn't confirm.
    EXPECT_EQ(happened(), "");

    tap(row);
    EXPECT_EQ(happened(), "confirmSelection");
    EXPECT_EQ(row.state(), toolkit::State::UpAndSelected);
    EXPECT_EQ(list->selectedIndex(), 1);
}

TEST_F(SaveLoadListTest, TheFocusManagerIsOffWhileTheListShowsHoweverItGoes) {
    toolkit::FocusManager& manager = toolkit::FocusManager::instance();
    // The request is made while the list is up: it has no effect yet, but must be honoured once
    // the list goes.
    manager.setEnabled(true);
    EXPECT_FALSE(manager.isEnabled());
    list->close();
    EXPECT_TRUE(manager.isEnabled());
    open();
    // Disposing of the list without closing it first must release the focus manager too.
    list->dispose();
    EXPECT_TRUE(manager.isEnabled());
}

} // namespace
} // namespace haulcraft
