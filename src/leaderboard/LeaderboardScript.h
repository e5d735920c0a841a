#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "leaderboard/LeaderboardMessages.h"

class Image;
class RectTransform;
class ScoreBar;
class Text;

// The leaderboard screen of the main menu: the online ranking of one level
// kind at a time, as rows of "Guest-" and the user id and the score, in the
// service's order. Opening it fetches the ranking; the left and right
// buttons page through the eight level kinds; closing it removes the rows.
//
// Only the reply for the page shown now is used: a reply that comes after
// the child paged on, or closed and reopened the screen, is dropped, so that
// one level's rows never stand under another level's title.
class LeaderboardScript : public Component {
  public:
    // Builds one row, with a ScoreBar on its root.
    Template rowTemplate;
    // The rows' parent: the content of the scrolling list.
    RectTransform* scrollbarContent = nullptr;
    // Height a row takes in the list, the gap to the next included; the
    // list is made as long as its rows.
    float rowPitch = 0;
    // A ranking longer than this shows its first rows only, and an id or a
    // score longer than maxTextLength is cut: a reply of any size is shown
    // within one short frame.
    size_t maxRows = 100;
    size_t maxTextLength = 40;
    Image* loadingScreen = nullptr;
    Text* leaderboardHeader = nullptr;
    // The level kind shown, 0 to 7 in LevelsList order.
    int levelNumber = 0;
    std::vector<ScoreBar*> barList;

    void LoadData();
    void ChangeTitle();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void BackButton();
    void ReceivedData(const LeaderboardMessage& message);

  protected:
    void OnEnable() override {
        LoadData();
        ChangeTitle();
    }
    void OnDisable() override;

  private:
    const std::array<std::string, 8> titleArray = {
        "Reading Capital", "Matching Capital", "Reading Small", "Matching Small",
        "Writing Capital", "Memory Capital",   "Writing Small", "Memory Small"};

    // Counts the pages asked for; a reply carries the count of its own page.
    // The callbacks hold it weakly, so that a reply after the screen is gone
    // finds nothing.
    std::shared_ptr<int> pageShown = std::make_shared<int>(0);

    void RemoveAllRows();
    void ShowLoading(bool shown);
    void Reload(int newLevel);
};
