#pragma once
#include <memory>
#include <string>

class AudioClip;
class Material;
class Texture;

// One belt of the award list: what the avatar wears with it and how it is
// announced.
struct BeltLevelPosition {
    // "Black" and "BlackG" choose special award animations; "BlackG" is the last belt.
    std::string beltColorName;
    // The avatar's material; the costume is put on it only when it is set.
    std::shared_ptr<Material> characterMaterial;
    // The avatar's costume with this belt; null when the picture is missing.
    std::shared_ptr<Texture> materialTexture;
    // The spoken name of the belt; null when the sound is missing.
    std::shared_ptr<AudioClip> beltNameAudio;
};
