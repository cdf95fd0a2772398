// Lets the random user loose on the application, once for each seed, and lists the places that it reached.

#include "stress/random_user/RandomUser.hpp"

#include <fmt/format.h>

namespace {

constexpr const char* USAGE = "Usage: haulcraft-random-user [--verbose] ACTIONS SEED...\n"
                              "A seed that is given twice has to go the same way both times.\n"
                              "--verbose prints every action, and leaves a picture of a failure in failure.png.\n";

// After a quit there is no screen left to read, so a leak found then is reported without texts or
// picture.
void reportFailure(const stress::RandomUser& user, bool verbose) {
    if (!verbose || !user.app().isRunning())
        return;
    fmt::print("The screen reads: {}\n", fmt::join(user.app().visibleTexts(), " | "));
    user.app().saveScreenshot("failure.png");
}

bool run(std::uint32_t seed, int actions, bool verbose) {
    stress::RandomUser user(seed);
    // Said first, because a sanitizer's finding ends the process.
    fmt::print("seed {} begins: {}\n", seed, user.setting());
    // Counts finished actions, so the failing one is done + 1. With 1000 actions, a failure in
    // finish() is reported as action 1001.
    int done = 0;
    try {
        for (; done < actions; ++done) {
            const std::string action = user.act();
            if (verbose)
                fmt::print("{}: {}\n", done + 1, action);
        }
        user.finish();
    } catch (const std::exception& error) {
        fmt::print("seed {} FAILED in action {}: {}\n", seed, done + 1, error.what());
        reportFailure(user, verbose);
        return false;
    }
    for (const auto& [place, times] : user.reached())
        fmt::print("reached\t{}\t{}\n", place, times);
    // Kept from run to run within the process. The first passing run of a seed stores its
    // fingerprint and compares it with itself; a repeat is compared with the stored one. A run
    // that failed earlier stores nothing.
    static std::map<std::uint32_t, int> fingerprints;
    if (fingerprints.try_emplace(seed, user.fingerprint()).first->second != user.fingerprint()) {
        fmt::print("seed {} FAILED to go the way it went before\n", seed);
        return false;
    }
    fmt::print("seed {} passed {} actions, fingerprint {:08x}\n", seed, done, user.fingerprint());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Taken out wherever it stands, before the positions count, so that the number of actions is
    // the first argument left.
    const bool verbose = std::erase(arguments, "--verbose") > 0;
    const auto isNumber = [](const std::string& text) { return text.find_first_not_of("0123456789") == text.npos; };
    if (arguments.size() < 2 || !std::ranges::all_of(arguments, isNumber)) {
        fmt::print(stderr, USAGE);
        return EXIT_FAILURE;
    }

    // Sends each line out when it is complete, even into a file or a pipe, so that a sudden end
    // does not swallow the line that names the seed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool passed = true;
    // A failed seed does not stop the loop; it only turns the exit code.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        passed &= run(std::stoul(arguments[i]), std::stoi(arguments[0]), verbose);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
