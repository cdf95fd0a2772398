/*
 * Starts a program with its standard output tied to a pipe, and lets the owner follow it by
 * polling, without blocking. Each poll checks for the exit and then empties the pipe into a
 * string.
 */
#include "platform/ChildProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace platform {
namespace {

/// Gives 0 or an error number.
int spawn(pid_t& id, std::vector<std::string>& arguments, int output) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument list must end with a null pointer. The others point into the caller's strings,
    // which have to outlive the spawn call.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output stays open in the new program, while O_CLOEXEC closes both
    // original pipe ends there.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&id, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    const auto [readEnd, writeEnd] = ends;
    const int error = spawn(id_, arguments, writeEnd);
    // The parent's copy must go, or the pipe would never report its end.
    close(writeEnd);
    if (error != 0) {
        close(readEnd);
        throw std::system_error(error, std::generic_category());
    }
    pipe_ = readEnd;
    fcntl(pipe_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (!exitStatus_) {
        kill(id_, SIGKILL);
        // Reaps the killed process, which would otherwise linger as a zombie.
        waitpid(id_, nullptr, 0);
    }
    close(pipe_);
}

std::optional<int> ChildProcess::poll() {
    if (exitStatus_)
        return exitStatus_;
    int status = 0;
    // Zero means still running. A death by signal or a failed wait becomes -1.
    if (const pid_t ended = waitpid(id_, &status, WNOHANG); ended != 0)
        exitStatus_ = ended == id_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Reading after the exit check picks up what the program wrote just before it ended.
    collectOutput();
    return exitStatus_;
}

void ChildProcess::collectOutput() {
    std::array<char, 1024> buffer{};
    for (ssize_t count = 0; (count = read(pipe_, buffer.data(), buffer.size())) > 0;)
        output_.append(buffer.data(), static_cast<std::size_t>(count));
}

} // namespace platform
