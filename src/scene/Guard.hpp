#pragma once

#include "platform/Errors.hpp"
#include "platform/Log.hpp"

namespace scene {

/// Runs handlers. An error that escapes them is logged and the application carries on, unless it is fatal.
template <class Work>
void guarded(Work&& work) {
    try {
        work();
    } catch (const platform::FatalError&) {
        throw;
    } catch (const std::exception& error) {
        platform::logError(error.what());
    }
}

} // namespace scene
