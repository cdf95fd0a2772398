/*
 * Checks typing, selecting, pasting and focus in a single text field 150 wide and 30 high at the
 * top left of the stage. Keys and typed text reach the engine as separate inputs, so `press` edits
 * or moves the cursor while `type` supplies characters.
 */
#include "toolkit/TextInput.hpp"

#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

class TextInputTest : public ToolkitTest {
protected:
    std::shared_ptr<TextInput> input = add<TextInput>(stage, {0, 0, 150, 30});
};

TEST_F(TextInputTest, KeysMoveSelectAndEraseWholeCharacters) {
    tap(10, 10);
    // The characters take 1, 2, 3 and 1 bytes in UTF-8, so stepping or erasing by bytes would
    // break the text.
    type("aé€z");
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Home);
    // At the start there is nothing to erase backwards, so this must change nothing. The Delete
    // after it takes the "a".
    press(Key::Backspace);
    press(Key::Delete);
    EXPECT_EQ(input->text(), "éz");

    press(Key::Right, true);
    EXPECT_EQ(input->selectedText(), "é");
    // Typing replaces the selected "é" and leaves "Yz".
    type("Y");
    press(Key::End);
    press(Key::Delete);
    type("!");
    EXPECT_EQ(input->text(), "Yz!");
}

TEST_F(TextInputTest, ADragSelectsAndATouchElsewhereEndsTheTyping) {
    input->setText("Sleeper cab");
    drag({0, 15}, {140, 15}, 4);
    EXPECT_EQ(input->selectedText(), "Sleeper cab");

    const int& focusLosses = count(*input, Control::FOCUS_OUT);
    tap(10, 80);
    type("x");
    EXPECT_EQ(input->text(), "Sleeper cab");
    EXPECT_EQ(focusLosses, 1);
}

TEST_F(TextInputTest, PastedTextObeysTheLimits) {
    input->setMaxChars(5);
    input->setAllowedCharacters("abc\n");
    input->setFocus();
    type("c");
    // The characters that are not allowed go first, and the line break goes as well although it is
    // on the list. Of "ababab" only four fit after the "c", within the limit of 5.
    platform::Host::instance().setClipboardText("a/b\nab?ab");
    press(Key::V, false, true);
    EXPECT_EQ(input->text(), "cabab");

    press(Key::A, false, true);
    // A character that is refused must not delete the selection it would have replaced.
    type("/");
    EXPECT_EQ(input->selectedText(), "cabab");
}

TEST_F(TextInputTest, TheKeyThatGivesItTheFocusIsNotTypedHoweverLongItIsHeld) {
    stage.addEventListener(scene::KeyboardEvent::KEY_DOWN, input.get(), &TextInput::setFocus);
    // The first three rounds are one long press, whose text is swallowed because that key gave the
    // focus. After the release, the next press types its "y".
    for (const bool down : {true, true, true, false, true}) {
        engine.handle(platform::KeyInput{.key = Key::Y, .down = down});
        if (down)
            type("y");
        step();
    }
    EXPECT_EQ(input->text(), "y");
}

} // namespace
} // namespace toolkit
