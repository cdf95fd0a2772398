#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "haulcraft/shared/screens/InfoScreenBase.hpp"

namespace haulcraft::parking {

/// The sheet that tells what a stored drive or a lesson was driven with: its lot, its tractor and its trailer. Any key
/// or touch closes it, a moment later, and it then disposes itself.
class RecordingInfoScreen final : public InfoScreenBase {
public:
    static constexpr double CLOSING_DELAY_SECONDS = 0.03;

    RecordingInfoScreen(SaveData saveData, const std::string& title, bool web = AppConstants::isWeb());
    ~RecordingInfoScreen() override;

    /// Whether one is in play.
    static bool isOpen() { return instances_ > 0; }

    /// The body's markup; the names in it show as they were typed.
    static std::string describe(const SaveData& saveData);

private:
    void initMobileText() override { setBodyText(describe(saveData_)); }
    void initWebText() override { initMobileText(); }
    void onPressOk() override;
    void onDispose() override;

    static inline int instances_ = 0;

    SaveData saveData_;
    bool counted_ = true;
    bool closing_ = false;
};

} // namespace haulcraft::parking
