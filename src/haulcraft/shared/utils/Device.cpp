/*
 * Classifies the screen by shape, from the stage's proportions, and by physical size, from its
 * diagonal in inches. The two are measured separately, so a screen of any size class can have
 * either shape.
 */
#include "haulcraft/shared/utils/Device.hpp"

#include "platform/Window.hpp"
#include "scene/Engine.hpp"

namespace haulcraft::Device {
namespace {

constexpr double IPAD_RATIO_TOLERANCE = 0.05;
constexpr double SMALLEST_MEDIUM_INCHES = 6;
constexpr double LARGEST_MEDIUM_INCHES = 8.5;

double aspectRatio() {
    const scene::Rect screen = scene::nativeStage().area();
    // Short side over long side, so rotating the screen changes nothing: 1920 by 1080 and 1080 by
    // 1920 both give 0.5625.
    return std::min(screen.width, screen.height) / std::max(screen.width, screen.height);
}

} // namespace

bool isIpadAspectRatio() {
    return aspectRatio() > IPAD_ASPECT_RATIO - IPAD_RATIO_TOLERANCE;
}

bool isUltraWidescreenAspectRatio() {
    return aspectRatio() <= IPHONE_X_ASPECT_RATIO;
}

ScreenSize getScreenSize() {
    const platform::Screen& screen = scene::Engine::instance().window().screen();
    const double diagonal = std::hypot(screen.widthInches(), screen.heightInches());
    // Exactly 8.5 inches is still MEDIUM, as is exactly 6.
    if (diagonal > LARGEST_MEDIUM_INCHES)
        return ScreenSize::LARGE;
    return diagonal >= SMALLEST_MEDIUM_INCHES ? ScreenSize::MEDIUM : ScreenSize::SMALL;
}

} // namespace haulcraft::Device
