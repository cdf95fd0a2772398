#pragma once

#include "quillon/interfaces/IProgressIndicator.hpp"
#include "scene/AssetManager.hpp"
#include "scene/EventDispatcher.hpp"

#include <chrono>

namespace quillon {

/// The asset manager that the whole application shares. Each loading run ends with "complete" on `instance()`.
class AssetLoader final : public scene::EventDispatcher {
public:
    static AssetLoader& instance();
    static scene::AssetManager& assets() { return *instance().assets_; }

    /// Loads what has been queued on `assets()`.
    static void startLoadingAssets();
    static bool doneLoadingAssets() { return instance().done_; }

    /// The indicator has to outlive the runs that report to it; null for none.
    static void setProgressIndicator(IProgressIndicator* indicator) { instance().indicator_ = indicator; }

private:
    void onProgress(double ratio);

    scene::Owned<scene::AssetManager> assets_ = scene::makeOwned<scene::AssetManager>();
    IProgressIndicator* indicator_ = nullptr;
    std::chrono::steady_clock::time_point startTime_;
    bool done_ = false;
};

} // namespace quillon
