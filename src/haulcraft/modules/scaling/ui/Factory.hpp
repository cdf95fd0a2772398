#pragma once

#include "haulcraft/modules/scaling/ui/controls/BarGauge.hpp"
#include "quillon/display/DraggableSprite.hpp"

/// Builds the gauges, labels and drag handles of the scaling screen.
namespace haulcraft::scaling::Factory {

std::shared_ptr<BarGauge> makeBarGauge(int minimum, int maximum);

/// A label that takes no touches, in the numeric or else the bold style.
std::shared_ptr<toolkit::Label> makeLabel(bool useNumericLabelStyle = true);

/// An invisible area that can be dragged sideways.
std::shared_ptr<quillon::DraggableSprite> makeDraggable(double fillWidth, double fillHeight);

} // namespace haulcraft::scaling::Factory
