/*
 * Checks the sizes and places that anchor, row and column layouts give their children. Most tests
 * build a group, let a frame run so that it is laid out, and compare bounds with numbers worked
 * out by hand. The last one also checks that a layout comes to rest and causes no needless
 * drawing.
 */
#include "toolkit/Label.hpp"
#include "toolkit/LayoutGroup.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

using scene::Rect;
using LayoutTest = ToolkitTest;

TEST_F(LayoutTest, AnchorsFollowSiblingsInAnyOrderAndTheGroupMeasuresTheirChain) {
    const auto group = stage.addNew<LayoutGroup>();
    // Added before the sibling it is anchored to, so the layout cannot simply work through the
    // children in order.
    const auto below = add(*group, {0, 0, 30, 10});
    const auto corner = add(*group, {0, 0, 40, 20});
    const auto beside = group->addNew<Control>();
    below->setLayoutData({.top = Anchor{4, corner}, .bottom = 6, .horizontalCenter = Anchor{0, corner}});
    corner->setLayoutData({.left = 5, .top = 5});
    beside->setLayoutData({.left = Anchor{5, corner}, .right = 10, .top = 0, .bottom = 0});
    beside->setMaxHeight(25);
    step();
    // The corner spans 5 to 45 across and 5 to 25 down. The width is 45 + 5 + 0 + 10 = 60 and the
    // height 25 + 4 + 10 + 6 = 45.
    EXPECT_EQ(group->bounds(), (Rect{0, 0, 60, 45}));

    group->setSize(100, 60);
    step();
    // Anchored at top and bottom, it stretches to 60 - 6 - 29 = 25. Its left edge is the corner's
    // centre, 25, less half its width, 15.
    EXPECT_EQ(below->bounds(), (Rect{10, 29, 30, 25}));
    // The anchors would make it 60 high, but the maximum height of 25 wins.
    EXPECT_EQ(beside->bounds(), (Rect{50, 0, 40, 25}));
}

TEST_F(LayoutTest, AnchorsInACircleAreAnErrorAndNoHang) {
    const auto group = stage.addNew<LayoutGroup>();
    const auto first = group->addNew<Control>();
    const auto second = group->addNew<Control>();
    first->setLayoutData({.left = Anchor{0, second}});
    second->setLayoutData({.left = Anchor{0, first}});
    step();
    // Taking the error is part of the test, since the fixture fails on any that is left.
    EXPECT_THAT(takeErrors(), testing::Contains("Anchors must not form a circle"));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndPlacesScaledAndPivotedObjectsByTheirBounds) {
    const auto row =
        add<LayoutGroup>(stage, {0, 0, 150, 40},
                         HorizontalLayout{.gap = 10, .padding = Insets::all(5), .verticalAlign = Alignment::Center});
    const auto mirrored = addQuad(*row, {0, 0, 20, 10});
    mirrored->alignPivot();
    mirrored->setScaleX(-1);
    const auto doubled = add(*row, {0, 0, 10, 10});
    doubled->setScale(2);
    const auto rest = row->addNew<Control>();
    rest->setLayoutData({.percentWidth = 100, .percentHeight = 100});
    step();
    EXPECT_EQ(mirrored->bounds(), (Rect{5, 15, 20, 10}));
    EXPECT_EQ(doubled->bounds(), (Rect{35, 10, 20, 20}));
    // The first two take 20 each, with a gap of 10 after each, so the rest begins at 5 + 20 + 10 +
    // 20 + 10 = 65. It gets 150 - 5 - 65 = 80 across and 40 - 10 = 30 down.
    EXPECT_EQ(rest->bounds(), (Rect{65, 5, 80, 30}));
}

TEST_F(LayoutTest, WrappedTextMakesItsColumnTallerAndThenEverythingRests) {
    const auto column = stage.addNew<LayoutGroup>(VerticalLayout{});
    column->setMaxWidth(80);
    const auto label = column->addNew<LayoutGroup>(VerticalLayout{})->addNew<Label>("Short");
    label->setWordWrap(true);
    const auto last = add(*column, {0, 0, 10, 10});
    step();
    const double oneLine = last->y();

    label->setText("A text that needs three lines here");
    // A single call must settle the nested groups: the wrapped label grows, then its group, and
    // then the last control moves down.
    column->validate();
    EXPECT_GT(last->y(), 2.5 * oneLine);
    EXPECT_LE(column->width(), 80);

    step();
    engine.draw();
    // Asks for a layout although nothing has changed. The first `draw` took up all earlier
    // changes, so the second must find nothing to do.
    column->invalidate();
    step();
    EXPECT_FALSE(engine.draw());
}

} // namespace
} // namespace toolkit
