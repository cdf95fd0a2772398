/*
 * Builds a parked trailer from a body, two painted lines, a check box and a collision outline, all
 * placed in the trailer's own coordinates with the body's top left corner at the origin. A change
 * of size, space or angle goes through `layOut()`, which places all the parts anew. The check box
 * holds whether the trailer is present, and its change event passes that on to the body and the
 * outline.
 */
#include "haulcraft/modules/parking/obstacles/ObstacleTrailer.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "haulcraft/modules/parking/physics/WorldCollisionBounds.hpp"
#include "haulcraft/modules/parking/vehicle/Kinematics.hpp"
#include "platform/Numbers.hpp"
#include "toolkit/Check.hpp"

namespace haulcraft::parking {
namespace {

constexpr scene::Color BODY_COLOR = 0x484848;
constexpr double CHECKBOX_SCALE = 1.5;
/// Between the body and the check box, in check box heights.
constexpr double CHECKBOX_GAP = 0.3;

} // namespace

ObstacleTrailer::ObstacleTrailer(const scene::Sprite& world, double width, double height, double spaceWidth)
    : bodySize_{width, height},
      spaceWidth_(spaceWidth),
      body_(addNew<TopViewImage>("TrailerTop")),
      leftLine_(addNew<TopViewImage>("Paint")),
      rightLine_(addNew<TopViewImage>("Paint")),
      cbToggle_(addNew<toolkit::Check>()),
      outline_(addNew<WorldCollisionBounds>(world)) {
    body_->setColor(BODY_COLOR);
    leftLine_->setColor(ParkingConstants::PARKING_LINE_COLOR);
    rightLine_->setColor(ParkingConstants::PARKING_LINE_COLOR);
    cbToggle_->setScale(CHECKBOX_SCALE);
    cbToggle_->setFocusEnabled(false);
    cbToggle_->setSelected(true);
    cbToggle_->addEventListener(scene::Event::CHANGE, this, &ObstacleTrailer::onToggled);
    // Brings the check box up to date before `layOut()` reads its size.
    cbToggle_->validate();
    layOut();
}

void ObstacleTrailer::setWidth(double width) {
    bodySize_.width = width;
    layOut();
}

void ObstacleTrailer::setHeight(double height) {
    bodySize_.height = height;
    layOut();
}

void ObstacleTrailer::setSpaceWidth(double width) {
    spaceWidth_ = width;
    layOut();
}

void ObstacleTrailer::setAngle(double radians) {
    setRotation(radians);
    cbToggle_->setRotation(-radians);
    // The left line's length and the check box's place both depend on the rotation.
    layOut();
}

bool ObstacleTrailer::isEnabled() const {
    return cbToggle_->isSelected();
}

void ObstacleTrailer::setEnabled(bool enabled) {
    // The body and the outline follow through `onToggled()`.
    cbToggle_->setSelected(enabled);
}

void ObstacleTrailer::setShowCheckbox(bool show) {
    cbToggle_->setVisible(show);
}

void ObstacleTrailer::setShowLines(bool show) {
    leftLine_->setVisible(show);
    rightLine_->setVisible(show);
}

int ObstacleTrailer::trailerBottomY() const {
    // Only the body's box is measured, so the lines and the check box cannot shift a row that is
    // aligned by it.
    return platform::toInt(matrix().map(body_->bounds()).bottom());
}

int ObstacleTrailer::trailerCenterY() const {
    return platform::toInt(matrix().map(body_->bounds()).center().y);
}

void ObstacleTrailer::layOut() {
    const scene::Rect box{0, 0, bodySize_.width, bodySize_.height};
    body_->place(box.center(), bodySize_);
    outline_->setRectangle(box);
    layOutLines();
    placeCheckbox();
}

void ObstacleTrailer::layOutLines() {
    const auto hang = [](TopViewImage& line, double x, double length) {
        // An image is placed by its center, so half the length makes the line start level with the
        // body's top.
        line.place({x, length / 2}, {ParkingConstants::PARKING_LINE_WIDTH, length});
    };
    // A body of 80 in a space of 160 leaves 40 on either side, which puts the lines at -40 and
    // 120.
    const double margin = (spaceWidth_ - bodySize_.width) / 2;
    // In an angled row the left line ends level with the body's lowest corner, on the wall.
    const bool angled = std::fmod(rotation(), QUARTER_TURN) != 0;
    // A negative rotation shortens the line: at minus 45 degrees, a margin of 40 takes off 40.
    // Quarter turns are left out because the tangent has no finite value there.
    hang(*leftLine_, -margin, bodySize_.height + (angled ? std::tan(rotation()) * margin : 0));
    hang(*rightLine_, bodySize_.width + margin, bodySize_.height);
}

void ObstacleTrailer::placeCheckbox() {
    const scene::Size box{cbToggle_->width(), cbToggle_->height()};
    // With the trailer lying on its side, the check box goes beside the body's long edge, halfway
    // along it.
    if (std::abs(rotation()) == QUARTER_TURN)
        return cbToggle_->setPosition(-2 * box.width, bodySize_.height / 2);
    const double below = CHECKBOX_GAP * box.height;
    const double across = (bodySize_.width - box.width) / 2;
    const double sine = std::sin(rotation());
    const double cosine = std::cos(rotation());
    // On screen the check box belongs `across` to the right of the body's bottom left corner and
    // `below` beneath it. This turns that offset back by the trailer's rotation into its own
    // coordinates. Without rotation, a body 80 wide and a box of 20 by 20 give x = 30 and y =
    // height + 6.
    cbToggle_->setPosition(below * sine + across * cosine, bodySize_.height + below * cosine - across * sine);
}

void ObstacleTrailer::onToggled() {
    body_->setVisible(isEnabled());
    outline_->setEnabled(isEnabled());
}

} // namespace haulcraft::parking
