#pragma once

#include "haulcraft/shared/controls/ListWithKeyboardSupport.hpp"

namespace haulcraft {

/// The pop-up list of save slots. Enter and Space send "confirmSelection"; Back and a touch outside it close it.
class SaveLoadList : public ListWithKeyboardSupport {
public:
    explicit SaveLoadList(bool suspendsFocus = true);

    /// Keeps touches from closing the list for a moment.
    void dontCloseImmediately();
    /// Stays open when a question over it is answered: the tap that answers it ends beside the list.
    void stayOpenPast(scene::EventDispatcher& question);
    /// Hides the list, takes it out of its parent and sends "close". It can be shown again.
    void close();

protected:
    void onAdded() override;
    bool onKeyDown(scene::KeyboardEvent& event) override;
    virtual void onTouchStage(const scene::TouchEvent& event);

private:
    void addTouchEventToStage();
    void onRemoved();
    void allowClosing() { canBeClosed_ = true; }

    bool canBeClosed_ = true;
};

} // namespace haulcraft
