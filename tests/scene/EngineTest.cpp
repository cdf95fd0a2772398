/*
 * Pins down the order in which the engine does things: the phases of a frame, objects and delayed
 * calls on the clock, the stations of a key press, and whether a frame needs drawing. Handlers
 * append to a shared string, so each expected text shows both order and count. Other tests cover
 * what must not happen, such as calls to disposed receivers or an error that ends the frame.
 */
#include "scene/FileReads.hpp"
#include "scene/KeyboardEvent.hpp"
#include "support/StageTest.hpp"

namespace scene {
namespace {

using Frames = support::StageTest;
using testing::ElementsAre;

// Serves both as an object on the clock and as the receiver of delayed calls; either way it leaves
// its mark. The log is held by reference and must outlive it.
struct Ticker : Receiver, IAnimatable {
    Ticker(std::string& sharedLog, char ownMark) : log(sharedLog), mark(ownMark) {}

    void advanceTime(double) override { tick(); }
    void tick() { log += mark; }

    std::string& log;
    char mark;
};

TEST_F(Frames, RunReadsThenTheClockThenFrameEventsThenLayout) {
    std::string order;
    // Registered in the reverse of the expected order, so the result cannot come from the order of
    // registration.
    stage.addEventListener(Stage::BEFORE_DRAW, &listener, [&] { order += "layout"; });
    stage.addEventListener(EnterFrameEvent::ENTER_FRAME, &listener, [&] { order += "frame "; });
    engine.clock().delayCall(0, {&listener, [&] { order += "clock "; }});
    readApplicationFile("AtlasFull.xml", &listener, [&](const auto& bytes) { order += bytes ? "read " : "failed "; });
    // Even a read is not answered before the next frame.
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "read clock frame layout");
}

TEST_F(Frames, TheClockKeepsTheOrderOfJoiningAndDropsWhatIsRemovedOrDisposed) {
    std::string log;
    Ticker a(log, 'a');
    Ticker b(log, 'b');
    Ticker c(log, 'c');
    // Adding b a second time neither doubles it nor moves it: the first step logs bac.
    for (Ticker* ticker : {&b, &a, &c, &b})
        engine.clock().add(*ticker);
    step();
    engine.clock().remove(b);
    // Removed and added again, b goes to the end, and with c disposed the second step logs ab.
    engine.clock().add(b);
    c.dispose();
    step();
    EXPECT_EQ(log, "bacab");
}

TEST_F(Frames, CallsComeOnTheirFrameAndEndWithTheirReceiver) {
    std::string log;
    Ticker once(log, 'o');
    Ticker repeating(log, 'r');
    Ticker gone(log, 'x');
    engine.clock().delayCall(0.1, {&once, &Ticker::tick});
    engine.clock().repeatCall(0.05, {&repeating, &Ticker::tick});
    engine.clock().delayCall(0, {&gone, &Ticker::tick});
    readApplicationFile("AtlasFull.xml", &gone, &Ticker::tick);
    // Silences both its delayed call and its pending read, so no x may appear.
    gone.dispose();

    // At 60 frames a second, 0.05 seconds are three frames and 0.1 are six. Thus r comes on the
    // third frame, and on the sixth both come, o first because it joined earlier.
    step(5);
    EXPECT_EQ(log, "r");
    step();
    EXPECT_EQ(log, "ror");
    // The call is found by an equal receiver and method; no handle is needed.
    engine.clock().cancelCall({&repeating, &Ticker::tick});
    step(10);
    EXPECT_EQ(log, "ror");
}

TEST_F(Frames, AnErrorInAHandlerIsLoggedAndTheFrameGoesOn) {
    bool reached = false;
    engine.clock().delayCall(0, {&listener, [] { throw std::runtime_error("broken"); }});
    engine.clock().delayCall(0, {&listener, [&] { reached = true; }});
    step();
    // The second call is due in the same frame and must run despite the error before it.
    EXPECT_TRUE(reached);
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

TEST_F(Frames, AKeyGoesToTheNativeStageThenTheStageThenItsDefaultAction) {
    std::string order;
    stage.addEventListener(KeyboardEvent::DEFAULT_ACTION, &listener, [&] { order += "default "; });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, &listener, [&](KeyboardEvent& event) {
        order += "stage ";
        // Prevents the default action for B alone, so the log ends with the stage.
        if (event.keyCode == Key::B)
            event.preventDefault();
    });
    engine.nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, &listener, [&] { order += "native "; });
    engine.handle(platform::KeyInput{Key::A});
    engine.handle(platform::KeyInput{Key::B});
    EXPECT_EQ(order, "native stage default native stage ");
}

TEST_F(Frames, NothingIsDrawnWhileNothingVisibleChanges) {
    const auto shown = addQuad(stage, {0, 0, 10, 10});
    const auto hidden = addQuad(stage, {0, 0, 10, 10});
    hidden->setVisible(false);
    EXPECT_TRUE(engine.draw());

    // Sets the value it already has, which must not count as a change; nor does moving a hidden
    // quad.
    shown->setX(0);
    hidden->setX(50);
    pointer(platform::PointerAction::Move, 5, 5);
    step();
    EXPECT_FALSE(engine.draw());

    // The order matters: hidden is shown before it is disposed, as losing an invisible quad would
    // not change the picture.
    const std::function<void()> changes[] = {
        [&] { shown->setX(1); },
        [&] { hidden->setVisible(true); },
        [&] { shown->setVisible(false); },
        [&] { hidden->dispose(); },
        [&] { engine.handle(platform::Notice::Redraw); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(engine.draw());
        // Drawing uses up the change, so a second draw has nothing to do.
        EXPECT_FALSE(engine.draw());
    }
}

} // namespace
} // namespace scene
