/*
 * Checks how keys move the focus among four buttons in a square, how they press the focused one,
 * and how a modal alert takes the focus and returns it. Key events go to the engine and a frame
 * follows, after which the focus manager is asked where the focus is.
 */
#include "toolkit/Alert.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

class FocusManagerTest : public ToolkitTest {
protected:
    FocusManagerTest() { focusManager.setEnabled(true); }

    // Gives null when nothing has the focus. The pointer is only for comparing, as the fixture
    // owns the buttons.
    Control* after(Key key, bool shift = false) {
        press(key, shift);
        return focusManager.focus();
    }

    // The order of these members is the order in which the buttons join the stage, and Tab is
    // expected to follow it.
    std::shared_ptr<Button> topLeft = add<Button>(stage, {0, 0, 20, 20});
    std::shared_ptr<Button> topRight = add<Button>(stage, {50, 0, 20, 20});
    std::shared_ptr<Button> bottomLeft = add<Button>(stage, {0, 50, 20, 20});
    std::shared_ptr<Button> bottomRight = add<Button>(stage, {50, 50, 20, 20});
};

// With one button disabled and one hidden, two are left, so the third Tab wraps to the first and
// Shift+Tab wraps back to the last.
TEST_F(FocusManagerTest, TabGoesRoundTheControlsThatCanBeUsed) {
    topRight->setEnabled(false);
    bottomLeft->setVisible(false);
    EXPECT_EQ(after(Key::Tab), topLeft.get());
    EXPECT_EQ(after(Key::Tab), bottomRight.get());
    EXPECT_EQ(after(Key::Tab), topLeft.get());
    EXPECT_EQ(after(Key::Tab, true), bottomRight.get());
    EXPECT_TRUE(bottomRight->isFocusShown());
    EXPECT_FALSE(topLeft->isFocusShown());

    focusManager.setEnabled(false);
    EXPECT_EQ(after(Key::Tab), nullptr);
}

TEST_F(FocusManagerTest, ArrowsGoToTheNearestControlOrTheNamedNeighbour) {
    focusManager.setFocus(topRight.get());
    // Arrow keys leave the focus alone until the directional pad is switched on.
    EXPECT_EQ(after(Key::Down), topRight.get());

    focusManager.setDirectionalPad(true);
    bottomLeft->setFocusNeighbour(FocusMove::Down, topRight);
    EXPECT_EQ(after(Key::Down), bottomRight.get());
    // Nothing lies below the bottom row, so the focus stays. From the bottom left button the same
    // key goes to the top right one, because a named neighbour takes the place of the search.
    EXPECT_EQ(after(Key::Down), bottomRight.get());
    EXPECT_EQ(after(Key::Left), bottomLeft.get());
    EXPECT_EQ(after(Key::Down), topRight.get());
}

TEST_F(FocusManagerTest, EnterAndSpacePressTheFocusedButtonUnlessTheKeyWasPrevented) {
    const int& presses = count(*topLeft, scene::Event::TRIGGERED);
    // Tab gives the focus to the top left button, then Enter and Space press it once each, making
    // two.
    for (const Key key : {Key::Tab, Key::Enter, Key::Space})
        press(key);
    stage.addEventListener(scene::KeyboardEvent::KEY_DOWN, &listener,
                           [](scene::KeyboardEvent& key) { key.preventDefault(); });
    press(Key::Enter);
    EXPECT_EQ(presses, 2);
}

TEST_F(FocusManagerTest, AModalAlertKeepsFocusAndTouchesToItselfAndGivesTheFocusBack) {
    const int& pressesBehind = count(*topLeft, scene::Event::TRIGGERED);
    press(Key::Tab);
    bool answered = false;
    const auto alert =
        Alert::show({.message = "Sure?", .buttons = {{"No"}, {"Yes", {&listener, [&] { answered = true; }}}}});
    const int& closings = count(*alert, scene::Event::CLOSE);

    // The point lies on the top left button, which must not notice the tap while the alert is
    // open.
    tap(5, 5);
    // Four Tabs are more than the alert has buttons, so the focus must turn round inside it to
    // reach "Yes" for the Enter.
    for (const Key key : {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Enter})
        press(key);
    EXPECT_TRUE(answered);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(pressesBehind, 0);
    EXPECT_TRUE(alert->isDisposed());
    // Just the four buttons are left, so the alert has taken everything it added off the stage.
    EXPECT_EQ(stage.numChildren(), 4);
    EXPECT_TRUE(topLeft->hasFocus());
}

} // namespace
} // namespace toolkit
