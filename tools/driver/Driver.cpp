/*
 * Starts the application in this process with a recording host, feeds input to its engine and
 * advances it frame by frame. Key, pointer and wheel calls hand their input straight to the engine
 * and end in `step`, which first passes on what the window has queued and then runs the frames.
 * The text queries filter the visible text fields as they stand at the call. The log sinks write
 * into this object from construction on, and the destructor quits the application before it clears
 * them.
 */
#include "driver/Driver.hpp"

#include "driver/Typing.hpp"
#include "haulcraft/Application.hpp"
#include "haulcraft/Haulcraft.hpp"
#include "platform/Log.hpp"
#include "platform/Numbers.hpp"
#include "platform/Store.hpp"
#include "scene/text/Utf8.hpp"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <fstream>

namespace driver {
namespace {

namespace fs = std::filesystem;
using platform::PointerAction;

/// Enough for both loading runs and for the splash picture to go.
constexpr int START_UP_FRAMES = 10;
/// In stage units: a line's box is a little taller than its letters.
constexpr double FIT_TOLERANCE = 1;

bool liesWithin(const scene::Rect& inner, const scene::Rect& outer) {
    const scene::Rect room = outer.inflated(FIT_TOLERANCE, FIT_TOLERANCE);
    return inner.x >= room.x && inner.y >= room.y && inner.right() <= room.right() && inner.bottom() <= room.bottom();
}

// Only shift affects the character; `sendKey` decides from control and alt whether it is typed.
platform::KeyInput keyInput(Key key, bool down, Modifiers modifiers) {
    return {key, down, characterOf(key, modifiers.shift), modifiers.shift, modifiers.control, modifiers.alt};
}

} // namespace

Driver::Driver() {
    surroundings.documentsFolder = scratch_.path() / "documents";
    fs::create_directory(surroundings.documentsFolder);
    // The sinks capture `this`, so they must be cleared before the driver goes. Each line is
    // copied, as a view need not outlive the call.
    platform::setErrorSink([this](std::string_view line) { errors.emplace_back(line); });
    platform::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
}

// Delegating first means that the object counts as constructed when `start` runs: if that throws,
// the destructor still runs and clears the sinks.
Driver::Driver(Options options) : Driver() {
    start(std::move(options));
}

Driver::~Driver() {
    quit();
    platform::setErrorSink({});
    platform::setTraceSink({});
}

// The options come by value, so `restart` can pass `options_` itself. The old application quits
// before they are replaced.
void Driver::start(Options options) {
    quit();
    options_ = std::move(options);
    // In the order of the real start, so that the pictures are decoded while the graphics driver loads.
    auto host = std::make_unique<RecordingHost>(hostSettings(), surroundings);
    const bool offscreen = !options_.onDisplay;
    scene::DecodeAhead pictures =
        haulcraft::Application::decodeAhead(offscreen ? options_.screen : platform::Window::displayScreen(), offscreen);
    auto window = offscreen ? std::make_unique<platform::Window>(options_.screen)
                            : std::make_unique<platform::Window>(std::string(options_.edition.title));
    application_ = std::make_unique<haulcraft::Application>(std::move(host), std::move(window), std::move(pictures));
    application_->start();
    step(START_UP_FRAMES);
}

// Does nothing when no application runs, so `start` and the destructor can call it
// unconditionally. The notice needs a live engine and therefore goes out before the reset.
void Driver::quit() {
    if (!application_)
        return;
    sendToBackground();
    application_.reset();
}

// Not const, whatever clang-tidy sees: it changes the application that the driver owns, as every other action does.
// NOLINTNEXTLINE(readability-make-member-function-const)
void Driver::sendToBackground() {
    // The notice comes before the flush, so that whatever the application stores on hearing it is
    // written out as well.
    engine().handle(platform::Notice::Exiting);
    platform::Store::flushAll();
}

void Driver::loseContext() {
    application().window().loseContext();
    step();
}

void Driver::resizeWindow(int width, int height) {
    application().window().resize(width, height);
    step();
}

void Driver::step(int frames) {
    // Window input is taken once, before the first frame; what arrives during a run of several
    // frames waits for the next call.
    for (const platform::Input& input : application().window().takeInput())
        engine().handle(input);
    for (int frame = 0; frame < frames; ++frame) {
        engine().step();
        // A window shows each frame before the next one; offscreen nothing holds the renderer back from queueing
        // frames, each with its memory.
        if (options_.drawFrames && engine().draw())
            engine().window().gpu().finish();
    }
}

void Driver::wait(double seconds) {
    step(platform::roundToInt(seconds * platform::STEPS_PER_SECOND));
}

// The condition is tested before each frame, so none runs if it holds already. It is called once
// more for the result, which also covers the state after the last frame.
bool Driver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame)
        step();
    return condition();
}

void Driver::keyDown(Key key, Modifiers modifiers) {
    sendKey(keyInput(key, true, modifiers));
}

void Driver::keyUp(Key key, Modifiers modifiers) {
    sendKey(keyInput(key, false, modifiers));
}

void Driver::press(Key key, Modifiers modifiers) {
    keyDown(key, modifiers);
    keyUp(key, modifiers);
}

void Driver::press(std::initializer_list<Key> keys) {
    for (const Key key : keys)
        press(key);
}

// Takes one frame more than asked, for the release: 3 frames send three downs and then an up.
void Driver::hold(Key key, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        keyDown(key);
    keyUp(key);
}

// Each character takes two frames, one for the key going down and one for its release; only the
// first carries text.
void Driver::type(std::string_view text) {
    for (const char32_t character : scene::decodeUtf8(text)) {
        platform::KeyInput key = keyFor(character);
        sendKey(key);
        key.down = false;
        sendKey(key);
    }
}

