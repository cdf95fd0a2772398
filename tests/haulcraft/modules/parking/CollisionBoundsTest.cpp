/*
 * Checks the collision outlines that obstacles carry: where two of them cross, when they are
 * ignored, when they follow a change of their carrier, and when one contains another. Each test
 * places boxes in a common world sprite and compares their bounds directly, without running the
 * application.
 */
#include "haulcraft/modules/parking/obstacles/ObstacleWall.hpp"

#include <gtest/gtest.h>

namespace haulcraft::parking {
namespace {

using scene::Point;
using scene::Rect;

struct CollisionBoundsTest : testing::Test {
    ~CollisionBoundsTest() override {
        // Lets go of the world first, so that the boxes it held are already released when
        // freeReleased() runs.
        world.reset();
        scene::freeReleased();
    }

    std::shared_ptr<ObstacleWall> addBox(const Rect& rect) {
        auto box = world->addNew<ObstacleWall>(*world, rect.width, rect.height);
        box->setPosition(rect.topLeft());
        return box;
    }

    static std::optional<Point> collide(const std::shared_ptr<ObstacleWall>& a,
                                        const std::shared_ptr<ObstacleWall>& b) {
        return a->collisionBounds().checkCollision(b->collisionBounds());
    }

    std::shared_ptr<scene::Sprite> world = scene::make<scene::Sprite>();
};

TEST_F(CollisionBoundsTest, OutlinesCollideWhereTheirEdgesFirstCross) {
    // Only crossing edges count. In the first case the other box's top edge, y=6, meets the right
    // edge, x=10, at (10, 6). A shared side or a box wholly inside another gives no point.
    const struct {
        const char* name;
        Rect other;
        std::optional<Point> crossing;
    } cases[] = {
        {"corners overlap", {8, 6, 10, 10}, Point{10, 6}},
        {"an edge ends on another", {4, 0, 2, 5}, Point{6, 0}},
        {"side by side", {10, 0, 10, 10}, {}},
        {"wholly inside", {2, 2, 3, 3}, {}},
        {"apart", {30, 0, 10, 10}, {}},
    };
    // The camera's zoom and pan must not show in the result.
    world->setScale(0.37);
    world->setPosition(11, 13);
    const auto box = addBox({0, 0, 10, 10});
    for (const auto& each : cases)
        EXPECT_EQ(collide(box, addBox(each.other)), each.crossing) << each.name;
}

TEST_F(CollisionBoundsTest, DisabledPolygonsAndHiddenCarriersNeverCollide) {
    const auto box = addBox({0, 0, 10, 10});
    const auto other = addBox({5, 5, 10, 10});
    other->collisionBounds().setEnabled(false);
    // Asked in both orders, because the disabled outline may be on either side of the check.
    EXPECT_FALSE(collide(box, other) || collide(other, box));
    other->collisionBounds().setEnabled(true);
    other->setVisible(false);
    EXPECT_FALSE(collide(box, other) || collide(other, box));
}

TEST_F(CollisionBoundsTest, APolygonFollowsAMoveByItselfButAStretchOnlyWhenForced) {
    const auto box = addBox({0, 0, 10, 10});
    const auto other = addBox({20, 5, 10, 10});
    EXPECT_FALSE(collide(box, other));
    box->setWidth(25);
    // The box now reaches from x=0 to 25 and overlaps the other, which starts at 20, but its
    // outline keeps the old width until the forced update.
    EXPECT_FALSE(collide(box, other));
    box->collisionBounds().update(true);
    EXPECT_TRUE(collide(box, other));
    // Moves the box to y from -20 to -10, clear of the other at 5 to 15, and no forced update is
    // needed.
    box->setY(-20);
    EXPECT_FALSE(collide(box, other));
}

TEST_F(CollisionBoundsTest, ContainmentComparesWholeUnitsOnTheStage) {
    const auto box = addBox({0, 0, 10, 10});
    const auto carrier = world->addNew<scene::Sprite>();
    const auto line = carrier->addNew<quillon::AdvancedCollisionBounds>();
    line->addPoint(2, 2);
    line->addPoint(8.9, 0);
    EXPECT_EQ(line->numLines(), 1);
    EXPECT_TRUE(box->collisionBounds().checkContains(*line));
    // Shifts the line's right end from 8.9 to 9.1. That is still short of the box's edge at 10,
    // but after rounding to whole units it no longer counts as contained.
    carrier->setX(0.2);
    EXPECT_FALSE(box->collisionBounds().checkContains(*line));
}

} // namespace

} // namespace haulcraft::parking
