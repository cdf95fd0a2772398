#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

/// Sets an environment variable, or with no value removes it, until this object ends.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* earlier = std::getenv(name))
            earlier_ = earlier;
        assign(value);
    }

    ~ScopedVariable() { assign(earlier_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void assign(const std::optional<std::string>& value) { value ? setenv(name_, value->c_str(), 1) : unsetenv(name_); }

    const char* name_;
    std::optional<std::string> earlier_;
};

} // namespace platform
