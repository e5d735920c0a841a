#pragma once

class GameObject;
class LeaderboardScript;
class World;

// The leaderboard screen of the main menu, under the canvas and hidden: a
// full screen over the level map with its title, the scrolling list of rows
// between the title band and a bottom band (both opaque, drawn over the list,
// so rows scrolled past the list's edges disappear under them), the loading
// indicator, the paging buttons at the list's sides and the back button.
LeaderboardScript* BuildLeaderboard(World& world, GameObject* canvas);
