/*
 * Reads a lesson script line by line into a drive: a lot, an optional wall distance and a list of
 * timed key stretches. Each line is stripped of its comment and split into a command and the rest,
 * which the helpers turn into keys, frames or feet. A bad line ends the reading with an exception
 * that carries its number.
 */
#include "lessons/LessonScript.hpp"

#include "platform/MainLoop.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>

namespace lessons {
namespace {

using platform::Key;

const std::map<std::string, Key, std::less<>> KEYS{
    {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right}};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

[[noreturn]] void fail(int line, std::string_view why) {
    throw std::runtime_error(fmt::format("line {}: {}", line, why));
}

double number(std::string_view text, int line) {
    // Infinite, negative and not-a-number values are refused here, so the frame counts made from
    // the result are never negative.
    const double value = platform::parseNumber(text);
    if (!std::isfinite(value) || value < 0)
        fail(line, fmt::format("\"{}\" is no number of seconds or feet", text));
    return value;
}

int frames(std::string_view seconds, int line) {
    return platform::roundToInt(number(seconds, line) * platform::STEPS_PER_SECOND);
}

std::vector<Key> keys(std::string_view names, int line) {
    std::vector<Key> keys;
    std::stringstream parts{std::string(names)};
    // Splits at each plus sign without trimming, so "Down+Left" gives two keys while a name with a
    // space in it is not found.
    for (std::string name; std::getline(parts, name, '+');) {
        const auto found = KEYS.find(name);
        if (found == KEYS.end())
            fail(line, fmt::format("\"{}\" is none of Up, Down, Left and Right", name));
        keys.push_back(found->second);
    }
    return keys;
}

void readLine(LessonScript& script, const std::string& text, int line) {
    // The comment goes before the trimming, so the spaces in front of the # go too. A name or lot
    // cannot contain a # for the same reason.
    const std::string content = trimmed(text.substr(0, text.find('#')));
    if (content.empty())
        return;
    const auto blank = content.find(' ');
    const std::string command = content.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : trimmed(content.substr(blank));
    if (command == "name") {
        script.name = rest;
    } else if (command == "lot") {
        script.lot = rest;
    } else if (command == "maneuvering-space") {
        script.maneuveringSpace = number(rest, line);
    } else if (command == "wait") {
        // An empty key list is what marks a wait.
        script.stretches.push_back({{}, frames(rest, line), line});
    } else if (command == "hold") {
        // The first space ends the keys: "Down+Left 1" splits into "Down+Left" and "1".
        const auto gap = rest.find(' ');
        if (gap == std::string::npos)
            fail(line, "hold wants keys and seconds");
        script.stretches.push_back({keys(rest.substr(0, gap), line), frames(trimmed(rest.substr(gap)), line), line});
    } else {
        fail(line, fmt::format("\"{}\" is no command", command));
    }
}

} // namespace

LessonScript LessonScript::read(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input)
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    LessonScript script;
    int line = 0;
    for (std::string text; std::getline(input, text);)
        readLine(script, text, ++line);
    // These can only be judged once the whole file is read, so the message names the file and no
    // line. A missing name is accepted.
    if (script.lot.empty() || script.stretches.empty())
        throw std::runtime_error(fmt::format("{} names no lot or no inputs", file.string()));
    return script;
}

} // namespace lessons
