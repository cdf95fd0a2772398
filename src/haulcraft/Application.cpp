/*
 * Takes one run of the program from start-up to exit. `runApplication` makes the host, decodes the
 * first pictures, opens the window and passes all three to an `Application`, whose preloader then
 * provides the root. The order matters: decoding needs the host, and the engine is built on the
 * window.
 */
#include "haulcraft/Application.hpp"

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/Preloader.hpp"
#include "haulcraft/shared/theme/Fonts.hpp"
#include "platform/Memory.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Singleton.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace haulcraft {

Application::Application(std::unique_ptr<platform::Host> host, std::unique_ptr<platform::Window> window,
                         scene::DecodeAhead pictures)
    : host_(std::move(host)), window_(std::move(window)), engine_(*window_) {
    quillon::AssetLoader::assets().uploadDecodedAhead(std::move(pictures));
    // The decoders' buffers and the pictures' own pixels are free now; handed back before the first frame, they are
    // not counted again beside what drawing takes.
    platform::returnFreeMemory();
    Fonts::registerAll(engine_.fonts());
    preloader_ = engine_.nativeStage().addNew<Preloader>();
}

// The body runs while the engine, the window and the host still exist; they are destroyed after
// it, in reverse order of declaration.
Application::~Application() {
    preloader_->dispose();
    engine_.stage().disposeChildren();
    scene::releaseSingletons();
}

std::string Application::version() {
    return HAULCRAFT_VERSION;
}

scene::DecodeAhead Application::decodeAhead(const platform::Screen& screen, bool offscreen) {
    platform::reuseLargeBuffers();
    std::vector<scene::DecodeAhead::Picture> pictures{
        {Preloader::splashPicture({double(screen.width), double(screen.height)}), false}};
    std::ranges::copy(Haulcraft::picturesToLoad(screen.width), std::back_inserter(pictures));
    scene::DecodeAhead decoding(pictures);
    platform::Window::loadGraphicsDriver(offscreen);
    // The caller gets finished pictures, even when the driver was loaded sooner than they were
    // decoded.
    decoding.wait();
    return decoding;
}

void Application::run(platform::LoopClient& client) {
    // The system has loaded the whole program by the time any of it runs.
    preloader_->showProgress(1);
    // One frame goes out before `start` makes the root, whose work would otherwise delay the
    // splash picture.
    client.draw();
    start();
    platform::runMainLoop(*window_, client);
}

void Application::start() {
    preloader_->finishLoading();
}

Haulcraft& Application::root() const {
    return preloader_->root();
}

int runApplication(const Edition& edition) {
    using platform::Host;
    try {
        auto host = std::make_unique<Host>(Host::Settings::forApplication(edition.identifier, Application::version()));
        scene::DecodeAhead pictures = Application::decodeAhead(platform::Window::displayScreen());
        auto window = std::make_unique<platform::Window>(std::string(edition.title));
        // A temporary, so the whole run is torn down at the end of this statement, before the
        // status is returned. A `std::exception` thrown along the way ends in the handler below.
        Application(std::move(host), std::move(window), std::move(pictures)).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", edition.title, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace haulcraft
