/*
 * Draws a labelled grid and keeps a chain of bars and connectors fitted to it. The height is what
 * can change after construction: setHeight works out the grid's share, and redraw repaints the
 * canvas, moves the bars to their new rows and lays out the labels again. bars_ and barRows_ run
 * in parallel, and there is one connector fewer than there are bars, with connector i - 1 standing
 * between bars i - 1 and i. Horizontal bar positions do not depend on the height and are kept
 * through a redraw.
 */
#include "haulcraft/modules/hos/ui/HorizontalLineGraph.hpp"

#include "haulcraft/shared/AppConstants.hpp"
#include "haulcraft/shared/utils/Device.hpp"
#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"
#include "scene/Engine.hpp"
#include "scene/TextField.hpp"

#include <fmt/core.h>

namespace haulcraft::hos {

namespace {

using scene::Align;

constexpr int FONT_SIZE = 18;
constexpr double MIN_ROW_HEIGHT = 1.2 * FONT_SIZE;
/// The margin around a label's text.
constexpr double TEXT_GUTTER = 2;
constexpr double GRID_LINE_WIDTH = 2;
constexpr double CONNECTOR_WIDTH = 2;
constexpr double CONNECTOR_ALPHA = 0.8;
// Comes to 64 with a padding of 10 and a border of 2. setHeight takes this off the band's height
// to get the grid's.
constexpr int HEIGHT_AROUND_CANVAS = 6 * HorizontalLineGraph::LABEL_PADDING + 2 * HorizontalLineGraph::BORDER_WIDTH;
constexpr int BOTTOM_MARGIN = 20;
constexpr int TABLET_BOTTOM_MARGIN = 40;

scene::TextField& addLabel(scene::Sprite& group, const std::string& text, Align horizontal, Align vertical) {
    const auto label = group.addNew<scene::TextField>(
        text, scene::TextFormat{AppConstants::UI_FONT, FONT_SIZE, HorizontalLineGraph::fontColor});
    // The pivot sits on the aligned edge or centre, so a label's position means that point and not
    // its upper left corner.
    label->alignPivot(horizontal, vertical);
    return *label;
}

} // namespace

// Needs at least one title, since rowHeight divides by the number of rows. The members are
// initialised in the order of their declaration, which gives graphHeight_ its row count and stacks
// the children from the frame's background up to the connectors.
HorizontalLineGraph::HorizontalLineGraph(int graphWidth, int numHorizontalSegments,
                                         const std::vector<std::string>& rowTitles)
    : graphWidth_(graphWidth),
      numHorizontalSegments_(numHorizontalSegments),
      numRows_(static_cast<int>(rowTitles.size())),
      graphHeight_(platform::toInt(MIN_ROW_HEIGHT * numRows_)),
      frameBackground_(addNew<scene::Quad>(1, 1, frameBackgroundColor)),
      canvas_(addNew<scene::Sprite>()),
      rowLabels_(addNew<scene::Sprite>()),
      columnLabels_(addNew<scene::Sprite>()),
      upperBorder_(addNew<scene::Quad>(scene::mainStage().stageWidth(), BORDER_WIDTH, scene::BLACK)),
      lowerBorder_(addNew<scene::Quad>(scene::mainStage().stageWidth(), BORDER_WIDTH, scene::BLACK)),
      barContainer_(addNew<scene::Sprite>()),
      connectors_(addNew<scene::Sprite>()) {
    for (const std::string& title : rowTitles)
        addLabel(*rowLabels_, title, Align::End, Align::Center);
    // For a width of 480 and 24 segments a unit is 20 wide, so the labels 2, 4 and so on to 24
    // stand at 40, 80 and so on to 480.
    for (int i = GRID_LINE_LABEL_INCREMENT; i <= numHorizontalSegments; i += GRID_LINE_LABEL_INCREMENT)
        addLabel(*columnLabels_, std::to_string(i), Align::Center, Align::Start).setX(i * pixelsPerGridUnit());

    barContainer_->setAlpha(HOSGlobals::barAlpha);
    barContainer_->setTouchable(false);
    connectors_->setAlpha(CONNECTOR_ALPHA);
    connectors_->setTouchable(false);
    // Has to come before layOut, which measures the canvas.
    drawCanvas();
    layOut();
}

void HorizontalLineGraph::setHeight(double height) {
    // With four rows, a height of 300 leaves 236 for the grid, while a height of 100 would leave
    // 36 and is raised to the minimum of 86.4 before the conversion.
    const int graphHeight = platform::toInt(std::max(height - HEIGHT_AROUND_CANVAS, MIN_ROW_HEIGHT * numRows_));
    if (std::exchange(graphHeight_, graphHeight) != graphHeight)
        redraw();
}

void HorizontalLineGraph::addBar(int rowIndex, double length, double offset) {
    if (rowIndex < 0 || rowIndex >= numRows_)
        throw platform::RangeError(fmt::format("Error: Row index {} is out of range 0 - {}", rowIndex, numRows_ - 1));

    // If the last bar ends at 100, an offset of 5 and a length of 20 give a bar from 105 to 125.
    // Lengths below 1 count as 1.
    const double left = offset + (activeBar() ? activeBar()->bounds().right() : 0);
    // Made while activeBar still means the earlier bar, and before placeBar, which positions it.
    // The first bar gets none.
    if (activeBar())
        connectors_->addNew<scene::Quad>(CONNECTOR_WIDTH, 1, barColor);
    bars_.push_back(barContainer_->addNew<QuadContainer>(1, rowHeight(), barColor));
    barRows_.push_back(rowIndex);
    placeBar(static_cast<int>(bars_.size()) - 1, rowIndex, left, left + std::max(length, 1.0));
}

void HorizontalLineGraph::refreshColors() {
    barColor = HOSGlobals::barColor;
    for (const auto& bar : bars_)
        bar->setColor(barColor);
}

void HorizontalLineGraph::placeBar(int index, int rowIndex, double left, double right) {
    QuadContainer& bar = *bars_[index];
    barRows_[index] = rowIndex;
    // Both ends are clamped, so with an inner width of 476 a bar from 470 to 490 is 6 wide, and
    // one that begins at 500 has no width and sits at 476.
    bar.setX(std::min(left, innerWidth()));
    bar.setWidth(std::min(right, innerWidth()) - bar.x());
    setRow(bar, rowIndex);
    // A bar shares a connector with each neighbour, so both are refitted. At either end of the
    // chain the call does nothing.
    placeConnectorBefore(index);
    placeConnectorBefore(index + 1);
}

void HorizontalLineGraph::keepBars(int count) {
    // Drops the newest bars first. The loop relies on dispose taking a connector out of its
    // parent, so that the last child is again the newest; the first bar has no connector to
    // remove.
    while (std::ssize(bars_) > count) {
        bars_.back()->dispose();
        bars_.pop_back();
        barRows_.pop_back();
        if (!bars_.empty())
            connectors_->children().back()->dispose();
    }
}

void HorizontalLineGraph::redraw() {
    drawCanvas();
    for (int i = 0; i < std::ssize(bars_); ++i) {
        // Going upwards means that the earlier bar already has its new row when the connector
        // between the two is measured.
        setRow(*bars_[i], barRows_[i]);
        placeConnectorBefore(i);
    }
    layOut();
}

void HorizontalLineGraph::drawCanvas() {
    const auto fill = [this](double x, double y, double width, double height, scene::Color color) {
        canvas_->addNew<scene::Quad>(width, height, color)->setPosition(x, y);
    };
    // Rounding decides where the lower line goes. At a height of 236 four rows of 58 end at 234,
    // and the line fits inside the canvas; at 238 rows of 59 end at 238, so the line is put just
    // below.
    const bool rowsReachBottom = rowHeight() * numRows_ + 2 * BORDER_WIDTH > graphHeight_;

    canvas_->disposeChildren();
    fill(0, 0, graphWidth_, graphHeight_, backgroundColor);
    for (int i = 1; i < numHorizontalSegments_; ++i)
        fill(i * pixelsPerGridUnit(), 0, GRID_LINE_WIDTH, graphHeight_, gridLineColor);
    fill(0, 0, graphWidth_, BORDER_WIDTH, scene::BLACK);
    fill(0, 0, BORDER_WIDTH, graphHeight_, scene::BLACK);
    fill(graphWidth_ - BORDER_WIDTH, 0, BORDER_WIDTH, graphHeight_, scene::BLACK);
    fill(0, graphHeight_ - (rowsReachBottom ? 0 : BORDER_WIDTH), graphWidth_, BORDER_WIDTH, scene::BLACK);
}

void HorizontalLineGraph::layOut() {
    // Row labels grow leftwards from this x, so it is their full width plus a gutter on either
    // side.
    rowLabels_->setX(std::ceil(rowLabels_->width()) + 2 * TEXT_GUTTER);
    columnLabels_->setPosition(rowLabels_->x() + LABEL_PADDING, BORDER_WIDTH + LABEL_PADDING + TEXT_GUTTER);
    canvas_->setPosition(columnLabels_->x(), std::floor(columnLabels_->bounds().bottom() + TEXT_GUTTER));
    // Read once the canvas is in place, because the position is part of the bounds. The lower
    // border and the background depend on it in turn.
    canvasArea_ = canvas_->bounds();

    const scene::Point inner = canvas_->position() + scene::Point{BORDER_WIDTH, BORDER_WIDTH};
    barContainer_->setPosition(inner);
    connectors_->setPosition(inner);
    rowLabels_->setY(inner.y);
    for (int row = 0; row < numRows_; ++row)
        rowLabels_->children()[row]->setY((row + 0.5) * rowHeight());

    lowerBorder_->setY(canvasArea_.bottom() + (Device::isIpadAspectRatio() ? TABLET_BOTTOM_MARGIN : BOTTOM_MARGIN));
    frameBackground_->setSize(upperBorder_->width(), lowerBorder_->y());
}

void HorizontalLineGraph::setRow(QuadContainer& bar, int rowIndex) const {
    bar.setY(rowIndex * rowHeight());
    // The rows are rounded down to whole units, and the last one closes the gap to the frame.
    bar.setHeight(rowHeight() + (rowIndex == numRows_ - 1 ? 1 : 0));
}

void HorizontalLineGraph::placeConnectorBefore(int barIndex) {
    if (barIndex < 1 || barIndex >= std::ssize(bars_))
        return;
    const QuadContainer& earlier = *bars_[barIndex - 1];
    const QuadContainer& later = *bars_[barIndex];
    const bool sameRow = barRows_[barIndex - 1] == barRows_[barIndex];

    scene::DisplayObject& connector = *connectors_->children()[barIndex - 1];
    connector.setPosition(later.x(), std::min(earlier.y(), later.y()));
    // From row 0 to row 2 with rows of 58, the connector begins at 0 and is 116 + 58 = 174 high,
    // which covers both bars. Within one row the bar's own height is used, so the extra unit of
    // the last row is included.
    connector.setHeight(sameRow ? earlier.height() : std::abs(later.y() - earlier.y()) + rowHeight());
}

} // namespace haulcraft::hos
