#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogController.hpp"
#include "haulcraft/modules/hos/ui/HorizontalLineGraph.hpp"

namespace scene {
class Image;
struct TouchEvent;
} // namespace scene

namespace toolkit {
class Label;
}

namespace haulcraft::hos {

/// One day of a duty log on the four-row grid, with overdue driving in red, the entry that is being edited highlighted,
/// and the explore pointer. A touch on the grid bubbles up as a `GraphEvent`.
class DutyLogGraph final : public HorizontalLineGraph {
public:
    /// A row for each duty status, by its abbreviation, in the order of the statuses.
    static const std::vector<std::string> ROW_TITLES;
    static constexpr int VERTICAL_LINE_WIDTH = 3;
    /// The part of day 1 before the log starts.
    static constexpr scene::Color START_FILL_COLOR = 0x757575;

    DutyLogGraph(int graphWidth, int numHorizontalSegments);

    /// Shows a day of the controller's log, without the pointer.
    void showLog(std::shared_ptr<const DutyLogController> controller, int day);
    void setDay(int index);
    /// Follows a change of the log.
    void refresh();
    void refreshColors() override;
    void reset() override;
    void validate() { redraw(); }

    /// Shows the pointer at a time of day, which takes the highlight off the active bar.
    void showVerticalLine(const Time& time);
    /// Hides the pointer.
    void hidePopup() { verticalLine_->setVisible(false); }

    /// Show and hide the duration on the active bar.
    void enablePopup();
    void disablePopup() { hideActiveBarDurationLabel(); }
    void hideActiveBarDurationLabel();

    void setCanvasFillWidth(int width, scene::Color color, double alpha = 0.8);
    /// How far a time of day lies from midnight on the grid.
    double positionOf(double seconds) const;

    const scene::Quad& canvasFill() const { return *canvasFill_; }
    const scene::Quad& verticalLine() const { return *verticalLine_; }
    /// At the end of the shown part of the log.
    const scene::Image& arrow() const { return *arrow_; }
    const std::vector<std::shared_ptr<scene::Quad>>& redBars() const { return redBars_; }

private:
    void redraw() override;
    void layOutMarks();

    void removeRedBars();
    void drawBars(const DutyLogTimeSlice& slice);
    void markOverdue(QuadContainer& bar, double from);
    void placeArrowAndLabel();

    void onTouchCanvas(const scene::TouchEvent& event);
    void touchAt(scene::Point point);

    std::shared_ptr<const DutyLogController> controller_;
    int day_ = 0;
    /// The time of day, in seconds, at which the shown part of the log ends.
    double shownEnd_ = 0;

    std::shared_ptr<scene::Quad> canvasFill_;
    std::vector<std::shared_ptr<scene::Quad>> redBars_;
    std::shared_ptr<toolkit::Label> lblActiveBarDuration_;
    std::shared_ptr<scene::Quad> verticalLine_;
    std::shared_ptr<scene::Image> arrow_;
};

} // namespace haulcraft::hos
