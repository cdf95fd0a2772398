/*
 * Translates between duty statuses and their three kinds of text, all kept in one table. The name
 * functions read a row by the status's index, and the lookups search a column for the text.
 */
#include "haulcraft/modules/hos/dutylogs/DutyStatusType.hpp"

#include "platform/Errors.hpp"

namespace haulcraft::hos {

namespace {

struct Names {
    std::string_view type;
    std::string_view shortName;
    std::string_view abbreviation;
};

// The rows must stay in the order of the enum, because `indexOf` picks them.
constexpr std::array<Names, DUTY_STATUSES.size()> NAMES{{
    {"Off-Duty", "Off-duty", "OFF"},
    {"Sleeper Berth", "Sleeper", "SB"},
    {"On-Duty, Driving", "Driving", "D"},
    {"On-Duty, Not Driving", "On-duty", "ON"},
}};

// `kind` chooses the column to compare. The match is exact, including case: "SB" among the
// abbreviations gives SLEEPER_BERTH, while "sb" gives nothing.
std::optional<DutyStatusType> find(std::string_view Names::*kind, std::string_view text) {
    for (const DutyStatusType status : DUTY_STATUSES) {
        if (NAMES[indexOf(status)].*kind == text)
            return status;
    }
    return std::nullopt;
}

} // namespace

std::string_view typeName(DutyStatusType status) {
    return NAMES[indexOf(status)].type;
}

std::string_view shortName(DutyStatusType status) {
    return NAMES[indexOf(status)].shortName;
}

std::string_view abbreviation(DutyStatusType status) {
    return NAMES[indexOf(status)].abbreviation;
}

DutyStatusType getByTypeName(std::string_view name) {
    if (const auto status = find(&Names::type, name))
        return *status;
    // An unknown full name is an error, whereas an unknown abbreviation is left to the caller.
    throw platform::ArgumentError("DutyStatusType Error: invalid type name specified");
}

std::optional<DutyStatusType> findByAbbreviation(std::string_view text) {
    return find(&Names::abbreviation, text);
}

} // namespace haulcraft::hos
