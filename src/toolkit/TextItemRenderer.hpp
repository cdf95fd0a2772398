#pragma once

#include "toolkit/Factory.hpp"
#include "toolkit/ImageLoader.hpp"
#include "toolkit/ItemRenderer.hpp"
#include "toolkit/TapTracker.hpp"
#include "toolkit/TextRenderer.hpp"

namespace toolkit {

/// The standard row: the item's icon, if it has one, and its label. A tap selects it.
class TextItemRenderer : public ItemRenderer {
public:
    TextItemRenderer();

    void setTextFormat(State state, const scene::TextFormat& format) { setStyle(formats_[state], format); }
    /// Without a factory the row shows no icon.
    void setIconLoaderFactory(const Factory<ImageLoader>& factory) { setStyle(iconLoaderFactory_, factory); }

    State state() const override { return withSelection(taps_.state(), isSelected()); }
    std::type_index styleClass() const override { return typeid(TextItemRenderer); }

protected:
    void commitProperties() override;

private:
    void onTap();

    TapTracker taps_;
    std::shared_ptr<TextRenderer> label_;
    std::shared_ptr<ImageLoader> icon_;
    StateMap<Styled<scene::TextFormat>> formats_;
    Styled<Factory<ImageLoader>> iconLoaderFactory_;
};

} // namespace toolkit