void Driver::touchDown(Point point, int pointer) {
    sendPointer(PointerAction::Press, point, pointer);
}

void Driver::touchMove(Point point, int pointer) {
    sendPointer(PointerAction::Move, point, pointer);
}

void Driver::touchUp(Point point, int pointer) {
    sendPointer(PointerAction::Release, point, pointer);
}

void Driver::tap(Point point, int pointer) {
    touchDown(point, pointer);
    touchUp(point, pointer);
}

void Driver::drag(Point from, Point to, int frames, int pointer) {
    touchDown(from, pointer);
    // The last move has the fraction 1 and so lands on the target before the release. From 0 to
    // 100 in 10 frames the moves go to 10, 20 and on to 100, and the whole drag takes 12 frames.
    for (int frame = 1; frame <= frames; ++frame)
        touchMove(from + (to - from) * (double(frame) / frames), pointer);
    touchUp(to, pointer);
}

void Driver::wheel(Point point, double notches) {
    // The engine takes window pixels, while callers give stage coordinates.
    const Point pixel = engine().stageToWindow().map(point);
    engine().handle(platform::WheelInput{notches, pixel.x, pixel.y});
    step();
}

scene::TextField* Driver::findText(std::string_view text) const {
    const auto fields = findAll<scene::TextField>();
    // `findAll` lists objects from the bottom up, so the search runs backwards to meet the topmost
    // match first.
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const scene::TextField* field) {
        return wordingOf(*field) == text || field->plainText() == text;
    });
    return found == fields.rend() ? nullptr : *found;
}

scene::TextField& Driver::getText(std::string_view text) const {
    if (scene::TextField* field = findText(text))
        return *field;
    throwNotVisible(text);
}

std::vector<std::string> Driver::visibleTexts() const {
    return textsWhere([](const scene::TextField&) { return true; });
}

// Goes through `textsWhere`, so a field whose wording is empty never counts, not even for an empty
// part.
bool Driver::showsPart(std::string_view part) const {
    return !textsWhere([&](auto& field) { return field.plainText().find(part) != std::string::npos; }).empty();
}

std::vector<std::string> Driver::illFittingTexts() const {
    return textsWhere([&](const scene::TextField& field) {
        return field.layout().isTruncated() || !liesWithin(unclippedExtentOf(field), stage().area());
    });
}

std::vector<std::string> Driver::clippedTexts() const {
    return textsWhere([](auto& field) { return !liesWithin(extentOf(field), unclippedExtentOf(field)); });
}

platform::Bitmap Driver::screenshot() const {
    return engine().snapshot();
}

void Driver::saveScreenshot(const fs::path& file) const {
    constexpr int CHANNELS = 4;
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    fs::create_directories(fs::absolute(file).parent_path());
    const platform::Bitmap picture = screenshot();
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, CHANNELS, picture.pixels.data(), 0))
        throw std::runtime_error("Cannot write " + file.string());
}

scene::Engine& Driver::engine() const {
    return application().engine();
}

haulcraft::Haulcraft& Driver::root() const {
    return application().root();
}

// Every access to the engine or the root passes through here, so using them before `start` or
// after `quit` throws instead of dereferencing null.
haulcraft::Application& Driver::application() const {
    if (!application_)
        throw std::logic_error("The application is not running");
    return *application_;
}

platform::Host::Settings Driver::hostSettings() const {
    return {.identifier = options_.edition.identifier,
            .version = haulcraft::Application::version(),
            .applicationDirectory = prepareApplicationDirectory(),
            .dataFolder = dataFolder(),
            .randomSeed = options_.seed,
            .numberLocale = options_.locale,
            .timeLocale = options_.locale};
}

fs::path Driver::prepareApplicationDirectory() const {
    if (options_.files.empty())
        return HAULCRAFT_APP_DIR;
    fs::path copy = scratch_.path() / "application";
    // The scratch folder outlives a run, so a copy from an earlier start, with its replacements,
    // has to go first.
    fs::remove_all(copy);
    fs::copy(HAULCRAFT_APP_DIR, copy, fs::copy_options::recursive);
    // An entry without content stops at the removal; the others are written anew, in binary so
    // that their bytes stay as given.
    for (const auto& [name, content] : options_.files) {
        fs::remove(copy / name);
        if (content)
            std::ofstream(copy / name, std::ios::binary) << *content;
    }
    return copy;
}

// The key event precedes its text, and both fall into the same frame. `Key::None` stands for a
// character without a key and sends text alone; with control or alt held the key sends no text.
void Driver::sendKey(const platform::KeyInput& key) {
    if (key.key != Key::None)
        engine().handle(key);
    if (key.down && key.character != 0 && !key.control && !key.alt)
        engine().handle(platform::TextInput{scene::encodeUtf8(std::u32string(1, key.character))});
    step();
}

void Driver::sendPointer(PointerAction action, Point point, int pointer) {
    const Point pixel = engine().stageToWindow().map(point);
    engine().handle(platform::PointerInput{pointer, action, pixel.x, pixel.y});
    step();
}

std::vector<std::string> Driver::textsWhere(const std::function<bool(const scene::TextField&)>& matches) const {
    std::vector<std::string> texts;
    for (const scene::TextField* field : findAll<scene::TextField>()) {
        // The wording is tested first, so fields that read as nothing are left out whatever the
        // predicate says.
        if (std::string wording = wordingOf(*field); !wording.empty() && matches(*field))
            texts.push_back(std::move(wording));
    }
    return texts;
}

void Driver::throwNotVisible(std::string_view what) const {
    throw std::runtime_error(
        fmt::format("\"{}\" is not visible. The screen reads: {}", what, fmt::join(visibleTexts(), " | ")));
}

} // namespace driver
