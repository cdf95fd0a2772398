#pragma once

namespace haulcraft::hos {

/// A choice of one of the log's days. It sends `Event::CHANGE` when the choice changes, by the user's hand or not.
class IDaySelector {
public:
    virtual ~IDaySelector() = default;

    /// -1 while there are no days.
    virtual int selectedIndex() const = 0;
    /// Ignores an index that is out of range.
    virtual void setSelectedIndex(int index) = 0;
};

} // namespace haulcraft::hos
