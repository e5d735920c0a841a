/*
 * Adds up a level's time while countingScore is set and, when asked, folds it into the stored
 * mean, appends a history row and sends it to the leaderboard. scoreTime is in milliseconds and
 * shifted by rewards and penalties; playedSeconds is plain elapsed time. A completed save clears
 * the history fields but leaves scoreTime, so UpdateScore can still send it afterwards.
 */
#include "core/ScoreManager.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "core/UIDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "leaderboard/APIManager.h"
#include "parent/ProgressHistory.h"

std::string ScoreManager::FormatScore(float value) {
    // to_chars ignores the locale; the exponent is written as E+07, as the
    // score board has always shown large numbers.
    char buffer[32];
    // 1234567 keeps its seven digits, while 12345678 becomes 1.234568e+07. No terminating zero is
    // written, so result.ptr marks the end.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

void ScoreManager::PlayLetter(char played) {
    if (letter == std::string(1, played)) return;
    letter = std::string(1, played);
    wrongActions = 0;
    playedSeconds = 0;
}

void ScoreManager::Update() {
    if (countingScore) {
        scoreTime += Time::deltaTime * 1000;
        playedSeconds += Time::deltaTime;
    }
    if (scoreData) scoreData->text = FormatScore(scoreTime);
}

void ScoreManager::SaveData() {
    UIDataManager* data = UIDataManager::Instance;
    if (!data) return;
    const int k = static_cast<int>(data->currentLevel);
    const std::string& meanKey = UIDataManager::ScoresForLevels[k];
    const std::string& countKey = UIDataManager::LevelsPlayedTimes[k];
    const float m = data->GetFloatValue(meanKey, 0);
    const float n = data->GetFloatValue(countKey, 0);
    // A mean of 4000 over 3 plays and a score of 8000 give (12000 + 8000) / 4 = 5000; with n = 0
    // the mean is the score itself.
    const float mean = (m * n + scoreTime) / (n + 1);
    // Only a damaged count or mean can give this; the menu start repairs
    // them, and a value that is not finite would spoil the mean for good.
    if (!std::isfinite(mean)) {
        Log::Warn("Score not saved: \"" + countKey + "\" and \"" + meanKey +
                  "\" give a mean that is not finite");
        return;
    }
    data->SetFloatValue(meanKey, mean);
    data->SetFloatValue(countKey, n + 1);

    ProgressHistory::Row row;
    row.time = static_cast<int64_t>(std::time(nullptr));
    row.kind = k;
    // Without a letter from PlayLetter, the row takes the letters of the wrong pairs, repeats
    // included.
    row.letters = letter.empty() ? missedLetters : letter;
    row.score = scoreTime;
    row.wrongTries = wrongActions;
    row.seconds = playedSeconds;
    ProgressHistory::Append(Store::Shared(), "", row);
    letter.clear();
    missedLetters.clear();
    wrongActions = 0;
    playedSeconds = 0;
}

void ScoreManager::UpdateScore() {
    if (!APIManager::instance) return;
    const int level =
        UIDataManager::Instance ? static_cast<int>(UIDataManager::Instance->currentLevel) : 0;
    // The reply is ignored; without a data manager the score goes out under level 0.
    APIManager::instance->UpdateScore([](const UpdateMessage&) {}, level, scoreTime);
}
