/*
 * Titles the sheet with the lesson's name and takes it down once it is closed.
 */
#include "haulcraft/modules/parking/lessons/LessonInfoScreen.hpp"

namespace haulcraft::parking {

// The base is initialized first, so the name is read before `lesson` is moved from.
LessonInfoScreen::LessonInfoScreen(std::shared_ptr<const LessonMetadata> lesson)
    : InfoScreenBase(lesson->name(), {.web = false}), lesson_(std::move(lesson)) {}

void LessonInfoScreen::onPressOk() {
    InfoScreenBase::onPressOk();
    removeFromParent();
    dispose();
}

} // namespace haulcraft::parking
