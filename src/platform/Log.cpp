/*
 * Passes trace lines and errors to their own sinks through one shared function, which falls back
 * to standard error. Tracing does nothing when NDEBUG is defined, while errors are reported in
 * every build.
 */
#include "platform/Log.hpp"

#include <fmt/core.h>

#include <cstdio>

namespace platform {
namespace {

LogSink traceSink;
LogSink errorSink;

void write(const LogSink& sink, std::string_view line) {
    if (sink)
        sink(line);
    else
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

} // namespace

void trace([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    write(traceSink, line);
#endif
}

void logError(std::string_view message) {
    write(errorSink, message);
}

void setTraceSink(LogSink sink) {
    traceSink = std::move(sink);
}

void setErrorSink(LogSink sink) {
    errorSink = std::move(sink);
}

} // namespace platform
