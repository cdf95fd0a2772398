// The looks of the scaling simulator's cargo-position slider, of which only the thumb shows.

#include "haulcraft/RoadmereTheme.hpp"
#include "haulcraft/modules/scaling/ui/controls/PointerSliderThumb.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"

namespace haulcraft {

using toolkit::Button;
using toolkit::Slider;

void RoadmereTheme::bindCargoSliderStyles() {
    // The slider's look hands out the style names of its parts, and the button bindings below
    // answer to them, so both sides must use the same constants.
    bind<Slider>(StyleNames::CARGO_POSITION_SLIDER, &RoadmereTheme::setCargoPositionSliderStyles);
    bind<Button>(CARGO_POSITION_SLIDER_MINIMUM_TRACK, &RoadmereTheme::setCargoPositionSliderMaximumTrackStyles);
    bind<Button>(CARGO_POSITION_SLIDER_THUMB, &RoadmereTheme::setCargoPositionSliderThumbStyles);
}

void RoadmereTheme::setCargoPositionSliderStyles(Slider& slider) const {
    slider.setMinimumTrackStyleName(CARGO_POSITION_SLIDER_MINIMUM_TRACK);
    slider.setMaximumTrackStyleName(CARGO_POSITION_SLIDER_MAXIMUM_TRACK);
    slider.setThumbStyleName(CARGO_POSITION_SLIDER_THUMB);
    // The lambda holds the slider by reference, so it must not run once that slider is gone.
    slider.setThumbFactory(
        scene::Callback<std::shared_ptr<Button>()>(this, [this, &slider] { return cargoThumbFactory(slider); }));
}

// Makes a thumb that knows its slider, which a factory without arguments could not supply; hence
// the lambda above. The thumb is also styled here directly, so its look does not depend on the
// style name being resolved first.
std::shared_ptr<Button> RoadmereTheme::cargoThumbFactory(Slider& slider) const {
    auto thumb = scene::make<scaling::PointerSliderThumb>();
    thumb->setSlider(slider);
    setCargoPositionSliderThumbStyles(*thumb);
    return thumb;
}

// Binding a look that sets nothing keeps the default button skin off the track.
void RoadmereTheme::setCargoPositionSliderMaximumTrackStyles(Button&) const {}

void RoadmereTheme::setCargoPositionSliderThumbStyles(Button& thumb) const {
    constexpr double VERTICAL_PADDING = 5;
    // The ordinary button look comes first, since the lines below adjust it; called last, it could
    // undo them.
    setButtonStyles(thumb);
    thumb.setLabel("CARGO POSITION");
    thumb.setTextRendererFactory(factory(&RoadmereTheme::centerRendererFactory));
    thumb.setPaddingTop(VERTICAL_PADDING);
    thumb.setPaddingBottom(VERTICAL_PADDING);
}

} // namespace haulcraft
