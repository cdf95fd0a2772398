/*
 * Draws one day of a log as bars on an hourly grid and turns touches on the grid into times of
 * day. refresh is the centre: it asks the controller for the day's slice, fills the time before
 * the log's start, places a bar for each entry, splits off overdue driving in red, and then sets
 * colours, arrow and duration label. The pointer and the highlight of the active bar exclude each
 * other, so refreshColors looks at the pointer's visibility. The red quads are children of the
 * bars and have to go before the bars are drawn anew.
 */
#include "haulcraft/modules/hos/ui/DutyLogGraph.hpp"

#include "haulcraft/modules/hos/events/GraphEvent.hpp"
#include "haulcraft/shared/theme/StyleNames.hpp"
#include "platform/Numbers.hpp"
#include "quillon/files/AssetLoader.hpp"
#include "scene/Image.hpp"
#include "scene/TouchEvent.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::hos {

namespace {

namespace TimeUtils = quillon::TimeUtils;

constexpr int DAY = TimeUtils::SECONDS_PER_DAY;
constexpr double ARROW_SIZE = 15;
constexpr scene::Color ARROW_COLOR = 0x757575;
constexpr double LABEL_INSET = 5;
/// The pointer keeps this far from the canvas's edges, so that it never hides in the frame.
constexpr double POINTER_LEFT_MARGIN = 5;
constexpr double POINTER_RIGHT_MARGIN = 3;

} // namespace

// drawBars uses a status's index as its row, so the titles have to follow the same order.
const std::vector<std::string> DutyLogGraph::ROW_TITLES = [] {
    std::vector<std::string> titles;
    for (const DutyStatusType status : DUTY_STATUSES)
        titles.emplace_back(abbreviation(status));
    return titles;
}();

DutyLogGraph::DutyLogGraph(int graphWidth, int numHorizontalSegments)
    : HorizontalLineGraph(graphWidth, numHorizontalSegments, ROW_TITLES),
      canvasFill_(scene::make<scene::Quad>(1, 1)),
      lblActiveBarDuration_(barContainer().addNew<toolkit::Label>()),
      verticalLine_(addNew<scene::Quad>(VERTICAL_LINE_WIDTH, 1, HOSConstants::RESET_BUTTON_RED_COLOR)),
      arrow_(addNew<scene::Image>(quillon::AssetLoader::assets().getTexture("Arrow"), ARROW_COLOR)) {
    // Placed directly above the canvas, the fill stays beneath everything stacked higher. It takes
    // no touches, so that they reach the canvas, which has the listener.
    addChildAt(canvasFill_, childIndex(canvas()) + 1);
    setCanvasFillWidth(1, HOSGlobals::activeBarColor);
    canvasFill_->setTouchable(false);

    lblActiveBarDuration_->setStyleName(StyleNames::BOLD_LABEL);
    lblActiveBarDuration_->setVisible(false);

    // With the pivot in the middle, the line's x is the time itself and not the line's left edge.
    verticalLine_->alignPivot(scene::Align::Center, scene::Align::Start);
    verticalLine_->setTouchable(false);
    verticalLine_->setVisible(false);

    arrow_->setSize(ARROW_SIZE, ARROW_SIZE);
    arrow_->setTouchable(false);
    arrow_->setVisible(false);

    // A virtual call from the base constructor would not reach this class's redraw, so the marks
    // get their first layout here.
    layOutMarks();
    canvas().addEventListener(scene::TouchEvent::TOUCH, this, &DutyLogGraph::onTouchCanvas);
}

void DutyLogGraph::showLog(std::shared_ptr<const DutyLogController> controller, int day) {
    controller_ = std::move(controller);
    // The pointer goes first, because the refresh within setDay highlights the active bar only
    // while the pointer is hidden.
    hidePopup();
    setDay(day);
}

void DutyLogGraph::setDay(int index) {
    day_ = index;
    refresh();
}

