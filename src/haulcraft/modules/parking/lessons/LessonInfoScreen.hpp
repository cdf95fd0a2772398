#pragma once

#include "haulcraft/modules/parking/lessons/LessonMetadata.hpp"
#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft::parking {

/// The sheet that introduces a lesson before its replay plays. A touch anywhere or any key closes it: it sends
/// `MenuEvent::PRESSED_BACK`, leaves the stage and is disposed.
class LessonInfoScreen final : public InfoScreenBase {
public:
    explicit LessonInfoScreen(std::shared_ptr<const LessonMetadata> lesson);

    /// Every lesson plays with its notes.
    bool isShowNotesChecked() const { return true; }

private:
    void initMobileText() override { setBodyText(lesson_->description()); }
    void initWebText() override { setBodyText(lesson_->description()); }
    void onPressOk() override;

    std::shared_ptr<const LessonMetadata> lesson_;
};

} // namespace haulcraft::parking
