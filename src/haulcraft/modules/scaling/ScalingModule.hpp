#pragma once

#include "haulcraft/modules/Module.hpp"

namespace haulcraft::scaling {

class InfoScreen;
class KeyboardComponent;
class ScalingAppUI;
class ScalingSession;

/// The scaling simulator. It starts as soon as its configuration has been read.
class ScalingModule final : public Module {
public:
    /// Without `allowHome` the module is the whole application, and its screen has no Home button.
    explicit ScalingModule(scene::Sprite& parent, bool allowHome = true);
    ~ScalingModule() override;

private:
    void initialize() override;
    void onDispose() override;

    void start();
    void reportBadConfig();

    void showGame();
    void hideGame();
    void openInfoScreen();
    void closeInfoScreen();

    /// All null until the module has started.
    std::shared_ptr<ScalingSession> session_;
    std::shared_ptr<ScalingAppUI> screen_;
    scene::Owned<KeyboardComponent> keyboard_;
    /// Null until it is first asked for.
    std::shared_ptr<InfoScreen> infoScreen_;
};

} // namespace haulcraft::scaling
