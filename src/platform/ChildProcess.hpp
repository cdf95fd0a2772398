#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Another program, started without a shell, whose standard output is collected. Destroying this ends it.
class ChildProcess {
public:
    /// The first argument is the program, looked for along the PATH. Throws `std::system_error` if it cannot start.
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Never waits. The exit status once the program has ended, negative if it did not end by itself.
    std::optional<int> poll();
    const std::string& output() const { return output_; }

private:
    void collectOutput();

    pid_t id_ = 0;
    int pipe_ = -1;
    std::string output_;
    std::optional<int> exitStatus_;
};

} // namespace platform
