#pragma once

#include "platform/Files.hpp"
#include "platform/SaveDialog.hpp"
#include "scene/AnimationClock.hpp"
#include "scene/EventDispatcher.hpp"

#include <memory>

namespace haulcraft::parking {

/// One replay file on its way through the desktop's save dialog. It sends "complete" once the dialog has closed,
/// after telling the user of anything that kept the file from being written.
class ReplayExport final : public scene::EventDispatcher, public scene::IAnimatable {
public:
    static constexpr const char* ERROR_TITLE = "IO Error";
    static constexpr const char* REFUSED_TITLE = "Security Error";

    /// Opens the dialog at once, suggesting that name.
    ReplayExport(const std::string& suggestedName, platform::Bytes contents);

    bool isFinished() const { return !dialog_; }
    void advanceTime(double seconds) override;

private:
    void onConstructed() override;
    void finish(const platform::SaveResult& result);

    std::unique_ptr<platform::SaveDialog> dialog_;
};

} // namespace haulcraft::parking
