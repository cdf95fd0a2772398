#pragma once

#include <functional>
#include <string_view>

/// Diagnostics.
namespace platform {

using LogSink = std::function<void(std::string_view)>;

/// A line for the developer; release builds drop it.
void trace(std::string_view line);

/// Reports an error that the application carries on after.
void logError(std::string_view message);

/// Redirects the lines, which go to standard error by default and after an empty sink is set.
void setTraceSink(LogSink sink);
void setErrorSink(LogSink sink);

} // namespace platform
