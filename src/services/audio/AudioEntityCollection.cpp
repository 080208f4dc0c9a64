#include "services/audio/AudioEntityCollection.h"

#include <algorithm>

#include "economy/CSVReader.h"
#include "services/audio/synth/ClipLibrary.h"

namespace Tallgrass::Services::Audio {
namespace {

AudioMixerGroupType GroupAt(const Helpers::CSVTable& table, std::size_t row) {
    auto group = AudioMixerGroupTypeFromName(table.Text("Group", row));
    if (!group) throw table.ErrorAt("Group", row, "is not a mixer group (Animals, Confetti or Buttons)");
    return *group;
}

std::vector<AudioMixerGroupSetting> ReadMixerGroups() {
    const Helpers::CSVTable table = Helpers::CSVReader::Read(AudioEntityCollection::MixerGroupsResource);
    table.Column("Volume");
    std::vector<AudioMixerGroupSetting> groups;
    for (std::size_t r = 0; r < table.Column("Group").values.size(); ++r) {
        AudioMixerGroupSetting setting{GroupAt(table, r), table.Float("Volume", r)};
        if (!(setting.volume >= 0.0f && setting.volume <= 1.0f)) throw table.ErrorAt("Volume", r, "is not between 0 and 1");
        for (const auto& earlier : groups)
            if (earlier.type == setting.type) throw table.ErrorAt("Group", r, "is listed twice");
        groups.push_back(setting);
    }
    return groups;
}

}  // namespace

AudioEntityCollection AudioEntityCollection::Read() {
    AudioEntityCollection collection;
    collection.mixerGroups = ReadMixerGroups();
    const Helpers::CSVTable table = Helpers::CSVReader::Read(EntitiesResource);
    for (const char* column : {"Group", "Clip", "Loop"}) table.Column(column);
    for (std::size_t r = 0; r < table.Column("SoundType").values.size(); ++r) {
        AudioEntity entity;
        auto type = SoundTypeFromName(table.Text("SoundType", r));
        if (!type) throw table.ErrorAt("SoundType", r, "is not a sound type");
        entity.soundType = *type;
        entity.audioMixerGroupType = GroupAt(table, r);
        const bool grouped = std::any_of(collection.mixerGroups.begin(), collection.mixerGroups.end(),
                                         [&](const auto& g) { return g.type == entity.audioMixerGroupType; });
        if (!grouped)
            throw table.ErrorAt("Group", r, std::string("has no row in ") + MixerGroupsResource);
        entity.audioClip = table.Text("Clip", r);
        if (!ClipLibrary::Has(entity.audioClip)) throw table.ErrorAt("Clip", r, "is not a clip of the game");
        const std::string& loop = table.Text("Loop", r);
        if (loop != "true" && loop != "false") throw table.ErrorAt("Loop", r, "is neither true nor false");
        entity.loop = loop == "true";
        collection.audioEntities.push_back(std::move(entity));
    }
    return collection;
}

}  // namespace Tallgrass::Services::Audio
