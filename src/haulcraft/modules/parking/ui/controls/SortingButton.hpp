#pragma once

#include "toolkit/Button.hpp"

namespace haulcraft::parking {

/// A text button that orders a file listing by one key. While active it says so, with a caret for the direction.
class SortingButton final : public toolkit::Button {
public:
    /// Inactive and ascending.
    explicit SortingButton(std::string baseLabel);

    bool isActive() const { return active_; }
    void setIsActive(bool active);
    bool isAscending() const { return ascending_; }
    void setIsAscending(bool ascending);

private:
    void redraw();

    const std::string baseLabel_;
    bool active_ = false;
    bool ascending_ = true;
};

} // namespace haulcraft::parking
