/*
 * Builds a row of trailers in a container and spaces and aligns them. `makeTrailers()` comes first
 * and leaves the trailers without a place along the row; `setSpaceWidth()` then spreads them along
 * x, and `alignTrailers()` moves them to a common height. `resizeTrailers()` puts the standard
 * space width back and moves nothing, so the spacing has to be set again after it.
 */
#include "haulcraft/modules/parking/obstacles/ObstacleTrailerCollection.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::parking {

using ParkingConstants::DOCK_SPACE_WIDTH;
using ParkingConstants::OBSTACLE_TRAILER_LENGTH;
using ParkingConstants::OBSTACLE_TRAILER_WIDTH;

ObstacleTrailerCollection::~ObstacleTrailerCollection() {
    // The container holds the trailers too, so dropping this list alone would leave them there.
    for (const auto& trailer : trailers_)
        trailer->dispose();
}

void ObstacleTrailerCollection::makeTrailers(double scale) {
    if (!trailers_.empty())
        throw platform::IllegalOperationError("Error: Trailers have already been built!");
    scale_ = scale;
    for (int index = 0; index < options_.numTrailers; ++index) {
        trailers_.push_back(container_.addNew<ObstacleTrailer>(
            container_, OBSTACLE_TRAILER_WIDTH * scale, OBSTACLE_TRAILER_LENGTH * scale, DOCK_SPACE_WIDTH * scale));
        trailers_.back()->setAngle(options_.angle);
    }
    openDefaultSpace();
}

void ObstacleTrailerCollection::resizeTrailers(double scale) {
    scale_ = scale;
    for (const auto& trailer : trailers_) {
        trailer->setSize(OBSTACLE_TRAILER_WIDTH * scale, OBSTACLE_TRAILER_LENGTH * scale);
        trailer->setSpaceWidth(DOCK_SPACE_WIDTH * scale);
    }
}

void ObstacleTrailerCollection::setSpaceWidth(double feet) {
    spaceWidth_ = feet;
    // The start is in scene units already and is not scaled. From 40, with 16 feet at a scale of 5
    // and no angle, the trailers stand at 40, 120 and 200.
    for (int index = 0; const auto& trailer : trailers_)
        trailer->setX(options_.startX + index++ * fitSpace(*trailer));
}

void ObstacleTrailerCollection::alignTrailers(int y) {
    for (const auto& trailer : trailers_) {
        const int reference =
            options_.align == RowAlignment::ALIGN_MIDDLE ? trailer->trailerCenterY() : trailer->trailerBottomY();
        // The reference includes the trailer's present y, so this moves it by the distance still
        // missing: with y at 10, its bottom at 250 and a target of 300, it goes to 60.
        trailer->setY(trailer->y() - reference + y);
    }
}

std::vector<bool> ObstacleTrailerCollection::booleanArray() const {
    std::vector<bool> present;
    for (const auto& trailer : trailers_)
        present.push_back(trailer->isEnabled());
    return present;
}

void ObstacleTrailerCollection::setBooleanArray(const std::vector<bool>& present) {
    for (std::size_t index = 0; index < std::min(present.size(), trailers_.size()); ++index)
        trailers_[index]->setEnabled(present[index]);
}

void ObstacleTrailerCollection::setShowCheckboxes(bool show) {
    for (const auto& trailer : trailers_)
        trailer->setShowCheckbox(show);
}

void ObstacleTrailerCollection::forceUpdateCollisionBounds() {
    for (const auto& trailer : trailers_)
        trailer->collisionBounds().update(true);
}

double ObstacleTrailerCollection::fitSpace(ObstacleTrailer& trailer) const {
    trailer.setSpaceWidth(spaceWidth_ * scale_);
    // A slanted space takes up more of the row than its square width: at 60 degrees, where the
    // cosine is 0.5, 16 feet take 32.
    return spaceWidth_ / std::cos(options_.angle) * scale_;
}

void ObstacleTrailerCollection::openDefaultSpace() {
    constexpr int SHORTEST_ROW_WITH_A_SPACE = 5;
    // An index outside the row falls back to the second trailer, but only in a row of five or
    // more. With the index at 8, a row of six opens its second space and a row of four stays full.
    if (options_.defaultOpenSpace >= 0 && options_.defaultOpenSpace < numTrailers())
        trailers_[options_.defaultOpenSpace]->setEnabled(false);
    else if (numTrailers() >= SHORTEST_ROW_WITH_A_SPACE)
        trailers_[1]->setEnabled(false);
}

} // namespace haulcraft::parking
