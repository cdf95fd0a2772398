#pragma once

#include "scene/AnimationClock.hpp"
#include "toolkit/LayoutGroup.hpp"
#include "toolkit/ScrollMotion.hpp"
#include "toolkit/SimpleScrollBar.hpp"

namespace toolkit {

/// A window onto a layout group, `content()`, that scrolls by drag, with momentum, and by wheel. The scroll bars lie
/// over the content.
class ScrollContainer : public Control, public scene::IAnimatable {
public:
    static constexpr double SCROLL_SECONDS = 0.25;

    ScrollContainer();

    /// At least as large as the view; along an axis that does not scroll, exactly so.
    LayoutGroup& content() const { return *content_; }

    void setHorizontalScrolling(bool scrolls) { setStyle(scrollsHorizontally_, scrolls); }
    void setVerticalScrolling(bool scrolls) { setStyle(scrollsVertically_, scrolls); }
    /// Without a factory there are no scroll bars.
    void setScrollBarFactory(const Factory<SimpleScrollBar>& factory);
    /// Otherwise they show only while the content moves.
    void setScrollBarsAlwaysShown(bool always) { setStyle(barsAlwaysShown_, always); }
    /// How far a touch travels before it scrolls the content and is taken from what it began on.
    void setMinimumDragDistance(double inches) { setStyle(minimumDragInches_, inches); }

    scene::Point scrollPosition() const { return motion_.position(); }
    scene::Point maxScrollPosition() const { return motion_.maximum(); }
    /// The position is kept within the scroll range.
    void scrollTo(scene::Point position, double seconds = SCROLL_SECONDS);
    /// Scrolls to the nearest position that shows a child of the content.
    void scrollToShow(const scene::DisplayObject& child, double seconds = SCROLL_SECONDS);

    bool handleKey(const scene::KeyboardEvent& event) override;
    bool keepsFocusFromChildren() const override { return false; }
    std::type_index styleClass() const override { return typeid(ScrollContainer); }

protected:
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

private:
    void advanceTime(double seconds) override;
    void onTouch(const scene::TouchEvent& event);
    void beginTouch(const scene::Touch& touch);
    void moveTouch(const scene::Touch& touch);
    void onWheel(scene::WheelEvent& event);
    void onBarChanged(const scene::Event& event);
    void startMoving();
    void showPosition();
    void placeBar(SimpleScrollBar& bar);

    std::shared_ptr<LayoutGroup> content_;
    std::vector<std::shared_ptr<SimpleScrollBar>> bars_;
    Styled<bool> scrollsHorizontally_{true};
    Styled<bool> scrollsVertically_{true};
    Styled<bool> barsAlwaysShown_;
    Styled<double> minimumDragInches_{0.06};

    ScrollMotion motion_;
    scene::Rect view_;
    std::optional<int> touchId_;
    scene::Point touchStart_;
    double barSecondsLeft_ = 0;
    bool placingBars_ = false;
};

} // namespace toolkit
