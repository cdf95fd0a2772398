/*
 * Draws one part of the vehicle as two stacked images, paint below and lines above, which must
 * share centre and size to stay aligned.
 */
#include "haulcraft/modules/parking/vehicle/Bodywork.hpp"

namespace haulcraft::parking {
namespace {

constexpr double PAINT_ALPHA = 0.5;

} // namespace

Bodywork::Bodywork(std::string_view paintTextureName, std::string_view linesTextureName)
    : paint_(addNew<TopViewImage>(paintTextureName, PAINT_ALPHA)), lines_(addNew<TopViewImage>(linesTextureName)) {}

void Bodywork::place(scene::Point center, scene::Size size) {
    paint_->place(center, size);
    lines_->place(center, size);
}

} // namespace haulcraft::parking
