#pragma once

#include "haulcraft/modules/hos/HOSConstants.hpp"
#include "haulcraft/modules/hos/interfaces/ITimeSpinner.hpp"
#include "haulcraft/shared/controls/ArrowButtonPair.hpp"

namespace haulcraft::hos {

/// Two arrow buttons that step a time down and up by a quarter of an hour.
class TimeArrows final : public ArrowButtonPair, public ITimeSpinner {
public:
    const Time& value() const override { return value_; }
    void setValue(const Time& value) override;
    void stepBy(const Time& amount) override { moveTo(value_ + amount); }
    void stopSpinning() override {}
    /// Changes the value without announcing it: for a listener that corrects the value it was told of.
    void correctValue(const Time& value) { value_ = value; }

    const Time& min() const override { return min_; }
    void setMin(const Time& min) override;
    const Time& max() const override { return max_; }
    void setMax(const Time& max) override;

    /// What Left (-1) or Right (1) steps by: a quarter of an hour, or with Shift a whole one.
    static Time keyStep(int direction, bool shift);

private:
    void initialize() override;
    void onPressLess() override { onPress(-1); }
    void onPressMore() override { onPress(1); }

    void onPress(int direction);
    void moveTo(const Time& value);

    Time value_;
    Time min_;
    Time max_{HOSConstants::HOURS_PER_DAY};
};

} // namespace haulcraft::hos
