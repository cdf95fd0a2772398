/*
 * Feeds pointer input to the engine and records which objects hear of it. The fixture puts two
 * quads side by side in a panel, and watch() turns each event into a line such as "left began", so
 * a test compares the whole sequence at once and notices extra events as well as missing ones.
 */
#include "scene/TouchRouter.hpp"

#include "support/StageTest.hpp"

#include <fmt/core.h>

namespace scene {
namespace {

using enum platform::PointerAction;
using testing::ElementsAre;

class Touches : public support::StageTest {
protected:
    void watch(DisplayObject& object, std::string name) {
        object.addEventListener(TouchEvent::TOUCH, &listener, [this, &object, name](TouchEvent& event) {
            constexpr const char* PHASES[] = {"hover", "began", "moved", "ended"};
            const Touch* touch = event.getTouch(object);
            // No touch for the object means that the pointer has gone elsewhere. Cancelling is
            // asked about before the phase, which would otherwise name it as an ordinary one.
            const char* what = !touch ? "left" : touch->cancelled ? "cancelled" : PHASES[int(touch->phase)];
            heard.push_back(fmt::format("{} {}", name, what));
        });
    }

    std::vector<std::string> heard;
    // Must be declared before the quads, whose initialisers add them to it.
    std::shared_ptr<Sprite> panel = stage.addNew<Sprite>();
    std::shared_ptr<Quad> left = addQuad(*panel, {0, 0, 100, 100});
    std::shared_ptr<Quad> right = addQuad(*panel, {100, 0, 100, 100});
};

TEST_F(Touches, EachFingerStaysWithTheObjectOnWhichItBegan) {
    watch(*left, "left");
    watch(*right, "right");
    pointer(Press, 10, 10, 1);
    pointer(Press, 110, 10, 2);
    pointer(Move, 150, 10, 1);
    // The position is far from the right quad, but the finger's own object is told all the same.
    pointer(Cancel, 0, 0, 2);
    pointer(Release, 150, 10, 1);
    EXPECT_THAT(heard, ElementsAre("left began", "right began", "left moved", "right cancelled", "left ended"));
}

TEST_F(Touches, TheMouseHoversAndTellsWhatItLeaves) {
    watch(*left, "a");
    watch(*right, "b");
    pointer(Move, 10, 10);
    pointer(Move, 110, 10);
    pointer(Leave, 110, 10);
    EXPECT_THAT(heard, ElementsAre("a hover", "a left", "b hover", "b left"));
}

TEST_F(Touches, ATouchOutlivesTheObjectItBeganOn) {
    watch(*panel, "panel");
    pointer(Press, 10, 10, 1);
    // Takes the fixture's reference away too, so nothing here keeps the quad alive. Release then
    // hits an empty spot, yet the panel still hears the end.
    std::exchange(left, nullptr)->dispose();
    step();
    pointer(Release, 10, 10, 1);
    EXPECT_THAT(heard, ElementsAre("panel began", "panel ended"));
}

TEST_F(Touches, AContainerThatTakesATouchOverCancelsItForItsContent) {
    pointer(Press, 10, 10, 1);
    // Watched only after the press, so "began" is missing from the record.
    watch(*left, "row");
    watch(*panel, "list");
    engine.touches().takeOver(1, *panel);
    pointer(Release, 10, 10, 1);
    EXPECT_THAT(heard, ElementsAre("row cancelled", "list ended"));
}

TEST_F(Touches, ALetterboxedStageIsDrawnAndTouchedInTheSamePlace) {
    stage.setStageSize(400, 200);
    right->setColor(0xFF0000);
    // 400 by 200 fits at scale 1 and leaves bars of 100 above and below. Window row 100 is thus
    // stage row 0, and a press at 110 arrives as 10.
    window.resize(400, 400);
    Point touched;
    right->addEventListener(TouchEvent::TOUCH, &listener, [&](TouchEvent& event) { touched = event.touch.position; });

    const platform::Bitmap picture = engine.snapshot();
    EXPECT_EQ(support::colorAt(picture, 150, 99), BLACK);
    EXPECT_EQ(support::colorAt(picture, 150, 100), 0xFF0000);
    EXPECT_EQ(support::colorAt(picture, 150, 299), WHITE);
    pointer(Press, 150, 110, 1);
    EXPECT_EQ(touched, (Point{150, 10}));
}

} // namespace
} // namespace scene
