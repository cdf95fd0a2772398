/*
 * Builds gauges, labels and drag handles with their common settings already applied. The caller
 * gets shared ownership and still has to place them.
 */
#include "haulcraft/modules/scaling/ui/Factory.hpp"

#include "haulcraft/shared/theme/StyleNames.hpp"

namespace haulcraft::scaling::Factory {

std::shared_ptr<BarGauge> makeBarGauge(int minimum, int maximum) {
    auto gauge = scene::make<BarGauge>();
    // The range is set before init(), so the gauge already has its bounds when it is initialised.
    gauge->setRange(minimum, maximum);
    gauge->init();
    return gauge;
}

std::shared_ptr<toolkit::Label> makeLabel(bool useNumericLabelStyle) {
    auto label = scene::make<toolkit::Label>();
    label->setStyleName(useNumericLabelStyle ? StyleNames::NUMERIC_LABEL : StyleNames::BOLD_LABEL);
    label->setTouchable(false);
    return label;
}

std::shared_ptr<quillon::DraggableSprite> makeDraggable(double fillWidth, double fillHeight) {
    auto handle = scene::make<quillon::DraggableSprite>();
    handle->allowsVerticalMotion = false;
    // The fully transparent quad gives the handle its size without showing anything.
    handle->addNew<scene::Quad>(fillWidth, fillHeight, scene::BLACK)->setAlpha(0);
    return handle;
}

} // namespace haulcraft::scaling::Factory
