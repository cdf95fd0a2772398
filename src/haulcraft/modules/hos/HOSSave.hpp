#pragma once

#include "haulcraft/modules/hos/HOSSaveData.hpp"
#include "scene/Color.hpp"

/// The module's store: the save slots, the auto-saved log and the explore pointer. Every change is written out at
/// once. Where the result tells whether that worked, a failure leaves the store as it was.
namespace haulcraft::hos::HOSSave {

inline constexpr const char* SAVE_NAME = "SaveName";
inline constexpr int SAVE_VERSION = 4;
inline constexpr const char* SESSIONS = "sessions";
inline constexpr const char* NAMES = "names";
inline constexpr const char* AUTO_SAVE = "auto-save";
inline constexpr double NO_EXPLORE_TIME = -1;

/// Opens the store. One of an older version loses its slots.
void initSave();

/// A record without a log changes only the slot's name.
[[nodiscard]] bool saveSession(const HOSSaveData& saveData);
[[nodiscard]] bool deleteSave(int index);
/// One record for each slot up to the highest that was ever used.
std::vector<HOSSaveData> getAllSaves();
/// None for a slot that is empty or cannot be read.
std::optional<DutyLogModel> getSavedSession(int index);
/// Emptied slots count too.
int numSavedSessions();
bool hasSavedSessions();

[[nodiscard]] bool autoSave(const HOSSaveData& saveData);
std::optional<DutyLogModel> autoSavedLogs();
void clearAutoSave();

/// Seconds from midnight of day 1.
double lastExploreTime();
void setLastExploreTime(double seconds);

/// Settings that older stores hold; no screen offers them.
bool usePieMenus();
void setUsePieMenus(bool use);
scene::Color barColor();
void setBarColor(scene::Color color);

} // namespace haulcraft::hos::HOSSave
