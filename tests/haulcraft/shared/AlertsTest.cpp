/*
 * Puts alerts on the empty stage and compares the diary with the expected order of actions, events
 * and unclaimed keys. An entry "key passed" means that the alert let the key through to the
 * fixture's own listener.
 */
#include "haulcraft/shared/ControlsTest.hpp"
#include "haulcraft/shared/controls/CheckboxAlert.hpp"
#include "haulcraft/shared/controls/TextInputAlert.hpp"

namespace haulcraft {
namespace {

using scene::Event;
using AlertsTest = ControlsTest;

TEST_F(AlertsTest, KeysAnswerAQuestionOrPassItBy) {
    // Of two mappings for one key the first wins, so "second yes" must not turn up. N has no
    // action and just closes the alert. BackButtonAlert closes on Back without running the action
    // given for it.
    const KeyMappings mappings{
        {Key::Y, note("yes")}, {Key::Y, note("second yes")}, {Key::N}, {Key::Back, note("back")}};
    const std::vector<std::pair<Key, std::string>> cases{
        {Key::Y, "yes, close"}, {Key::N, "close"},    {Key::Enter, "complete, close"},
        {Key::Escape, "close"}, {Key::Back, "close"}, {Key::Left, "key passed"}};
    for (const auto& [key, expected] : cases) {
        const auto alert = BackButtonAlert::show({.message = "Sure?"}, mappings);
        watch(*alert, Event::COMPLETE);
        watch(*alert, Event::CLOSE);
        press(key);
        EXPECT_EQ(happened(), expected);
        // Left leaves the alert open, and it would otherwise take the next key.
        alert->dispose();
    }

    // This class does run the action mapped to Back.
    AlertWithKeyMappings::show({.message = "Sure?"}, mappings);
    press(Key::Back);
    EXPECT_EQ(happened(), "back");
}

TEST_F(AlertsTest, ThePromptTakesEveryKeyButNotTheOneThatOpenedIt) {
    std::shared_ptr<TextInputAlert> prompt;
    const auto ask = [&] {
        prompt = TextInputAlert::show({{"Cancel"}, {"OK"}}, {{Key::Enter, note("saved")}, {Key::N, note("no")}});
        prompt->setInputText("Save 1");
        watch(*prompt, Event::COMPLETE);
    };
    // The prompt opens while Y is still being handled, so that letter could end up in its text.
    BackButtonAlert::show({.message = "Overwrite?"}, {{Key::Y, {&receiver, ask}}});
    press(Key::Y);
    EXPECT_EQ(prompt->inputText(), "Save 1");

    // Typing replaces the preset text and stops at 20 characters. The n in "run" is text here and
    // doesn't set off the mapping for N.
    type("Night run 7 to the coast");
    press(Key::Up);
    EXPECT_EQ(prompt->inputText(), "Night run 7 to the c");
    press(Key::Enter);
    // Neither "key passed" for Up nor an event for COMPLETE may stand beside it.
    EXPECT_EQ(happened(), "saved");
    EXPECT_TRUE(prompt->isDisposed());
}

TEST_F(AlertsTest, TheCheckBoxCanBeReadWhenTheAlertCloses) {
    const auto alert = CheckboxAlert::show("Old format", "Notice", {{"Ok", note("ok")}}, "Do not ask again");
    watch(*alert, Event::CLOSE);
    step();
    tap("Do not ask again");
    tap("Ok");
    // The button's action runs before the alert reports that it closed.
    EXPECT_EQ(happened(), "ok, close");
    EXPECT_TRUE(alert->isChecked());
    EXPECT_EQ(alert->pressedItem()->label, "Ok");
}

} // namespace
} // namespace haulcraft
