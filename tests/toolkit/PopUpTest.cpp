/*
 * Checks alerts, callouts and the text measuring that alert messages rely on. Pop-ups are shown on
 * a stage of 200 x 100, small enough that they have to shrink, scroll or change sides. Their
 * bounds are compared with the stage by intersection: a box that equals its own intersection with
 * an area lies wholly inside it.
 */
#include "toolkit/Alert.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

using PopUpTest = ToolkitTest;

TEST_F(PopUpTest, AnAlertWithTooMuchTextStaysOnTheStageAndScrolls) {
    // Without a theme, nothing else turns on word wrap for the message of an alert.
    kit.styles().entry<TextRenderer>().setFunction(
        Alert::MESSAGE_STYLE_NAME,
        {&listener, [](Control& text) { static_cast<TextRenderer&>(text).setWordWrap(true); }});
    // The message has no spaces, so it can only fit the width if a word may be broken.
    const auto alert = Alert::show({.message = std::string(600, 'x'), .title = "Title", .buttons = {{"Ok"}}});
    step();
    EXPECT_EQ(alert->bounds().intersected(stage.area()), alert->bounds());
    EXPECT_GT(alert->body().maxScrollPosition().y, 0);

    alert->dispose();
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(kit.popUpManager().popUpCount(), 0);
}

// Measures one text three ways: on one line, wrapped at 80 percent of that width, and balanced at
// the same limit. Balancing may narrow the lines but not add any, so two lines of about half the
// width are expected, below 0.6 of the whole.
TEST_F(PopUpTest, AWrappedMessageSharesItsWordsOutAmongItsLinesEvenly) {
    const auto message = stage.addNew<TextRenderer>();
    message->setWordWrap(true);
    message->setText("Adjust the trailer wheels, the fifth wheel and the fuel to make it legal");
    const double oneLine = message->preferredWidth();
    const double lineHeight = message->preferredHeight(oneLine);
    const double narrow = 0.8 * oneLine;
    const double greedyWidth = message->preferredWidth(narrow);

    message->setBalancedWrap(true);
    const double balanced = message->preferredWidth(narrow);
    EXPECT_LT(balanced, 0.6 * oneLine);
    EXPECT_LT(balanced, greedyWidth);
    EXPECT_EQ(message->preferredHeight(balanced), message->preferredHeight(narrow));
    EXPECT_LT(message->preferredHeight(balanced), 2.5 * lineHeight);

    // Uses the measured width as the real one. If it were rounded too small, a word would slip to
    // a third line and the heights would differ.
    message->setWidth(balanced);
    message->validate();
    EXPECT_EQ(message->height(), message->preferredHeight(balanced));
}

// A message padded on both sides, to widen its alert, has to stay in the middle of it.
TEST_F(PopUpTest, AMessageOnOneLineKeepsTheSpacesAtItsEnd) {
    const auto message = stage.addNew<TextRenderer>();
    message->setWordWrap(true);
    message->setText("    Clear?    ");
    const double padded = message->preferredWidth();
    message->setBalancedWrap(true);
    // Balancing must not trim the text or count its outer spaces as places to share out.
    EXPECT_EQ(message->preferredWidth(), padded);
}

TEST_F(PopUpTest, ACalloutFollowsItsOriginWithoutCoveringItOrLeavingTheStage) {
    // Leaves 5 to 195 across and 5 to 95 down for the callout.
    kit.defaults().calloutStagePadding = 5;
    const auto origin = addQuad(stage, {0, 0, 10, 10});
    const auto callout = Callout::show(scene::make<scene::Quad>(60, 50), *origin);
    const int& closings = count(*callout, scene::Event::CLOSE);
    // Each place forces another choice of side. At (100, 45) only 40 pixels are free above and
    // below, too few for content 50 high, so the callout has to go beside its origin.
    for (const scene::Point place : {scene::Point{0, 0}, {190, 90}, {100, 45}, {190, 45}}) {
        origin->setPosition(place);
        step();
        EXPECT_EQ(callout->bounds().intersected(stage.area().inflated(-5, -5)), callout->bounds());
        EXPECT_FALSE(callout->bounds().intersects(origin->bounds()));
    }

    tap(callout->x() + 5, callout->y() + 5);
    EXPECT_EQ(closings, 0);
    // The callout keeps 5 pixels away from the edge of the stage, so this point is sure to be
    // outside it.
    tap(1, 1);
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace toolkit
