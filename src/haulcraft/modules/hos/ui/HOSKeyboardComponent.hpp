/*
 * Takes key presses and releases for a set of controls that it holds by reference and does not
 * own. The constructor only binds those references, so enableEvents has to be called before it
 * starts to listen.
 */
#pragma once

#include "quillon/interfaces/IEventToggle.hpp"
#include "scene/KeyboardEvent.hpp"
#include "scene/Receiver.hpp"

namespace toolkit {
class Button;
}

namespace haulcraft::hos {

class HOSSession;
class IDutyStatusPanel;
class ITimeSpinner;

/// The keys that draw the log. They work the controls of the editing panel, which has to outlive them.
class HOSKeyboardComponent final : public scene::Receiver, public quillon::IEventToggle {
public:
    HOSKeyboardComponent(IDutyStatusPanel& statusPanel, ITimeSpinner& spinner, HOSSession& session,
                         toolkit::Button& btnSet, toolkit::Button& btnDelete)
        : statusPanel_(statusPanel), spinner_(spinner), session_(session), btnSet_(btnSet), btnDelete_(btnDelete) {}

    void enableEvents() override { listen(true); }
    void disableEvents() override;

private:
    void listen(bool on);
    // A press comes as a mutable event and is handed on so to edit, while onKeyUp may only read
    // its event.
    bool onKeyDown(scene::KeyboardEvent& event);
    bool onKeyUp(const scene::KeyboardEvent& event);
    bool edit(scene::KeyboardEvent& event);

    IDutyStatusPanel& statusPanel_;
    ITimeSpinner& spinner_;
    HOSSession& session_;
    toolkit::Button& btnSet_;
    toolkit::Button& btnDelete_;
    bool holdingShift_ = false;
};

} // namespace haulcraft::hos
