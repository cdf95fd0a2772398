/*
 * Checks the geometry and the events of the display tree: bounds under scale and rotation,
 * conversion between coordinate spaces, hit testing, and joining and leaving the stage. Expected
 * rectangles are worked out by hand from positions, pivots and scales.
 */
#include "platform/Errors.hpp"
#include "support/StageTest.hpp"

#include <numbers>

namespace scene {
namespace {

using DisplayList = support::StageTest;
using std::numbers::pi;

auto isNear(const Rect& rect) {
    // Turning by pi / 2 leaves tiny rounding errors, since the cosine is not exactly zero.
    const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
    return testing::FieldsAre(near(rect.x), near(rect.y), near(rect.width), near(rect.height));
}

TEST_F(DisplayList, ScalesAndRotatesAboutThePivot) {
    const auto quad = addQuad(stage, {100, 50, 40, 10});
    quad->alignPivot();
    quad->setScaleX(2);
    quad->setRotation(pi / 2);
    // The centred pivot sits at (100, 50). Doubled to 80 by 10 and turned upright, the quad spans
    // 95 to 105 across and 10 to 90 down.
    EXPECT_THAT(quad->bounds(), isNear({95, 10, 10, 80}));
    EXPECT_EQ(stage.hitTest({100, 15}), quad.get());
    // Inside the quad before it was turned, outside now, so the stage itself is hit.
    EXPECT_EQ(stage.hitTest({110, 50}), &stage);

    quad->setRotation(3 * pi / 2);
    // Angles are brought back into the range from -pi to pi.
    EXPECT_DOUBLE_EQ(quad->rotation(), -pi / 2);
}

TEST_F(DisplayList, ConvertsBetweenTheSpacesOfTwoBranches) {
    const auto left = stage.addNew<Sprite>();
    const auto right = stage.addNew<Sprite>();
    left->setPosition(10, 20);
    left->setScale(2);
    right->setPosition(100, 0);
    right->setRotation(pi / 2);
    const auto quad = addQuad(*left, {5, 5, 10, 20});

    // The quad's own offset makes (6, 6), doubling makes (12, 12), and the parent's position adds
    // (10, 20).
    EXPECT_EQ(quad->localToGlobal({1, 1}), (Point{22, 32}));
    EXPECT_EQ(quad->globalToLocal({22, 32}), (Point{1, 1}));
    // On the stage the quad spans x 20 to 40 and y 30 to 70. In the turned space x follows the
    // stage's y, and y is 100 minus the stage's x.
    EXPECT_THAT(quad->getBounds(*right), isNear({30, 60, 40, 20}));
}

TEST_F(DisplayList, AContainerSpansHiddenChildrenTooAndIsScaledToASize) {
    const auto group = stage.addNew<Sprite>();
    addQuad(*group, {10, 0, 10, 10});
    addQuad(*group, {40, 0, 10, 30})->setVisible(false);
    EXPECT_EQ(group->bounds(), (Rect{10, 0, 40, 30}));

    group->setScaleX(-1);
    group->setSize(80, 15);
    // 80 over the unscaled width of 40 gives 2, and the mirroring sign is kept.
    EXPECT_EQ(group->scaleX(), -2);
    EXPECT_EQ(group->scaleY(), 0.5);
}

TEST_F(DisplayList, TouchesPassThroughWhatIsHiddenUntouchableOrClipped) {
    const auto bottom = addQuad(stage, {0, 0, 100, 100});
    // Later children lie on top, so the touch meets these before the bottom quad.
    addQuad(stage, {0, 0, 100, 100})->setVisible(false);
    addQuad(stage, {0, 0, 100, 100})->setTouchable(false);
    const auto clipped = addQuad(stage, {0, 0, 100, 100});
    clipped->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(stage.hitTest({10, 10}), clipped.get());
    EXPECT_EQ(stage.hitTest({50, 50}), bottom.get());
}

TEST_F(DisplayList, TellsAWholeTreeOfJoiningAndLeavingTheStage) {
    const auto screen = make<Sprite>();
    const auto inner = screen->addNew<Sprite>();
    std::string heard;
    inner->addEventListener(Event::ADDED_TO_STAGE, &listener, [&] { heard += "in "; });
    inner->addEventListener(EnterFrameEvent::ENTER_FRAME, &listener, [&] { heard += "frame "; });
    inner->addEventListener(Event::REMOVED_FROM_STAGE, &listener, [&] { heard += "out"; });

    // Off the stage, no frame event arrives.
    step();
    stage.addChild(screen);
    // Adding a child to the parent it already has sends no second event.
    stage.addChild(screen);
    step();
    screen->removeFromParent();
    step();
    EXPECT_EQ(heard, "in frame out");
    // A parent cannot go into its own descendant, which would close a loop in the tree.
    EXPECT_THROW(inner->addChild(screen), platform::ArgumentError);
}

} // namespace
} // namespace scene
