#pragma once
#include <string>
#include <vector>

class CarousalAnimation;
class CarousalView;
class GameObject;
class Image;
class World;

// Builds the letter carousel under `parent` as the object "carousal": the
// drum picture "carousalImage" with its 36 frames, the pivot
// "alphabetSpritesPivot" with the four faces "face0" ... "face3", the letter
// pictures of both cases, the play and stop pictures and the song timings.
// The letters' resting sizes come from data/carousel.json (small letters
// have less ink, so they rest larger).
// `view` and `carousalButtonImage` may be null and set on the component
// later, before it is activated. The letters are painted as sharp as the
// screen shows them; a scene that paints the same letters larger elsewhere
// passes their `sharedLetterPixelSize`, so that both share those pictures.
//
// The pivot rides at world heights -0.9 and -1.3, so put `parent` at world
// height 0; the drum then spans x -3 to 3 and y -3.1 to 2.1 around
// the parent's x. Drawn at sorting orders 10 (drum) and 11 (faces). When
// built into a scene, add the avatar handler and the sound manager first:
// the carousel reads them when it is activated.
CarousalAnimation* BuildCarousel(World& world, GameObject* parent, CarousalView* view = nullptr,
                                 Image* carousalButtonImage = nullptr,
                                 int sharedLetterPixelSize = 0);

// The carousel's song timings from the song's letter times: entry k (1 to
// 25) is the time from letter k - 1 to letter k; entry 0 is 0. A missing or
// bad file logs one line and gives an even 0.5 s per letter.
std::vector<float>
LoadAlphabetSongIndex(const std::string& relativePath = "data/alphabet_song.json");
