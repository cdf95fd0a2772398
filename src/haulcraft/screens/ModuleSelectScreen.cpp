/*
 * Builds a column of equally wide buttons over the splash picture and gives each a letter key as
 * well. A press and its key end in the same method, open() or onPressAbout(), which only
 * dispatches an event and leaves the change of screen to whoever listens. The column hangs on the
 * Scaling button, to which its two neighbours are anchored.
 */
#include "haulcraft/screens/ModuleSelectScreen.hpp"

#include "haulcraft/modules/ModuleEvent.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Host.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Button.hpp"
#include "toolkit/Label.hpp"
#include "toolkit/LayoutGroup.hpp"

namespace haulcraft {
namespace {

using scene::Event;
using scene::Key;
using toolkit::Anchor;

constexpr double MARGIN = 20;
constexpr double VERSION_MARGIN = 14;

struct Column {
    /// How far above the middle of the stage the middle button lies.
    double rise;
    // The space between neighbouring buttons of the column.
    double gap;
};

// The ultra-wide test comes first, and a screen that fits neither shape gets the last values.
Column columnForScreen() {
    if (Device::isUltraWidescreenAspectRatio())
        return {.rise = 25, .gap = 20};
    return Device::isIpadAspectRatio() ? Column{.rise = 80, .gap = 16} : Column{.rise = 40, .gap = 20};
}

} // namespace

ModuleSelectScreen::ModuleSelectScreen() {
    controls()
        .addNew<toolkit::Label>("v" + platform::Host::instance().version())
        ->setLayoutData({.right = VERSION_MARGIN, .top = VERSION_MARGIN});

    const auto parking = addModuleButton("Parking", ModuleName::PARKING);
    const auto scaling = addModuleButton("Scaling", ModuleName::SCALING);
    const auto hos = addModuleButton("Hours of Service", ModuleName::HOS);
    const auto about = controls().addNew<toolkit::Button>(" About HCX ", StyleNames::MODULE_SELECT_BUTTON);
    about->addStyleName(StyleNames::MODULE_SELECT_ABOUT_BUTTON);
    about->addEventListener(Event::TRIGGERED, this, &ModuleSelectScreen::onPressAbout);

    // Measures the button now, as its width is copied on the next lines. It has the longest label,
    // so the others fit that width too.
    hos->validate();
    for (const auto& button : {parking, scaling, about})
        button->setWidth(hos->width());
    const Column column = columnForScreen();
    // With a rise of 40 and a gap of 20, Scaling is centred 40 above the middle, Parking ends 20
    // above it and Hours of Service begins 20 below it. About keeps to the bottom edge, apart from
    // them.
    parking->setLayoutData({.left = MARGIN, .bottom = Anchor{column.gap, scaling}});
    scaling->setLayoutData({.left = MARGIN, .verticalCenter = -column.rise});
    hos->setLayoutData({.left = MARGIN, .top = Anchor{column.gap, scaling}});
    about->setLayoutData({.left = MARGIN, .bottom = MARGIN});

    // Outside the dispatcher, so that the letter which closes the About screen opens its module as well.
    scene::mainStage().addEventListener(scene::KeyboardEvent::KEY_DOWN, this, &ModuleSelectScreen::onKeyDown);
}

std::shared_ptr<toolkit::Button> ModuleSelectScreen::addModuleButton(const std::string& label, ModuleName module) {
    auto button = controls().addNew<toolkit::Button>(label, StyleNames::MODULE_SELECT_BUTTON);
    // The module is captured by value because the handler runs long after this call has returned.
    button->addEventListener(Event::TRIGGERED, this, [this, module] { open(module); });
    return button;
}

// The event is not swallowed, even when its letter matches, so other listeners still receive it.
void ModuleSelectScreen::onKeyDown(scene::KeyboardEvent& event) {
    switch (event.keyCode) {
    case Key::A:
        return onPressAbout();
    case Key::P:
        return open(ModuleName::PARKING);
    case Key::S:
        return open(ModuleName::SCALING);
    case Key::H:
        return open(ModuleName::HOS);
    default:
        return;
    }
}

void ModuleSelectScreen::open(ModuleName module) {
    dispatchEvent(ModuleEvent::OPEN, ModuleEvent(module));
}

void ModuleSelectScreen::onPressAbout() {
    dispatchEvent(quillon::MenuEvent::PRESSED_INFO);
}

} // namespace haulcraft
