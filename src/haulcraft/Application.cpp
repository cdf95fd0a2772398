#include "haulcraft/Application.hpp"

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/Preloader.hpp"
#include "haulcraft/shared/theme/Fonts.hpp"
#include "platform/Memory.hpp"
#include "scene/Singleton.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace haulcraft {

Application::Application(std::unique_ptr<platform::Host> host, std::unique_ptr<platform::Window> window)
    : host_(std::move(host)), window_(std::move(window)), engine_(*window_) {
    platform::reuseLargeBuffers();
    Fonts::registerAll(engine_.fonts());
    preloader_ = engine_.nativeStage().addNew<Preloader>();
}

Application::~Application() {
    preloader_->dispose();
    engine_.stage().disposeChildren();
    scene::releaseSingletons();
}

std::string Application::version() {
    return HAULCRAFT_VERSION;
}

void Application::run(platform::LoopClient& client) {
    // The system has loaded the whole program by the time any of it runs.
    preloader_->showProgress(1);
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
        auto window = std::make_unique<platform::Window>(std::string(edition.title));
        auto host = std::make_unique<Host>(Host::Settings::forApplication(edition.identifier, Application::version()));
        Application(std::move(host), std::move(window)).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", edition.title, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace haulcraft
