#pragma once

#include "haulcraft/modules/hos/HOSGlobals.hpp"
#include "haulcraft/modules/hos/ui/QuadContainer.hpp"

#include <string>

namespace haulcraft::hos {

/// A grid of titled rows and numbered columns, on a band as wide as the stage. Its bars follow one another from left
/// to right, each in one row, joined by upright connectors.
class HorizontalLineGraph : public scene::Sprite {
public:
    static constexpr int BORDER_WIDTH = 2;
    static constexpr int LABEL_PADDING = 10;
    static constexpr int GRID_LINE_LABEL_INCREMENT = 2;

    static inline scene::Color backgroundColor = scene::WHITE;
    static inline scene::Color gridLineColor = 0x888888;
    static inline scene::Color fontColor = scene::WHITE;
    static inline scene::Color frameBackgroundColor = 0x383636;
    static inline scene::Color barColor = HOSConstants::DEFAULT_BAR_COLOR;

    using Bars = std::vector<std::shared_ptr<QuadContainer>>;

    HorizontalLineGraph(int graphWidth, int numHorizontalSegments, const std::vector<std::string>& rowTitles);

    double pixelsPerGridUnit() const { return double(graphWidth_) / numHorizontalSegments_; }
    int rowHeight() const { return (graphHeight_ - BORDER_WIDTH) / numRows_; }
    /// The grid with its frame, in the graph's space.
    scene::Rect canvasArea() const { return canvasArea_; }

    /// The height of the whole band; the rows share what the labels and margins leave of it.
    void setHeight(double height) override;

    /// Oldest first. They are measured from the inner corner of the frame.
    const Bars& bars() const { return bars_; }
    /// The last bar, if there is one.
    QuadContainer* activeBar() const { return bars_.empty() ? nullptr : bars_.back().get(); }

    /// Appends a bar that begins `offset` after the end of the last one.
    void addBar(int rowIndex, double length = 1, double offset = 0);
    virtual void refreshColors();
    /// Removes all bars.
    virtual void reset() { keepBars(0); }

protected:
    scene::Sprite& canvas() const { return *canvas_; }
    scene::Sprite& barContainer() const { return *barContainer_; }
    /// The width within the frame.
    double innerWidth() const { return graphWidth_ - 2 * BORDER_WIDTH; }

    /// Puts a bar between two positions, cut off at the frame.
    void placeBar(int index, int rowIndex, double left, double right);
    void keepBars(int count);

    /// Follows a change of the height.
    virtual void redraw();

private:
    void drawCanvas();
    void layOut();
    void setRow(QuadContainer& bar, int rowIndex) const;
    void placeConnectorBefore(int barIndex);

    int graphWidth_;
    int numHorizontalSegments_;
    int numRows_;
    int graphHeight_;
    scene::Rect canvasArea_;

    std::shared_ptr<scene::Quad> frameBackground_;
    std::shared_ptr<scene::Sprite> canvas_;
    std::shared_ptr<scene::Sprite> rowLabels_;
    std::shared_ptr<scene::Sprite> columnLabels_;
    std::shared_ptr<scene::Quad> upperBorder_;
    std::shared_ptr<scene::Quad> lowerBorder_;
    std::shared_ptr<scene::Sprite> barContainer_;
    std::shared_ptr<scene::Sprite> connectors_;
    Bars bars_;
    std::vector<int> barRows_;
};

} // namespace haulcraft::hos
