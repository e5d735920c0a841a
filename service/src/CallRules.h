#pragma once
#include <array>
#include <string>
#include <vector>

// What the request handler enforces beyond the shape of each form.
struct CallRules {
    // Lowest score a child can reach in each level kind (LevelsList order: capital reading,
    // capital matching, small reading, small matching, capital writing, capital memory, small
    // writing, small memory). A score is the time played in milliseconds less a reward per
    // right action, so even a level played in no time at all cannot go below the rewards of
    // all its right actions: 3 cuts of 1000 ms in a reading letter, 26 pairs of 1000 ms in a
    // card game, and at most 30 traced points of 100 ms in a written letter.
    static constexpr std::array<double, 8> kDefaultScoreFloors = {-3000, -26000, -3000, -26000,
                                                                  -3000, -26000, -3000, -26000};

    // Requests a minute from one client, in bursts of up to as many; 0 for no limit. Logins
    // come at every start of the game's menu, updates once per finished level; a class of
    // tablets behind one school address stays well below both.
    int loginsPerMinute = 120;
    int updatesPerMinute = 600;
    std::array<double, 8> scoreFloors = kDefaultScoreFloors;
    // Origins of web pages (scheme://host[:port]) whose scripts may call the service; none by
    // default.
    std::vector<std::string> allowedOrigins;
};
