#pragma once
#include <array>
#include <string>

#include "core/Enumerations.h"
#include "engine/core/Component.h"

class GameSubscriptionStatus;

// The facade over the store, with the names of every key; it also carries
// the level kind being played from the main menu into a game scene. The
// first one created is the instance; the main menu keeps its object alive
// across scene changes.
class UIDataManager : public Component {
  public:
    static inline UIDataManager* Instance = nullptr;

    static inline const std::string VersionControl = "Version";
    static inline const std::string userId = "UserIdString";
    static inline const std::string UserName = "UserName";
    static inline const std::string Gender = "Gender";
    static inline const std::string LevelList = "LevelList";
    static inline const std::string ReadCap = "ReadCap";
    static inline const std::string ReadSmall = "ReadSmall";
    static inline const std::string WriteCap = "WriteCap";
    static inline const std::string WriteSmall = "WriteSmall";
    static inline const std::string beltIndex = "writleIndex";
    // Indexed by LevelsList.
    static inline const std::array<std::string, levelCount> ScoresForLevels = {
        "ReadCapScores",  "MatchingCapitalScores", "ReadSmallScores",  "MatchingSmallScores",
        "WriteCapScores", "MemoryCapitalScores",   "WriteSmallScores", "MemorySmallScores"};
    static inline const std::array<std::string, levelCount> LevelsPlayedTimes = {
        "ReadCapPlayed",  "MatchingCapitalPlayed", "ReadSmallPlayed",  "MatchingSmallPlayed",
        "WriteCapPlayed", "MemoryCapitalPlayed",   "WriteSmallPlayed", "MemorySmallPlayed"};

    LevelsList currentLevel = LevelsList::CapitalReading;

    int GetIntValue(const std::string& key, int defaultVal) const;
    void SetIntValue(const std::string& key, int val);
    float GetFloatValue(const std::string& key, float defaultVal) const;
    void SetFloatValue(const std::string& key, float val);
    std::string GetStringValue(const std::string& key, const std::string& defaultVal) const;
    void SetStringValue(const std::string& key, const std::string& val);

    // Menu start: the data-version check (a reset of the progress keys when
    // the stored marker differs, with a log line saying why), then the record
    // is loaded from the store. Values out of their ranges, play counts below
    // 0 and means that are not finite are repaired in the store, with a log
    // line each.
    static void MenuStart(GameSubscriptionStatus& record);
    // Menu close: the record is written back.
    static void MenuClose(const GameSubscriptionStatus& record);

  protected:
    void Awake() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
