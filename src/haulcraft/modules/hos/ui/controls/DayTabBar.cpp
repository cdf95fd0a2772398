#include "haulcraft/modules/hos/ui/controls/DayTabBar.hpp"

#include "haulcraft/modules/hos/dutylogs/DutyLogController.hpp"
#include "haulcraft/modules/hos/ui/buttons/DayButton.hpp"
#include "platform/Log.hpp"

namespace haulcraft::hos {

namespace {

constexpr int DAY = quillon::TimeUtils::SECONDS_PER_DAY;
/// The days that count on the 70-hour clock.
constexpr int CYCLE_DAYS = 8;

} // namespace

DayTabBar::DayTabBar() {
    content().setLayout(toolkit::HorizontalLayout{.horizontalAlign = toolkit::Alignment::End,
                                                  .verticalAlign = toolkit::Alignment::Stretch});
    setVerticalScrolling(false);
    group_->addEventListener(scene::Event::CHANGE, this, [this] { dispatchEvent(scene::Event::CHANGE); });
}

void DayTabBar::showRecap(const DutyLogController& log) {
    const int days = log.numDays();
    const bool grows = std::ssize(tabs_) < days;
    while (std::ssize(tabs_) > days)
        removeLastTab();
    while (std::ssize(tabs_) < days)
        addTab();

    // The last entry can reach back over midnights, so an edit may change earlier days too.
    for (int i = 0; i < days; ++i) {
        tabs_[i]->refresh(log.getTimeSlice(i * DAY, (i + 1) * DAY - 1));
        tabs_[i]->setUseAlternateStyle(i == days - 1);
        tabs_[i]->setGrayedOut(days - i > CYCLE_DAYS);
    }
    if (grows) {
        group_->setSelectedIndex(days - 1);
        validate();
        scrollTo({tabs_.back()->x(), 0});
    }
}

void DayTabBar::reset() {
    group_->removeAllItems();
    for (const auto& tab : std::exchange(tabs_, {}))
        tab->dispose();
    validate();
}

void DayTabBar::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(tabs_) || index == selectedIndex())
        return;
    validate();
    const scene::Rect tab = tabs_[index]->bounds();
    // In whole tabs, also when the strip is still gliding, and never so little that the tab lies beyond its right end.
    const double distance = platform::roundHalfUp((tab.x - scrollPosition().x) / tab.width) * tab.width;
    const double target = std::max(distance, tab.right() - area().width);
    group_->setSelectedIndex(index);
    scrollTo({target, 0});
}

void DayTabBar::onDispose() {
    group_->removeAllItems();
    tabs_.clear();
    platform::trace("[DayTabBar] dispose()");
    ScrollContainer::onDispose();
}

void DayTabBar::addTab() {
    tabs_.push_back(content().addNew<DayButton>(static_cast<int>(tabs_.size()) + 1));
    group_->addItem(tabs_.back());
}

void DayTabBar::removeLastTab() {
    const auto tab = tabs_.back();
    tabs_.pop_back();
    group_->removeItem(*tab);
    tab->dispose();
}

} // namespace haulcraft::hos
