#include "toolkit/Toolkit.hpp"

#include "scene/Engine.hpp"
#include "scene/Guard.hpp"

namespace toolkit {
namespace {

/// A layout's listeners may invalidate other controls. What has not settled after this many passes waits a frame.
constexpr int MAX_PASSES = 4;

Toolkit* current = nullptr;
bool validationRequested = false;

void validateStage() {
    std::vector<Control*> invalid;
    scene::visitTree(scene::mainStage(), [&](scene::DisplayObject& object) {
        if (auto* control = dynamic_cast<Control*>(&object); control && control->isInvalid())
            invalid.push_back(control);
    });
    for (Control* control : invalid)
        scene::guarded([&] { control->validate(); });
}

} // namespace

Toolkit::Toolkit() {
    if (current)
        throw platform::IllegalOperationError("There is a toolkit already");
    current = this;
    scene::mainStage().addEventListener(scene::Stage::BEFORE_DRAW, this, &Toolkit::onBeforeDraw);
}

Toolkit::~Toolkit() {
    // Controls need the toolkit to their end.
    scene::mainStage().disposeChildren();
    current = nullptr;
}

Toolkit& Toolkit::instance() {
    if (!current)
        throw platform::IllegalOperationError("There is no toolkit");
    return *current;
}

void Toolkit::requestValidation() {
    validationRequested = true;
}

void Toolkit::onBeforeDraw() {
    focusManager_.refresh();
    for (int pass = 0; pass < MAX_PASSES && std::exchange(validationRequested, false); ++pass)
        validateStage();
    popUpManager_.refresh();
}

} // namespace toolkit
