// Starts the full edition in a real window, as `haulcraft` does, and ends the process once the module select screen
// is on the screen.
//
// Prints the steady clock in nanoseconds at the first frame that draws the select screen, the same at the first frame
// without the splash picture over it, and the peak memory in KiB.

#include "haulcraft/Application.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "processes/Measures.hpp"

#include <fmt/core.h>

namespace {

using haulcraft::Application;

/// Ten seconds of steps.
constexpr int MOST_STEPS = 600;

/// Hands everything on to the engine and watches what it draws.
class Watcher final : public platform::LoopClient {
public:
    explicit Watcher(Application& application) : application_(application) {}

    void handle(const platform::Input& input) override { application_.engine().handle(input); }

    void step() override {
        application_.engine().step();
        if (++steps_ > MOST_STEPS) {
            fmt::print(stderr, "haulcraft-first-frame: the select screen did not come up\n");
            std::_Exit(EXIT_FAILURE);
        }
    }

    bool draw() override {
        if (!application_.engine().draw())
            return false;
        application_.window().gpu().finish();
        // The first frame is the splash picture's, before the root exists.
        if (frames_++ > 0)
            watch();
        return true;
    }

private:
    void watch() {
        const long long now = measures::steadyNanoseconds();
        if (!selectScreenDrawn_ && application_.root().isStarted())
            selectScreenDrawn_ = now;
        if (selectScreenDrawn_ && application_.engine().nativeStage().bounds().width == 0) {
            fmt::print("{} {} {}\n", selectScreenDrawn_, now, measures::peakKibibytes());
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        }
    }

    Application& application_;
    int steps_ = 0;
    int frames_ = 0;
    long long selectScreenDrawn_ = 0;
};

} // namespace

int main() {
    using platform::Host;
    const haulcraft::Edition& edition = haulcraft::FULL_EDITION;
    auto host = std::make_unique<Host>(Host::Settings::forApplication(edition.identifier, Application::version()));
    scene::DecodeAhead pictures = Application::decodeAhead(platform::Window::displayScreen());
    auto window = std::make_unique<platform::Window>(std::string(edition.title));
    Application application(std::move(host), std::move(window), std::move(pictures));
    Watcher watcher(application);
    application.run(watcher);
    return EXIT_FAILURE;
}
