#pragma once

#include "toolkit/FocusManager.hpp"
#include "toolkit/PopUpManager.hpp"
#include "toolkit/StyleRegistry.hpp"

namespace toolkit {

class TextEditor;
class TextRenderer;

/// What all controls share, and their validation before every frame. There is one at a time, made after the engine
/// and destroyed before it.
class Toolkit final : public scene::Receiver {
public:
    /// The theme's choices for controls that make none of their own.
    struct Defaults {
        Factory<TextRenderer> textRendererFactory;
        Factory<TextEditor> textEditorFactory;
        OverlayFactory overlayFactory;
        /// The least distance of a callout from the edges of the stage.
        double calloutStagePadding = 0;
    };

    Toolkit();
    ~Toolkit() override;

    static Toolkit& instance();
    static void requestValidation();

    StyleRegistry& styles() { return styles_; }
    Defaults& defaults() { return defaults_; }
    FocusManager& focusManager() { return focusManager_; }
    PopUpManager& popUpManager() { return popUpManager_; }

private:
    void onBeforeDraw();

    StyleRegistry styles_;
    Defaults defaults_;
    FocusManager focusManager_;
    PopUpManager popUpManager_;
};

} // namespace toolkit
