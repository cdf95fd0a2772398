#pragma once

#include "toolkit/Button.hpp"
#include "toolkit/RangeControl.hpp"

namespace toolkit {

/// A thumb that is dragged along a track: the minimum is at the left or at the bottom. Its parts are made when it is
/// first validated, from the factory and the style names in force then.
class Slider : public RangeControl {
public:
    static constexpr scene::Event::Type BEGIN_INTERACTION{"beginInteraction"};
    static constexpr scene::Event::Type END_INTERACTION{"endInteraction"};

    explicit Slider(Direction direction = Direction::Horizontal);

    /// Whether there are two tracks that meet under the thumb, or the minimum track alone.
    void setSplitTrack(bool split) { setStyle(splitTrack_, split); }
    bool tracksVisible() const { return tracksVisible_; }
    void setTracksVisible(bool visible) { change(tracksVisible_, visible); }
    /// How far the thumb may go past each end of the track.
    void setThumbOverhang(double overhang) { setStyle(thumbOverhang_, overhang); }

    void setThumbFactory(const Factory<Button>& factory) { setStyle(thumbFactory_, factory); }
    void setThumbStyleName(std::string_view name) { setStyle(thumbStyleName_, std::string(name)); }
    void setMinimumTrackStyleName(std::string_view name) { setStyle(minimumTrackStyleName_, std::string(name)); }
    void setMaximumTrackStyleName(std::string_view name) { setStyle(maximumTrackStyleName_, std::string(name)); }
    /// Holds over the label that the theme gives the thumb.
    void setThumbLabel(const std::string& label) { change(thumbLabel_, label); }

    Button& thumb();

    bool handleKey(const scene::KeyboardEvent& event) override;
    std::type_index styleClass() const override { return typeid(Slider); }

protected:
    /// A touch on a track; it sets the value under it when it begins.
    virtual void onTrackTouch(const scene::TouchEvent& event);
    /// The value that would put the thumb's centre at the touch.
    double valueUnder(const scene::Touch& touch) const;
    /// Where the parts lie, once the slider is laid out.
    scene::Rect trackBounds() const { return tracks_.front()->bounds().united(tracks_.back()->bounds()); }
    scene::Rect thumbBounds() const { return thumb_->bounds(); }

    void commitProperties() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;
    scene::DisplayObject* hitTestContent(scene::Point point) override;

private:
    void createParts();
    void onThumbTouch(const scene::TouchEvent& event);
    /// Distances along the slider, from the end of its minimum.
    double distanceTo(scene::Point point) const;
    double valueAtDistance(double distance) const;
    double thumbLength() const;
    double travel() const;
    double length() const { return isVertical() ? area().height : area().width; }
    void placePart(Button& part, double from, double to);
    bool isVertical() const { return direction_ == Direction::Vertical; }

    Direction direction_;
    Styled<bool> splitTrack_;
    Styled<double> thumbOverhang_;
    Styled<Factory<Button>> thumbFactory_;
    Styled<std::string> thumbStyleName_{"slider-thumb"};
    Styled<std::string> minimumTrackStyleName_{"slider-minimum-track"};
    Styled<std::string> maximumTrackStyleName_{"slider-maximum-track"};
    std::optional<std::string> thumbLabel_;
    bool tracksVisible_ = true;

    std::shared_ptr<Button> thumb_;
    std::vector<std::shared_ptr<Button>> tracks_;
    std::optional<int> thumbTouchId_;
    /// From the thumb's centre to the touch that drags it.
    double grip_ = 0;
};

} // namespace toolkit
