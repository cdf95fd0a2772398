#include "toolkit/Alert.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/ToolkitTest.hpp"

namespace toolkit {
namespace {

using PopUpTest = ToolkitTest;

TEST_F(PopUpTest, AnAlertWithTooMuchTextStaysOnTheStageAndScrolls) {
    kit.styles().entry<TextRenderer>().setFunction(
        Alert::MESSAGE_STYLE_NAME,
        {&listener, [](Control& text) { static_cast<TextRenderer&>(text).setWordWrap(true); }});
    const auto alert = Alert::show({.message = std::string(600, 'x'), .title = "Title", .buttons = {{"Ok"}}});
    step();
    EXPECT_EQ(alert->bounds().intersected(stage.area()), alert->bounds());
    EXPECT_GT(alert->body().maxScrollPosition().y, 0);

    alert->dispose();
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_EQ(kit.popUpManager().popUpCount(), 0);
}

TEST_F(PopUpTest, ACalloutFollowsItsOriginWithoutCoveringItOrLeavingTheStage) {
    kit.defaults().calloutStagePadding = 5;
    const auto origin = addQuad(stage, {0, 0, 10, 10});
    const auto callout = Callout::show(scene::make<scene::Quad>(60, 50), *origin);
    const int& closings = count(*callout, scene::Event::CLOSE);
    for (const scene::Point place : {scene::Point{0, 0}, {190, 90}, {100, 45}, {190, 45}}) {
        origin->setPosition(place);
        step();
        EXPECT_EQ(callout->bounds().intersected(stage.area().inflated(-5, -5)), callout->bounds());
        EXPECT_FALSE(callout->bounds().intersects(origin->bounds()));
    }

    tap(callout->x() + 5, callout->y() + 5);
    EXPECT_EQ(closings, 0);
    tap(1, 1);
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace toolkit
