/*
 * Shows the value by stretching one child, the fill, to the matching share of the width.
 */
#include "toolkit/ProgressBar.hpp"

#include "toolkit/Skin.hpp"

namespace toolkit {

void ProgressBar::setFill(const DisplayObjectPtr& fill) {
    setStyledChild(fill_, fill);
    // The height is read here for measureContent, because layOut later overwrites it.
    if (fill && fill == fill_.value)
        fillHeight_ = fill->height();
}

void ProgressBar::layOut(const scene::Rect& inner) {
    if (!fill())
        return;
    Skin::follow(fill().get(), state());
    fill()->setPosition(inner.topLeft());
    fill()->setSize(inner.width * fraction(), inner.height);
}

} // namespace toolkit
