#pragma once

#include "haulcraft/modules/Module.hpp"

namespace haulcraft::hos {

class HOSInfoScreen;
class HOSSession;
class HOSSessionUIBase;

/// The hours-of-service simulator. It builds its session and its screen once the presets have been read.
class HOSModule final : public Module {
public:
    explicit HOSModule(scene::Sprite& parent);

private:
    void initialize() override;
    void onDispose() override;

    void start();
    void restoreLog();
    void showSessionScreen();
    void onPresetsUnreadable();
    void onPressInfo();
    void onCloseInfo();

    std::shared_ptr<HOSSession> session_;
    std::shared_ptr<HOSSessionUIBase> screen_;
    std::shared_ptr<HOSInfoScreen> infoScreen_;
};

} // namespace haulcraft::hos
