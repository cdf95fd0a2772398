/*
 * Puts two floating lines of text at the middle of the stage's width, and replaces the earlier
 * pair on each call.
 */
#include "haulcraft/modules/parking/ui/controls/CollisionNotice.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/shared/AppConstants.hpp"
#include "quillon/text/FloatingText.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::parking {
namespace {

constexpr double TITLE_SIZE = 34;
constexpr double ADVICE_SIZE = 28;
/// Shares of the stage's height.
constexpr double TITLE_Y = 0.26;
constexpr double ADVICE_Y = 0.34;

} // namespace

void CollisionNotice::show(const std::string& advice) {
    // Lines from an earlier crash may still be showing, and the new ones would be drawn over them
    // at the same heights.
    remove();
    addLine(ParkingConstants::COLLISION_HEADER, TITLE_SIZE, TITLE_Y);
    addLine(advice, ADVICE_SIZE, ADVICE_Y);
}

void CollisionNotice::addLine(const std::string& text, double fontSize, double shareOfStageHeight) {
    const auto line = addNew<quillon::FloatingText>(
        quillon::FloatingText::Options{.fontColor = ParkingConstants::RESET_BUTTON_RED_COLOR,
                                       .fontName = AppConstants::UI_FONT,
                                       .fontSize = fontSize,
                                       .minScale = 0.4,
                                       .maxScale = 1,
                                       .scaleSpeed = 0.006,
                                       .fadeSpeed = 0.012,
                                       .fadeDelay = 930});
    // Stage coordinates are used as the line's own, which fits while this sprite sits unscaled at
    // the stage's origin. On a stage 1000 high the lines are placed at 260 and 340.
    const scene::Rect stage = scene::mainStage().area();
    line->destoyOnFinish = true;
    line->setText(text);
    line->setPosition(stage.center().x, stage.height * shareOfStageHeight);
    line->animate();
}

} // namespace haulcraft::parking
