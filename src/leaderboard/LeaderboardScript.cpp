/*
 * Fills a scrolling list with one level's ranking and pages between levels. Each load raises a
 * shared page counter and gives its callbacks the new value; a reply is used only while the two
 * still match. Rows are appended to barList, so the old ones are removed before another page is
 * requested.
 */
#include "leaderboard/LeaderboardScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboard/APIManager.h"
#include "leaderboard/ScoreBar.h"

namespace {
// `text` cut to at most `length` bytes, never inside a UTF-8 character.
std::string Shortened(const std::string& text, size_t length) {
    if (text.size() <= length) return text;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back while the first byte
    // left out is one. For "aé", three bytes, and a limit of 2, it moves back to 1 and gives "a".
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}
} // namespace

void LeaderboardScript::LoadData() {
    ShowLoading(true);
    // Counted up before the request, which may report failure before it returns and must then
    // already match the current page.
    const int page = ++*pageShown;
    const std::weak_ptr<int> shown = pageShown;
    // The counter is owned by this component, so a failed lock means the component is gone. Both
    // callbacks must therefore ask this before they touch `this`.
    const auto current = [shown, page] {
        const std::shared_ptr<int> now = shown.lock();
        return now && *now == page;
    };
    if (!APIManager::instance) {
        ShowLoading(false);
        return;
    }
    APIManager::instance->GetLeaderboard(
        [this, current](const LeaderboardMessage& message) {
            if (current()) ReceivedData(message);
        },
        levelNumber,
        [this, current] {
            // A failure is handled as an empty ranking: the loading screen goes away and the list
            // has no rows.
            if (current()) ReceivedData({});
        });
}

void LeaderboardScript::ChangeTitle() {
    if (leaderboardHeader)
        leaderboardHeader->text = titleArray[static_cast<size_t>(std::clamp(levelNumber, 0, 7))];
}

void LeaderboardScript::Reload(int newLevel) {
    RemoveAllRows();
    levelNumber = newLevel;
    LoadData();
    ChangeTitle();
}

void LeaderboardScript::OnLeftButtonClick() {
    if (levelNumber > 0) Reload(levelNumber - 1);
}

void LeaderboardScript::OnRightButtonClick() {
    // From 6 this reaches 7, the last index in titleArray.
    if (levelNumber <= 6) Reload(levelNumber + 1);
}

void LeaderboardScript::BackButton() {
    gameObject->SetActive(false);
}

void LeaderboardScript::ReceivedData(const LeaderboardMessage& message) {
    ShowLoading(false);
    if (!scrollbarContent || !rowTemplate) return;
    for (const UserData& entry : message.data.levelData) {
        if (barList.size() >= maxRows) break;
        GameObject* row = world().Instantiate(
            rowTemplate, "scoreBar" + std::to_string(barList.size()), scrollbarContent->gameObject);
        auto* bar = row->GetComponent<ScoreBar>();
        if (!bar) continue;
        bar->scoreValue = Shortened(entry.score, maxTextLength);
        bar->userNameString = Shortened(entry.userId, maxTextLength);
        row->SetActive(true);
        bar->SetValues();
        barList.push_back(bar);
    }
    // Twelve rows at a pitch of 50 make the content 600 high.
    scrollbarContent->sizeDelta.y = rowPitch * static_cast<float>(barList.size());
}

void LeaderboardScript::OnDisable() {
    // A reply still on its way belongs to a page no longer shown.
    ++*pageShown;
    RemoveAllRows();
}

void LeaderboardScript::RemoveAllRows() {
    for (ScoreBar* bar : barList) {
        bar->gameObject->SetActive(false);
        world().Destroy(bar->gameObject);
    }
    barList.clear();
    // Also undoes the scrolling, so the next page does not open at the offset where the last one
    // was left.
    if (scrollbarContent) {
        scrollbarContent->sizeDelta.y = 0;
        scrollbarContent->anchoredPosition.y = 0;
    }
}

void LeaderboardScript::ShowLoading(bool shown) {
    if (loadingScreen) loadingScreen->gameObject->SetActive(shown);
}
