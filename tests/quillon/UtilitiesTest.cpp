/*
 * Pins small helpers to exact numbers: clock-like duration texts, a sprite dragged within bounds,
 * the frames on which a notice fades, and the scale and range errors of a meter. Dragging and
 * fading run through the stage fixture's pointer input and frame steps, whereas the texts and the
 * meter are checked by direct calls.
 */
#include "platform/Errors.hpp"
#include "quillon/display/DraggableSprite.hpp"
#include "quillon/text/FloatingText.hpp"
#include "quillon/ui/Meter.hpp"
#include "quillon/util/TimeUtils.hpp"
#include "support/StageTest.hpp"

namespace quillon {
namespace {

using enum platform::PointerAction;
using Utilities = support::StageTest;

TEST_F(Utilities, DurationsReadAsOnAClock) {
    // Minutes are rounded to whole ones, so 59.5 carries into the hour. Hours do not wrap at 24,
    // and -0.3 keeps its sign though it rounds to zero.
    for (const auto& [minutes, text] : std::initializer_list<std::pair<double, const char*>>{
             {0, "00:00"}, {59.4, "00:59"}, {59.5, "01:00"}, {-90, "-01:30"}, {6000, "100:00"}, {-0.3, "-00:00"}})
        EXPECT_EQ(TimeUtils::getHHMMStringFromMinutes(minutes), text);
    EXPECT_EQ(TimeUtils::getHHMMStringFromHours(1.5), "01:30");
    EXPECT_EQ(TimeUtils::getMMSSStringFromFrames(3930, 60), "01:05.5");
    // 3599 frames are 59.98 seconds, which round to 60.0 and must carry into the minute.
    EXPECT_EQ(TimeUtils::getMMSSStringFromFrames(3599, 60), "01:00.0");
}

TEST_F(Utilities, ADragMovesASpriteAlongItsAxisWithinItsBounds) {
    const auto scaled = stage.addNew<scene::Sprite>();
    scaled->setScale(2);
    const auto sprite = scaled->addNew<DraggableSprite>(true, false);
    addQuad(*sprite, {0, 0, 20, 20});
    sprite->maxX = 30;
    std::string calls;
    sprite->onStartCallback = {&listener, [&] { calls += "start "; }};
    sprite->onMoveCallback = {&listener, [&] { calls += "move "; }};
    sprite->onEndCallback = {&listener, [&] { calls += "end"; }};
    sprite->enableEvents();

    pointer(Move, 10, 10);
    pointer(Press, 10, 10);
    pointer(Move, 30, 50);
    // The parent's scale of 2 halves the way: 20 pixels on the stage move the sprite by 10. Its y
    // stays 0 because only the horizontal axis is free.
    EXPECT_EQ(sprite->position(), (scene::Point{10, 0}));
    pointer(Move, 190, 50);
    pointer(Release, 190, 50);
    // 180 pixels from the press would be 90 units, held back to maxX.
    EXPECT_EQ(sprite->x(), 30);
    // The move before the press left no trace here.
    EXPECT_EQ(calls, "start move move end");
}

TEST_F(Utilities, ANoticeFadesInHoldsAndFadesOutOnItsFramesEveryTime) {
    struct Case {
        FloatingText::Options options;
        int opaque;
        int fading;
        int gone;
    };
    const FloatingText::Options slow{.minScale = 0.4, .scaleSpeed = 0.006, .fadeSpeed = 0.012, .fadeDelay = 930};
    // Frames count from animate(). In the slow case the text is opaque at 56, holds for 930
    // frames, and needs 84 steps of 0.012 to vanish: 56 + 930 + 84 = 1070.
    for (const Case& expected : {Case{{}, 34, 47, 96}, Case{slow, 56, 987, 1070}}) {
        const auto notice = stage.addNew<FloatingText>(expected.options);
        notice->setText("Collision");
        // The first run keeps the notice, so the second proves that it can be animated again with
        // the same timing.
        for (const bool last : {false, true}) {
            int frame = 0;
            const auto frameWhen = [&](const auto& condition) {
                // The count carries on from one condition to the next, and the limit ends the loop
                // if a condition never comes true.
                for (; !condition() && frame < 2000; ++frame)
                    step();
                return frame;
            };
            notice->destoyOnFinish = last;
            notice->animate();
            EXPECT_EQ(frameWhen([&] { return notice->label().alpha() == 1; }), expected.opaque);
            EXPECT_EQ(frameWhen([&] { return notice->label().alpha() < 1; }), expected.fading);
            // Accepts 0.999 to 1.021, as growing may end slightly past full size.
            EXPECT_NEAR(notice->label().scaleX(), 1.01, 0.011);
            EXPECT_EQ(frameWhen([&] { return !notice->visible(); }), expected.gone);
            EXPECT_EQ(notice->isDisposed(), last);
            // A finished notice must have left the clock.
            EXPECT_EQ(engine.clock().size(), 0);
        }
    }
}

TEST_F(Utilities, AMeterShowsAValueOfItsRangeAndRefusesOthers) {
    const auto refuses = [](const char* text) {
        return testing::ThrowsMessage<platform::ArgumentError>(testing::StrEq(text));
    };
    const auto meter = scene::make<Meter>("Fuel", 200, 600);
    meter->setValue(500);
    // 500 lies three quarters of the way from 200 to 600, and 375 is three quarters of 500.
    EXPECT_EQ(meter->width(), 375);
    EXPECT_THAT([&] { meter->setValue(0.5); }, refuses("Error M3: Value 0.5 is outside the range of 200 to 600"));
    EXPECT_THAT([&] { meter->setRangeStart(600); }, refuses("Error M1: RangeStart must be less than RangeEnd"));
    EXPECT_THAT([] { scene::make<Meter>("", 0, 0); }, refuses("Error M2: RangeEnd must be greater than RangeStart"));
    // With this set, values below the range start are accepted.
    meter->allowNegativeScale = true;
    EXPECT_NO_THROW(meter->setValue(0));
}

} // namespace
} // namespace quillon
