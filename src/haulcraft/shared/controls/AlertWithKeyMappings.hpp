#pragma once

#include "haulcraft/shared/input/KeyFunctionMapping.hpp"
#include "toolkit/Alert.hpp"

namespace haulcraft {

using KeyMappings = std::vector<KeyFunctionMapping>;

/// An alert that the keyboard can answer: a mapped key runs its callback, Enter sends "complete", Esc and Back cancel.
/// Each of them closes the alert; any other key goes on to the handlers beneath it.
class AlertWithKeyMappings : public toolkit::Alert {
public:
    AlertWithKeyMappings();

    static std::shared_ptr<AlertWithKeyMappings> show(const toolkit::AlertOptions& options,
                                                      KeyMappings keyMappings = {});

    /// Replaces the mappings. The first one for a key wins.
    void addKeyMappings(KeyMappings keyMappings) { keyMappings_ = std::move(keyMappings); }

protected:
    virtual bool onKeyDown(scene::KeyboardEvent& event);
    void removeKeyboardEvent();
    void onPressOK() { dispatchEvent(scene::Event::COMPLETE); }
    void onPressCancel() { close(); }

private:
    KeyMappings keyMappings_;
};

} // namespace haulcraft
