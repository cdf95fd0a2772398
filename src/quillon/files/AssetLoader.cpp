/*
 * Runs the shared asset queue and passes its progress on. `startLoadingAssets` resets the flag and
 * the clock, then hands `onProgress` to the manager as its callback. A ratio below 1 only moves
 * the indicator.
 */
#include "quillon/files/AssetLoader.hpp"

#include "platform/Log.hpp"
#include "scene/Singleton.hpp"

#include <fmt/core.h>

namespace quillon {

AssetLoader& AssetLoader::instance() {
    return scene::Singleton<AssetLoader>::get();
}

void AssetLoader::startLoadingAssets() {
    AssetLoader& loader = instance();
    loader.done_ = false;
    loader.startTime_ = std::chrono::steady_clock::now();
    loader.assets_->loadQueue({&loader, &AssetLoader::onProgress});
}

void AssetLoader::onProgress(double ratio) {
    if (indicator_)
        indicator_->setProgress(ratio);
    if (ratio < 1)
        return;
    // Set before the event goes out, so that listeners already find `doneLoadingAssets` true.
    done_ = true;
    const auto milliseconds = (std::chrono::steady_clock::now() - startTime_) / std::chrono::milliseconds(1);
    platform::trace(fmt::format("Time to load textures: {}", milliseconds));
    dispatchEvent(scene::Event::COMPLETE);
}

} // namespace quillon
