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
    return &listOfGroups[index];
}

std::shared_ptr<SoundList> SoundList::Load(const std::string& relativePath) {
    constexpr int letterCount = 26;
    const DataFile file(relativePath);
    const DataFile::Json& groups =
        file.Array(file.Root(), "listOfGroups", "listOfGroups", soundTypeCount);

    auto list = std::make_shared<SoundList>();
    list->listOfGroups.resize(soundTypeCount);
    for (int i = 0; i < soundTypeCount && i < static_cast<int>(groups.size()); ++i) {
        const std::string field = "listOfGroups[" + std::to_string(i) + "]";
        const DataFile::Json& entry = groups[i];
        SoundGroup& group = list->listOfGroups[i];
        group.name = file.String(entry, "name", field + ".name", groupNames[i]);
        if (group.name != groupNames[i])
            file.Error(field + ".name",
                       "is \"" + group.name + "\", expected \"" + groupNames[i] + "\"");
        const bool letters = i == static_cast<int>(SoundTypeList::AlphabetSound);
        const DataFile::Json& clips =
            file.Array(entry, "clips", field + ".clips", letters ? letterCount : -1);
        for (size_t k = 0; k < clips.size(); ++k) {
            std::shared_ptr<AudioClip> clip;
            if (clips[k].is_string())
                clip = AudioClip::Load(clips[k].get<std::string>());
            else
                file.Error(field + ".clips[" + std::to_string(k) + "]", "is not a file path");
            if (clip) clip->group = groupNames[i];
            group.groupSoundList.push_back(std::move(clip));
        }
    }
    return list;
}
