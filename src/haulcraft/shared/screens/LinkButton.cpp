/*
 * Builds a sentence that ends in the underlined domain name and makes it the content of a button.
 */
#include "haulcraft/shared/screens/LinkButton.hpp"

#include "haulcraft/shared/AppConstants.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "toolkit/Label.hpp"

#include <fmt/core.h>

namespace haulcraft {
namespace {

std::shared_ptr<scene::DisplayObject> makeNotice(bool web) {
    const char* opening = web ? "Haulcraft grew out of\nthe Road Mere driver training series, at"
                              : "Haulcraft grew out of the Road Mere\ndriver training series, at";
    auto label = scene::make<toolkit::Label>(fmt::format("{} <u>{}</u>.", opening, AppConstants::DOMAIN_NAME),
                                             StyleNames::HTML_LABEL);
    // Gives the label its size before the button is built around it.
    label->validate();
    return label;
}

} // namespace

LinkButton::LinkButton(bool web) : Button(makeNotice(web)) {
    setUseHandCursor(true);
    // InfoScreenBase::placeLinkStrip passes the body's centre as x and relies on this pivot.
    alignPivot(scene::Align::Center, scene::Align::Start);
}

} // namespace haulcraft
