/*
 * Loads the two sound-table resources and checks them against each other, collecting faults
 * instead of stopping at the first. The mixer groups are read before the entity rows, because each
 * row's group is looked up among them. A faulty entity row is reported and left out, so the rows
 * that remain name a known sound type, a listed group and a known clip. One overload hands the
 * faults to its caller along with whatever could be read; the other throws when there are any.
 */
#include "services/audio/AudioEntityCollection.h"

#include <algorithm>
#include <optional>

#include "core/CSVReader.h"
#include "services/audio/synth/ClipLibrary.h"

namespace Tallgrass::Services::Audio {
namespace {

std::optional<AudioMixerGroupType> GroupAt(const Helpers::CSVTable& table, std::size_t row, DataErrors& errors) {
    auto group = AudioMixerGroupTypeFromName(table.Text("Group", row));
    if (!group) errors.Add(table.ErrorAt("Group", row, "is not a mixer group (Animals, Confetti or Buttons)"));
    return group;
}

// Nothing when the table cannot be read, so the entities are not blamed for groups it
// would have listed.
std::optional<std::vector<AudioMixerGroupSetting>> ReadMixerGroups(DataErrors& errors) {
    const auto table = Helpers::CSVReader::Read(AudioEntityCollection::MixerGroupsResource, errors);
    if (!table || !table->HasColumns({"Group", "Volume"}, errors)) return std::nullopt;
    std::vector<AudioMixerGroupSetting> groups;
    for (std::size_t r = 0; r < table->Column("Group").values.size(); ++r) {
        const auto group = GroupAt(*table, r, errors);
        const float volume = table->Float("Volume", r, errors, 1.0f);
        // Written as a negated range test so that NaN, which fails both comparisons, is reported
        // too. The group is still added below, so its rows in the entity table draw no second
        // error.
        if (!(volume >= 0.0f && volume <= 1.0f)) errors.Add(table->ErrorAt("Volume", r, "is not between 0 and 1"));
        if (!group) continue;
        // The first row of a repeated group wins; a later one is reported and its volume dropped.
        const bool listed = std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.type == *group; });
        if (listed) {
            errors.Add(table->ErrorAt("Group", r, "is listed twice"));
            continue;
        }
        groups.push_back({*group, volume});
    }
    return groups;
}

void ReadEntities(AudioEntityCollection& collection, bool groupsKnown, DataErrors& errors) {
    const auto table = Helpers::CSVReader::Read(AudioEntityCollection::EntitiesResource, errors);
    if (!table || !table->HasColumns({"SoundType", "Group", "Clip", "Loop"}, errors)) return;
    for (std::size_t r = 0; r < table->Column("SoundType").values.size(); ++r) {
        AudioEntity entity;
        auto type = SoundTypeFromName(table->Text("SoundType", r));
        if (!type) errors.Add(table->ErrorAt("SoundType", r, "is not a sound type"));
        const auto group = GroupAt(*table, r, errors);
        // When the group table could not be read, mixerGroups is empty: every row then counts as
        // ungrouped and is skipped, but groupsKnown keeps the check below from reporting each one.
        const bool grouped =
            group && std::any_of(collection.mixerGroups.begin(), collection.mixerGroups.end(),
                                 [&](const auto& g) { return g.type == *group; });
        if (group && groupsKnown && !grouped)
            errors.Add(table->ErrorAt("Group", r, std::string("has no row in ") + AudioEntityCollection::MixerGroupsResource));
        entity.audioClip = table->Text("Clip", r);
        const bool known = ClipLibrary::Has(entity.audioClip);
        if (!known) errors.Add(table->ErrorAt("Clip", r, "is not a clip of the game"));
        const std::string& loop = table->Text("Loop", r);
        const bool boolean = loop == "true" || loop == "false";
        if (!boolean) errors.Add(table->ErrorAt("Loop", r, "is neither true nor false"));
        // Skipping only here lets one row report all its faults in a single pass, for instance an
        // unknown clip and a bad loop together.
        if (!type || !grouped || !known || !boolean) continue;
        entity.soundType = *type;
        entity.audioMixerGroupType = *group;
        entity.loop = loop == "true";
        collection.audioEntities.push_back(std::move(entity));
    }
}

}  // namespace

AudioEntityCollection AudioEntityCollection::Read() {
    DataErrors errors;
    AudioEntityCollection collection = Read(errors);
    errors.ThrowIfAny();
    return collection;
}

AudioEntityCollection AudioEntityCollection::Read(DataErrors& errors) {
    AudioEntityCollection collection;
    const auto groups = ReadMixerGroups(errors);
    if (groups) collection.mixerGroups = *groups;
    ReadEntities(collection, groups.has_value(), errors);
    return collection;
}

}  // namespace Tallgrass::Services::Audio
