#pragma once

#include "haulcraft/Edition.hpp"
#include "platform/Host.hpp"
#include "platform/Window.hpp"
#include "scene/DecodeAhead.hpp"
#include "scene/Engine.hpp"
#include "toolkit/Toolkit.hpp"

namespace haulcraft {

class Haulcraft;
class Preloader;

/// One run of the program, from the splash picture on. Destroying it leaves nothing behind, so another can follow.
class Application {
public:
    /// `pictures` are those of `decodeAhead`, or none.
    Application(std::unique_ptr<platform::Host> host, std::unique_ptr<platform::Window> window,
                scene::DecodeAhead pictures = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The version number, as in "1.0.0".
    static std::string version();
    /// Decodes the pictures that the start-up on that screen shows first while the graphics driver loads, which is
    /// most of opening the window that follows. For an invisible window if `offscreen`. Needs the host.
    static scene::DecodeAhead decodeAhead(const platform::Screen& screen, bool offscreen = false);

    /// Shows the splash picture, starts, and runs the main loop until the window is closed.
    void run() { run(engine_); }
    /// The same with a client of the main loop that hands everything on to `engine()`, and may watch it.
    void run(platform::LoopClient& client);
    /// Makes the root, which loads its files and shows the first screen over the engine's next steps.
    void start();

    platform::Window& window() const { return *window_; }
    scene::Engine& engine() { return engine_; }
    /// Only after `start`.
    Haulcraft& root() const;

private:
    std::unique_ptr<platform::Host> host_;
    std::unique_ptr<platform::Window> window_;
    scene::Engine engine_;
    toolkit::Toolkit toolkit_;
    std::shared_ptr<Preloader> preloader_;
};

/// The whole of `main`: runs an edition in a real window and returns the exit status.
int runApplication(const Edition& edition);

} // namespace haulcraft