void DutyLogGraph::refresh() {
    if (!controller_)
        return;
    removeRedBars();
    const DutyLogTimeSlice slice = controller_->getTimeSlice(day_ * DAY, (day_ + 1) * DAY);
    // A log that starts at 06:00 gets six hours of opaque fill; the width is 0 when the slice
    // starts at midnight.
    setCanvasFillWidth(platform::toInt(positionOf(slice.timeLogStarts())), START_FILL_COLOR, 1);
    drawBars(slice);

    if (slice.numEntries() > 0) {
        // An entry that began on an earlier day is told with its hours of that day too.
        const double seconds = slice.entries().back().duration - slice.endPadding();
        // An entry from 22:00 to 03:00 counts 2 hours on its first day, where 3 hours of end
        // padding come off, and 5 hours on the next.
        lblActiveBarDuration_->setText(TimeUtils::getHHMMStringFromHours(TimeUtils::secondsToHours(seconds)));
    }
    refreshColors();
    // This comes last because it needs the active bar in its final place and measures the label
    // with its new text.
    placeArrowAndLabel();
}

void DutyLogGraph::refreshColors() {
    HorizontalLineGraph::refreshColors();
    // Only the log's last day has an entry being edited. The base class has just reset the
    // colours, so the highlight has to come after it.
    const bool editing = activeBar() && controller_ && day_ == controller_->lastDayIndex() && !verticalLine_->visible();
    if (editing)
        activeBar()->setColor(HOSGlobals::activeBarColor);
    lblActiveBarDuration_->setVisible(editing);
}

void DutyLogGraph::reset() {
    removeRedBars();
    HorizontalLineGraph::reset();
}

void DutyLogGraph::showVerticalLine(const Time& time) {
    const scene::Rect area = canvasArea();
    const double x = platform::roundHalfUp(area.x + area.width * time.totalSeconds() / DAY);
    // For an area from x 40 to 520, noon lies at 280, while midnight moves from 40 to 45 and 24:00
    // from 520 to 517. The area has to be at least as wide as both margins together, as std::clamp
    // needs ordered limits.
    verticalLine_->setX(std::clamp(x, area.x + POINTER_LEFT_MARGIN, area.right() - POINTER_RIGHT_MARGIN));
    verticalLine_->setVisible(true);
    refreshColors();
}

void DutyLogGraph::enablePopup() {
    lblActiveBarDuration_->setVisible(true);
}

void DutyLogGraph::hideActiveBarDurationLabel() {
    lblActiveBarDuration_->setVisible(false);
}

void DutyLogGraph::setCanvasFillWidth(int width, scene::Color color, double alpha) {
    canvasFill_->setWidth(std::min<double>(width, innerWidth()));
    canvasFill_->setColor(color);
    canvasFill_->setAlpha(alpha);
}

double DutyLogGraph::positionOf(double seconds) const {
    // A grid unit is one hour: at 20 pixels per unit, 06:30 lies at 130.
    return TimeUtils::secondsToHours(seconds) * pixelsPerGridUnit();
}

void DutyLogGraph::redraw() {
    HorizontalLineGraph::redraw();
    layOutMarks();
    for (const auto& red : redBars_)
        red->setHeight(rowHeight());
    placeArrowAndLabel();
}

void DutyLogGraph::layOutMarks() {
    const scene::Rect inner = canvasArea().inflated(-BORDER_WIDTH, -BORDER_WIDTH);
    canvasFill_->setPosition(inner.topLeft());
    canvasFill_->setHeight(inner.height);
    verticalLine_->setY(inner.y);
    verticalLine_->setHeight(inner.height);
}

void DutyLogGraph::removeRedBars() {
    // The list is emptied before the quads are disposed of, so it never holds a dead one.
    for (const auto& red : std::exchange(redBars_, {}))
        red->dispose();
}

// Each bar is placed by its own times and not after its neighbour, so that no rounding adds up over the day.
void DutyLogGraph::drawBars(const DutyLogTimeSlice& slice) {
    keepBars(slice.numEntries());
    shownEnd_ = slice.timeLogStarts();
    for (int i = 0; i < slice.numEntries(); ++i) {
        const DutyLogEntry& entry = slice.entries()[i];
        const int endPadding = i == slice.numEntries() - 1 ? slice.endPadding() : 0;
        const double start = shownEnd_;
        // Padding is the part of an entry outside the day. An entry from 22:00 to 03:00 has 2
        // hours of start padding on its second day, so its bar ends at 03:00. A lone entry may
        // lose both paddings.
        shownEnd_ += entry.duration - (i == 0 ? slice.startPadding() : 0) - endPadding;

        if (i == std::ssize(bars()))
            addBar(indexOf(entry.type));
        placeBar(i, indexOf(entry.type), positionOf(start), positionOf(shownEnd_));

        if (entry.type != DutyStatusType::DRIVING)
            continue;
        // A negative clock tells by how many seconds driving ran over. For a bar from 08:00 to
        // 20:00 and -3600, red begins at 19:00; a larger excess than the bar's own time turns all
        // of it red, but not the bar before it.
        if (const int lowest = controller_->lowestRemainingClockAtEndOfEntry(entry, endPadding); lowest < 0)
            markOverdue(*bars()[i], positionOf(std::max(start, shownEnd_ + lowest)));
    }
}

