#pragma once

#include "haulcraft/shared/utils/ScreenSize.hpp"

/// The shape and size of the screen that the application runs on.
namespace haulcraft::Device {

/// The short side over the long side.
inline constexpr double IPAD_ASPECT_RATIO = 0.75;
inline constexpr double WIDESCREEN_ASPECT_RATIO = 0.5625;
inline constexpr double IPHONE_X_ASPECT_RATIO = 0.5;

/// 4:3 and the like.
bool isIpadAspectRatio();
/// 2:1 and wider.
bool isUltraWidescreenAspectRatio();

ScreenSize getScreenSize();

} // namespace haulcraft::Device
