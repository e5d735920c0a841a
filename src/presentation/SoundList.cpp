/*
 * Builds the table of sound groups from a data file and answers lookups by position. Load first
 * gives the list its full length and then fills the slots in file order, so a short file leaves
 * empty groups at the end.
 */
#include "presentation/SoundList.h"

#include "engine/core/DataFile.h"

const std::array<std::string, soundTypeCount> SoundList::groupNames = [] {
    std::array<std::string, soundTypeCount> names;
    for (int i = 0; i < soundTypeCount; ++i)
        names[i] = soundTypeNames[i];
    return names;
}();

const SoundGroup* SoundList::Group(int index) const {
    if (index < 0 || index >= static_cast<int>(listOfGroups.size())) return nullptr;
    // The pointer leads into the vector, so it holds only while listOfGroups is not resized.
    return &listOfGroups[index];
}

std::shared_ptr<SoundList> SoundList::Load(const std::string& relativePath) {
    constexpr int letterCount = 26;
    const DataFile file(relativePath);
    const DataField groups = file.Root()["listOfGroups"];
    const size_t groupCount = groups.Size(soundTypeCount);

    auto list = std::make_shared<SoundList>();
    list->listOfGroups.resize(soundTypeCount);
    // Entries beyond soundTypeCount are ignored, and slots without an entry keep their empty
    // group.
    for (int i = 0; i < soundTypeCount && i < static_cast<int>(groupCount); ++i) {
        const DataField entry = groups[static_cast<size_t>(i)];
        SoundGroup& group = list->listOfGroups[i];
        group.name = entry["name"].String(groupNames[i]);
        // A wrong name is only reported: the clips still go into slot i, since lookups use the
        // position.
        if (group.name != groupNames[i])
            entry["name"].Fault("is \"" + group.name + "\", expected \"" + groupNames[i] + "\"");
        const bool letters = i == static_cast<int>(SoundTypeList::AlphabetSound);
        // The long music under the scenes and menus is streamed from its file.
        const bool music = i == static_cast<int>(SoundTypeList::Background) ||
                           i == static_cast<int>(SoundTypeList::MainMenu);
        const DataField clips = entry["clips"];
        const size_t clipCount = clips.Size(letters ? letterCount : -1);
        for (size_t k = 0; k < clipCount; ++k) {
            std::shared_ptr<AudioClip> clip;
            if (clips[k].Raw()->is_string())
                clip = AudioClip::Load(clips[k].Raw()->get<std::string>(), music);
            else
                clips[k].Fault("is not a file path");
            // The label must be set before the move below, which leaves `clip` empty. A null clip
            // is pushed too, so a failure at position 3 does not shift position 4.
            if (clip) clip->group = groupNames[i];
            group.groupSoundList.push_back(std::move(clip));
        }
    }
    return list;
}
