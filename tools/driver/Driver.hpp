#pragma once

#include "driver/RecordingHost.hpp"
#include "driver/ReferenceScreens.hpp"
#include "driver/Sight.hpp"
#include "haulcraft/Edition.hpp"
#include "platform/TemporaryFolder.hpp"
#include "scene/Engine.hpp"

#include <map>

namespace haulcraft {
class Application;
class Haulcraft;
} // namespace haulcraft

namespace driver {

using platform::Key;
using scene::Point;

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// How the application is started.
struct Options {
    platform::Screen screen = DESKTOP;
    haulcraft::Edition edition = haulcraft::FULL_EDITION;
    std::uint32_t seed = 1;
    std::string locale = platform::DEFAULT_LOCALE;
    /// Files of the application directory to replace or add, in a private copy; one without content is removed.
    std::map<std::string, std::optional<std::string>> files;
    /// Where the stores lie, in place of a temporary folder.
    std::optional<std::filesystem::path> dataFolder;
    /// Whether every step draws what changed, as the main loop does. Screenshots do not need it.
    bool drawFrames = false;
    /// A window on the display, opened as the application opens its own, in place of an offscreen one of `screen`'s
    /// size. Needs a display; a virtual one will do.
    bool onDisplay = false;
};

/// Runs the real application offscreen, a frame at a time, and plays its user. There is one at a time.
///
/// Every action is followed by one frame. Points are in stage coordinates. Texts are compared as they read, without
/// markup and without the white space around them; of several matches the topmost counts.
class Driver {
public:
    static constexpr int MOUSE = platform::PointerInput::MOUSE;

    Driver();
    /// Starts at once.
    explicit Driver(Options options);
    ~Driver();

    /// Ends a running application first. Returns when the first screen is up and the splash picture gone; throws
    /// `FatalError` when start-up fails. The data folder stays the same from run to run.
    void start(Options options = {});
    void restart() { start(options_); }
    /// Ends the application as closing its window does.
    void quit();
    bool isRunning() const { return application_ != nullptr; }
    /// Sends the exit notice and writes the stores out, as going to the background does.
    void sendToBackground();
    void loseContext();
    /// Gives the window another size than the screen's.
    void resizeWindow(int width, int height);

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until the condition holds, and tells whether it came to.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames = 600);

    /// A key that types a character is followed by that text. Calling it again is the key's repeat.
    void keyDown(Key key, Modifiers modifiers = {});
    void keyUp(Key key, Modifiers modifiers = {});
    void press(Key key, Modifiers modifiers = {});
    void press(std::initializer_list<Key> keys);
    /// Holds a key down for that many frames, repeating on each.
    void hold(Key key, int frames);
    void type(std::string_view text);

    /// Any pointer but `MOUSE` is a finger.
    void touchDown(Point point, int pointer = MOUSE);
    void touchMove(Point point, int pointer = MOUSE);
    void touchUp(Point point, int pointer = MOUSE);
    void tap(Point point, int pointer = MOUSE);
    /// Tap the middle of what is visible of it; whatever lies on top there gets the touch.
    void tap(const scene::DisplayObject& object) { tap(centerOf(object)); }
    void tap(std::string_view text) { tap(getText(text)); }
    void drag(Point from, Point to, int frames = 10, int pointer = MOUSE);
    void hover(Point point) { touchMove(point); }
    void wheel(Point point, double notches);

    /// The visible objects of a class, from the bottom up.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (scene::DisplayObject* object : visibleObjects(stage())) {
            if (T* match = dynamic_cast<T*>(object))
                found.push_back(match);
        }
        return found;
    }
    /// `find...` gives null for what is not visible, and `get...` throws.
    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    template <class T>
    T& get() const {
        if (T* found = find<T>())
            return *found;
        throwNotVisible(typeid(T).name());
    }
    scene::TextField* findText(std::string_view text) const;
    scene::TextField& getText(std::string_view text) const;
    /// The nearest object of a class around a text: the button or the row that is labelled so.
    template <class T>
    T& get(std::string_view text) const {
        for (scene::DisplayObject* object = &getText(text); object; object = object->parent()) {
            if (T* match = dynamic_cast<T*>(object))
                return *match;
        }
        throwNotVisible(typeid(T).name());
    }
    static Point centerOf(const scene::DisplayObject& object) { return unclippedExtentOf(object).center(); }

    std::vector<std::string> visibleTexts() const;
    bool shows(std::string_view text) const { return findText(text) != nullptr; }
    bool showsPart(std::string_view part) const;
    /// The visible texts that end in an ellipsis for want of room or leave the stage.
    std::vector<std::string> illFittingTexts() const;
    /// The visible texts that a clip rectangle cuts through, as it rightly may in something that scrolls.
    std::vector<std::string> clippedTexts() const;

    platform::Bitmap screenshot() const;
    /// Writes a PNG file, making its folder if need be.
    void saveScreenshot(const std::filesystem::path& file) const;

    scene::Engine& engine() const;
    scene::Stage& stage() const { return engine().stage(); }
    haulcraft::Haulcraft& root() const;
    const Options& options() const { return options_; }
    /// Where the stores of both editions lie.
    std::filesystem::path dataFolder() const { return options_.dataFolder.value_or(scratch_.path() / "data"); }

    /// May be changed before `start`, and lasts through restarts.
    Surroundings surroundings;
    /// The errors that were logged, and the trace lines, since the driver was made.
    std::vector<std::string> errors;
    std::vector<std::string> traces;

private:
    haulcraft::Application& application() const;
    platform::Host::Settings hostSettings() const;
    std::filesystem::path prepareApplicationDirectory() const;
    void sendKey(const platform::KeyInput& key);
    void sendPointer(platform::PointerAction action, Point point, int pointer);
    std::vector<std::string> textsWhere(const std::function<bool(const scene::TextField&)>& matches) const;
    [[noreturn]] void throwNotVisible(std::string_view what) const;

    platform::TemporaryFolder scratch_;
    Options options_;
    std::unique_ptr<haulcraft::Application> application_;
};

} // namespace driver
