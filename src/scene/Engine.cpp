/*
 * Drives two stages through input, timed steps and drawing. Input is dispatched by kind to the key
 * router, the touch router or a stage. A step runs posted actions, advances the clock, sends the
 * frame events and then frees released objects. Drawing rebuilds the whole frame when either stage
 * has changed, fitting both stages into one centred viewport that pointer input maps back through.
 */
#include "scene/Engine.hpp"

#include "platform/Numbers.hpp"
#include "platform/Window.hpp"
#include "scene/Guard.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Painter.hpp"
#include "scene/Singleton.hpp"
#include "scene/TouchRouter.hpp"
#include "scene/text/FontLibrary.hpp"
#include "scene/text/GlyphCache.hpp"

namespace scene {
namespace {

Engine* current = nullptr;

void sendEnterFrame(Stage& stage) {
    for (DisplayObject* object : findListeners(stage, EnterFrameEvent::ENTER_FRAME)) {
        // The listeners were collected before the first handler ran, so an object that an earlier
        // handler took off the stage is skipped here.
        if (object->stage())
            guarded([&] {
                object->dispatchEvent(EnterFrameEvent::ENTER_FRAME, {.passedSeconds = platform::STEP_SECONDS});
            });
    }
}

} // namespace

Engine::Engine(platform::Window& window)
    : window_(window),
      gpu_(&window.gpu(), [](platform::Gpu*) {}),
      fonts_(std::make_unique<FontLibrary>()),
      glyphs_(std::make_unique<GlyphCache>()),
      stage_(make<Stage>()),
      nativeStage_(make<Stage>()),
      keys_(*nativeStage_, *stage_),
      touches_(std::make_unique<TouchRouter>(*stage_)) {
    if (current)
        throw platform::IllegalOperationError("There is an engine already");
    // Set after the members are built, so their constructors cannot use Engine::instance().
    current = this;
    stage_->setStageSize(window.screen().width, window.screen().height);
    nativeStage_->setStageSize(window.screen().width, window.screen().height);
}

Engine::~Engine() {
    stage_->dispose();
    nativeStage_->dispose();
    // The engine stays reachable through instance() until the end of this body, and fonts, glyphs
    // and the GPU pointer live on until the members are destroyed, so objects freed here can still
    // use them.
    releaseSingletons();
    clock_ = {};
    posted_.clear();
    stage_.reset();
    nativeStage_.reset();
    freeReleased();
    current = nullptr;
}

Engine& Engine::instance() {
    if (!current)
        throw platform::IllegalOperationError("There is no engine");
    return *current;
}

void Engine::post(Action action) {
    posted_.push_back(std::move(action));
}

void Engine::handle(const platform::Input& input) {
    guarded([&] { std::visit([&](const auto& kind) { on(kind); }, input); });
}

void Engine::step() {
    // The queue is emptied before the first action runs, so an action posted by another waits for
    // the next step and cannot disturb this loop.
    for (const Action& action : std::exchange(posted_, {}))
        guarded(action);
    clock_.advanceTime(platform::STEP_SECONDS);
    sendEnterFrame(*nativeStage_);
    sendEnterFrame(*stage_);
    guarded([&] { stage_->dispatchEvent(Stage::BEFORE_DRAW); });
    freeReleased();
}

bool Engine::draw() {
    // Fetched before the condition so that takeChanged runs on both stages; the short-circuiting
    // operator could otherwise skip one.
    const bool stageChanged = stage_->takeChanged();
    if (!nativeStage_->takeChanged() && !stageChanged)
        return false;
    gpu_->draw(buildFrame(), window_.width(), window_.height());
    window_.present();
    return true;
}

const platform::Frame& Engine::buildFrame() {
    frame_.viewport = viewport();
    frame_.clearColor = stage_->color();
    frame_.vertices.clear();
    frame_.batches.clear();
    glyphs_->beginFrame();
    // The order decides the layering: the native stage is painted second and so lies on top.
    for (const Stage* stage : {stage_.get(), nativeStage_.get()})
        Painter(frame_, *glyphs_, toWindow(*stage)).draw(*stage);
    return frame_;
}

platform::Bitmap Engine::snapshot() {
    // Neither presents the picture nor takes the change marks, so a pending draw() still happens.
    gpu_->draw(buildFrame(), window_.width(), window_.height());
    return gpu_->readPixels(window_.width(), window_.height());
}

void Engine::on(const platform::KeyInput& key) {
    keys_.handle(key);
}

void Engine::on(const platform::TextInput& text) {
    stage_->dispatchEvent(TextEvent::TEXT_INPUT, {.text = text.text});
}

void Engine::on(const platform::PointerInput& pointer) {
    touches_->handle(pointer.id, pointer.action, stageToWindow().inverted().map(Point{pointer.x, pointer.y}));
    window_.setHandCursor(touches_->wantsHandCursor());
}

void Engine::on(const platform::WheelInput& wheel) {
    touches_->turnWheel(wheel.notches, stageToWindow().inverted().map(Point{wheel.x, wheel.y}));
}

void Engine::on(platform::Notice notice) {
    switch (notice) {
    case platform::Notice::Redraw:
        // Marking one stage is enough, because draw() repaints both when either has changed.
        return stage_->markChanged();
    case platform::Notice::ScreenChanged:
        nativeStage_->setStageSize(window_.screen().width, window_.screen().height);
        return nativeStage_->dispatchEvent(Stage::FULL_SCREEN);
    case platform::Notice::Exiting:
        return nativeStage_->dispatchEvent(Stage::EXITING);
    }
}

platform::PixelRect Engine::viewport() const {
    const Rect screen = nativeStage_->area();
    // The smaller ratio fits the whole screen: 1920x1080 in a 960x1080 window gives min(0.5, 1) =
    // 0.5, a 960x540 view and 270 pixels free above and below. The minimum of one pixel keeps the
    // scales in toWindow above zero, since pointer input needs the inverse.
    const double scale = std::min(window_.width() / screen.width, window_.height() / screen.height);
    const int width = std::max(1, platform::roundToInt(screen.width * scale));
    const int height = std::max(1, platform::roundToInt(screen.height * scale));
    return {(window_.width() - width) / 2, (window_.height() - height) / 2, width, height};
}

Matrix Engine::toWindow(const Stage& stage) const {
    const platform::PixelRect view = viewport();
    // An 800x450 stage in a 960x540 view at (0, 270) is scaled by 1.2, so its centre (400, 225)
    // lands on (480, 540).
    return {view.width / stage.area().width, 0, 0, view.height / stage.area().height, double(view.x), double(view.y)};
}

} // namespace scene