void DutyLogGraph::markOverdue(QuadContainer& bar, double from) {
    const double legalWidth = from - bar.x();
    // Measured before the bar is shortened. A bar at x 160 with width 240 and red from 380 keeps
    // 220 pixels and gets 20 red ones, placed at 220 since the quad's x counts from the bar.
    const double redWidth = bar.width() - legalWidth;
    if (redWidth <= 0)
        return;
    bar.setWidth(legalWidth);
    redBars_.push_back(bar.addNew<scene::Quad>(redWidth, bar.height(), HOSConstants::RESET_BUTTON_RED_COLOR));
    redBars_.back()->setX(legalWidth);
}

void DutyLogGraph::placeArrowAndLabel() {
    if (!activeBar())
        return;
    const scene::Rect bar = activeBar()->bounds();
    // Ending at a bar shorter than itself, the arrow would reach back into the fill before the log's start, which has
    // its colour; it begins at its bar instead.
    const double arrowLeft = std::min(std::max(bar.x, bar.right() - ARROW_SIZE), innerWidth() - ARROW_SIZE);
    // The bar's bounds are in the container's coordinates but the arrow is a child of the graph,
    // hence the added offset. The label lives in the container and needs none.
    arrow_->setPosition(barContainer().position() + scene::Point{arrowLeft, bar.center().y - ARROW_SIZE / 2});
    arrow_->setVisible(true);

    // Where the bar is too short for both, the label makes way for the arrow: to its right, or at the frame to its
    // left.
    toolkit::Label& label = *lblActiveBarDuration_;
    // The width is only right for the new text once the label is validated.
    label.validate();
    // With a 30 pixel label and an inner width of 480, a bar from 100 to 160 holds the label at
    // 105. For a bar from 100 to 130 it moves to 135, right of the arrow, and for one from 460 to
    // 480 to 430, left of it.
    double x = bar.x + LABEL_INSET;
    if (x + label.width() > arrowLeft)
        x = arrowLeft + ARROW_SIZE + LABEL_INSET;
    if (x + label.width() > innerWidth())
        x = arrowLeft - LABEL_INSET - label.width();
    label.setPosition(x, bar.center().y - label.height() / 2);
    // Bars added after the label would otherwise cover it.
    barContainer().setChildIndex(label, barContainer().numChildren() - 1);
}

void DutyLogGraph::onTouchCanvas(const scene::TouchEvent& event) {
    const scene::Touch* touch = event.getTouch(canvas());
    if (touch && touchable() && (touch->phase == scene::TouchPhase::Began || touch->phase == scene::TouchPhase::Moved))
        touchAt(touch->location(canvas()));
}

void DutyLogGraph::touchAt(scene::Point point) {
    // A finger that slides off the side counts as being at the edge, but above or below the grid,
    // or past the end of the shown log, the touch is ignored.
    const double x = std::floor(std::clamp(point.x, 0.0, canvasArea().width));
    if (point.y < 0 || point.y > canvasArea().height || !activeBar() || x > positionOf(shownEnd_))
        return;
    constexpr int STEP = HOSConstants::DEFAULT_MINUTE_STEP;
    // Rounds to the nearest step: at 20 pixels an hour and a step of 15 minutes, x 133 is 399
    // minutes, which becomes 405, or 06:45.
    const Time time(0, platform::roundToInt(Time::MINUTES_PER_HOUR * x / pixelsPerGridUnit() / STEP) * STEP);
    bubbleEvent(GraphEvent::TOUCHED_GRAPH, {.timeTouched = time});
    showVerticalLine(time);
}

} // namespace haulcraft::hos
