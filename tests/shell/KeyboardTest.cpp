/*
 * Traces who hears a key and in what order. Handlers append their mark to one shared log, the
 * stage adds "+stage" and the request to close adds "+close", so the string returned by send() is
 * the whole route. What a handler answers can be swapped during a test, which decides whether the
 * key counts as consumed.
 */
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "support/StageTest.hpp"

namespace haulcraft {
namespace {

using scene::Key;
using scene::KeyboardEvent;

struct Handler : scene::Receiver {
    Handler(std::string& sharedLog, char ownMark) : log(sharedLog), mark(ownMark) {}

    bool onKey() {
        // Written before answering, so that a handler that throws still leaves its mark.
        log += mark;
        return answer();
    }

    std::string& log;
    char mark;
    std::function<bool()> answer = [] { return false; };
};

class Keyboard : public support::StageTest {
protected:
    Keyboard() {
        // Runs after the members are built, so the stage gets this listener after it has been
        // handed to the controller.
        stage.addEventListener(KeyboardEvent::KEY_DOWN, &listener, [this] { log += "+stage"; });
    }

    void listen(Handler& handler, int priority) { keys.addKeyDownListener(&handler, &Handler::onKey, priority); }

    /// Who heard the key, in order.
    std::string send(Key key, bool down = true) {
        engine.handle(platform::KeyInput{key, down});
        return std::exchange(log, {});
    }

    // Declared before the handlers because they keep references to it.
    std::string log;
    SharedKeyboardController keys{stage, {&listener, [this] { log += "+close"; }}};
    Handler a{log, 'a'};
    Handler b{log, 'b'};
    Handler c{log, 'c'};
};

TEST_F(Keyboard, AsksByFallingPriorityAndTheLatestFirstUntilOneConsumes) {
    listen(a, 5);
    listen(b, 950);
    listen(c, 5);
    // Of the two with priority 5, c was added later and is asked first. Once c consumes the key, a
    // is passed over, but the stage still hears it.
    EXPECT_EQ(send(Key::X), "bca+stage");
    c.answer = [] { return true; };
    EXPECT_EQ(send(Key::X), "bc+stage");
}

TEST_F(Keyboard, AHandlerKeepsItsFirstPriorityUntilItIsRemoved) {
    listen(a, 950);
    listen(b, 100);
    // Ignored as a repeat: a stays at 950 and ahead of b. Only removing it first lets 99 take
    // effect, which puts it behind b at 100.
    listen(a, 99);
    EXPECT_EQ(send(Key::X), "ab+stage");

    EXPECT_TRUE(keys.removeKeyDownListener(&a, &Handler::onKey));
    EXPECT_FALSE(keys.removeKeyDownListener(&a, &Handler::onKey));
    listen(a, 99);
    EXPECT_EQ(send(Key::X), "ba+stage");
    b.dispose();
    EXPECT_EQ(send(Key::X), "a+stage");
}

TEST_F(Keyboard, AHandlerThatRemovesItselfHidesThatOneKeyFromTheNext) {
    listen(a, 3);
    listen(b, 2);
    listen(c, 1);
    // Removal succeeds the first time, so the answer is false and the key goes on. The list has
    // moved up by one meanwhile, which is why b misses this key and hears the next.
    a.answer = [&] { return !keys.removeKeyDownListener(&a, &Handler::onKey); };
    EXPECT_EQ(send(Key::X), "ac+stage");
    EXPECT_EQ(send(Key::X), "bc+stage");
}

TEST_F(Keyboard, AnEscOrBackThatNobodyConsumesClosesTheModuleAndGoesNoFurther) {
    listen(a, 1);
    keys.addKeyUpListener(&b, &Handler::onKey, 1);
    EXPECT_EQ(send(Key::Escape), "a+close");
    EXPECT_EQ(send(Key::Back), "a+close");
    // Releasing Escape asks the listeners for key up and closes nothing.
    EXPECT_EQ(send(Key::Escape, false), "b");
    a.answer = [] { return true; };
    EXPECT_EQ(send(Key::Escape), "a+stage");
}

TEST_F(Keyboard, AFailingHandlerIsLoggedAndPassedOver) {
    listen(a, 2);
    listen(b, 1);
    a.answer = []() -> bool { throw std::runtime_error("broken"); };
    // A failure counts as not consumed: b is asked next and the module is still told to close.
    EXPECT_EQ(send(Key::Escape), "ab+close");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("broken"));
}

} // namespace
} // namespace haulcraft
