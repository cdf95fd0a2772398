#pragma once

#include "toolkit/List.hpp"

namespace haulcraft {

/// A list that answers the keys while it is shown: Up and Down move the selection, and 1 to 9 choose that row and
/// send "confirmSelection".
class ListWithKeyboardSupport : public toolkit::List {
public:
    /// With the flag, the list keeps the focus manager off while it is visible.
    explicit ListWithKeyboardSupport(bool suspendsFocus = true);

    void setVisible(bool visible) override;

protected:
    virtual void onAdded();
    virtual bool onKeyDown(scene::KeyboardEvent& event);
    /// Tells whether there is such a row.
    bool selectIndex(int index);

    void onDispose() override;

private:
    void listenToKeys(bool listening);
    void suspendFocus(bool suspend);

    bool suspendsFocus_;
    bool focusSuspended_ = false;
};

} // namespace haulcraft
