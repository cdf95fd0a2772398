#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace haulcraft::hos {

/// The four duty statuses, in the order of the graph's rows and of the number keys.
enum class DutyStatusType { OFF_DUTY, SLEEPER_BERTH, DRIVING, NOT_DRIVING };

inline constexpr std::array DUTY_STATUSES{DutyStatusType::OFF_DUTY, DutyStatusType::SLEEPER_BERTH,
                                          DutyStatusType::DRIVING, DutyStatusType::NOT_DRIVING};

constexpr int indexOf(DutyStatusType status) {
    return static_cast<int>(status);
}

/// The full name, as the store holds it.
std::string_view typeName(DutyStatusType status);
inline std::string_view toString(DutyStatusType status) {
    return typeName(status);
}
/// The caption of the duty-status button.
std::string_view shortName(DutyStatusType status);
/// The title of the graph's row, and the name in the presets file.
std::string_view abbreviation(DutyStatusType status);

/// Throws for any text but the four full names.
DutyStatusType getByTypeName(std::string_view name);
std::optional<DutyStatusType> findByAbbreviation(std::string_view text);

} // namespace haulcraft::hos
