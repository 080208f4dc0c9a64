#include "services/audio/AudioEntityCollection.h"

#include <fstream>

#include "common/DataErrorMessages.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "core/DataError.h"
#include "core/ResourceLoader.h"

namespace {

using namespace Tallgrass::Services::Audio;
using Tallgrass::DataError;
using Tallgrass::ResourceLoader;
using Tallgrass::Servarium;

class AudioEntityCollectionTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // The tables end without a line feed.
    void Write(std::string groups, std::string entities) {
        if (groups.ends_with('\n')) groups.pop_back();
        if (entities.ends_with('\n')) entities.pop_back();
        std::filesystem::create_directories(dir.Path() / "Audio");
        // Each stream is a temporary that closes at the end of its statement, so the text is
        // written out before ReadFrom opens the file.
        std::ofstream(dir.Path() / "Audio" / "AudioMixerGroups.csv") << groups;
        std::ofstream(dir.Path() / "Audio" / "AudioEntityCollection.csv") << entities;
    }
    AudioEntityCollection ReadFrom(const std::filesystem::path& root) {
        ResourceLoader loader(root);
        Servarium::Register<ResourceLoader>(&loader);
        // Takes the loader out of the registry even when Read throws, as the fault tests make it
        // do; otherwise the registry would keep the address of a dead local. It is declared after
        // the loader and so is destroyed first.
        struct Unregister {
            ResourceLoader* l;
            ~Unregister() { Servarium::Unregister<ResourceLoader>(l); }
        } unregister{&loader};
        return AudioEntityCollection::Read();
    }
    Tallgrass::Testing::TempDir dir;
};

TEST_F(AudioEntityCollectionTest, TheShippedTableGivesEverySoundOfTheGameAClipAndAGroup) {
    const auto collection = ReadFrom(ResourceLoader::FindRoot(std::nullopt));
    ASSERT_EQ(collection.mixerGroups.size(), 3u);
    for (SoundType type : AllSoundTypes) {
        if (type == SoundType::None) continue;
        SCOPED_TRACE(std::string(SoundTypeName(type)));
        EXPECT_TRUE(std::any_of(collection.audioEntities.begin(), collection.audioEntities.end(),
                                [&](const AudioEntity& e) { return e.soundType == type; }));
    }
    EXPECT_EQ(collection.audioEntities.front(),
              (AudioEntity{SoundType::ButtonClick, AudioMixerGroupType::Buttons, "ButtonClick", false}));
}

TEST_F(AudioEntityCollectionTest, RowsKeepTheirOrderAndLoopFlag) {
    Write("Group,Volume\nAnimals,0.5\n", "SoundType,Group,Clip,Loop\nCow,Animals,CowMoo,true\nCow,Animals,DogBark,false\n");
    const auto collection = ReadFrom(dir.Path());
    // Two rows for Cow are both kept: a sound may be listed repeatedly, while a repeated mixer
    // group is a fault.
    ASSERT_EQ(collection.audioEntities.size(), 2u);
    EXPECT_TRUE(collection.audioEntities[0].loop);
    EXPECT_EQ(collection.audioEntities[1].audioClip, "DogBark");
    EXPECT_FLOAT_EQ(collection.mixerGroups[0].volume, 0.5f);
}

TEST_F(AudioEntityCollectionTest, AFaultIsReportedAtItsPlace) {
    const std::string groups = "Group,Volume\nAnimals,0.5\n";
    const std::string header = "SoundType,Group,Clip,Loop\n";
    struct Case {
        std::string groups, entities, message;
    };
    // The second number is the field, not the character: Moose is the first field of the third
    // line, hence 3:1. Barn is no group at all, whereas Buttons is a known group without a row in
    // this group table.
    const Case cases[] = {
        {groups, header + "Cow,Animals,CowMoo,false\nMoose,Animals,CowMoo,false\n",
         "Audio/AudioEntityCollection.csv:3:1: \"Moose\" is not a sound type"},
        {groups, header + "Cow,Barn,CowMoo,false\n", "AudioEntityCollection.csv:2:2: \"Barn\" is not a mixer group"},
        {groups, header + "Cow,Buttons,CowMoo,false\n",
         "AudioEntityCollection.csv:2:2: \"Buttons\" has no row in Audio/AudioMixerGroups"},
        {groups, header + "Cow,Animals,Moo,false\n", "AudioEntityCollection.csv:2:3: \"Moo\" is not a clip of the game"},
        {groups, header + "Cow,Animals,CowMoo,yes\n", "AudioEntityCollection.csv:2:4: \"yes\" is neither true nor false"},
        {"Group,Volume\nAnimals,1.5\n", header, "AudioMixerGroups.csv:2:2: \"1.5\" is not between 0 and 1"},
        {"Group,Volume\nAnimals,1\nAnimals,0.2\n", header, "AudioMixerGroups.csv:3:1: \"Animals\" is listed twice"},
        {groups, "SoundType,Group,Clip\nCow,Animals,CowMoo\n", "\"Loop\" is a column the header lacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Write(c.groups, c.entities);
        try {
            ReadFrom(dir.Path());
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            // Searched for anywhere in the text, so a case may leave out the folder in front and
            // the column name behind.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// Both tables are read to the end: each row's faults are reported, and a row of the
// mixer groups at fault does not hide the sound rows' faults.
TEST_F(AudioEntityCollectionTest, EveryFaultOfBothTablesIsReported) {
    // Animals has a bad volume but still counts as listed, so the Cow row is blamed just for its
    // clip. The Moose row is wrong in three fields, which makes six faults: two from the groups,
    // then four from the sounds.
    Write("Group,Volume\nAnimals,1.5\nBarn,0.5\n",
          "SoundType,Group,Clip,Loop\nCow,Animals,Moo,false\nMoose,Buttons,CowMoo,yes\n");
    try {
        ReadFrom(dir.Path());
        ADD_FAILURE() << "no error";
    } catch (const Tallgrass::DataErrorList& list) {
        Tallgrass::DataErrors errors;
        errors.Add(list);
        EXPECT_EQ(Tallgrass::Testing::Messages(errors),
                  (std::vector<std::string>{
                      "Audio/AudioMixerGroups.csv:2:2: \"1.5\" is not between 0 and 1 (column \"Volume\")",
                      "Audio/AudioMixerGroups.csv:3:1: \"Barn\" is not a mixer group (Animals, Confetti or Buttons) (column \"Group\")",
                      "Audio/AudioEntityCollection.csv:2:3: \"Moo\" is not a clip of the game (column \"Clip\")",
                      "Audio/AudioEntityCollection.csv:3:1: \"Moose\" is not a sound type (column \"SoundType\")",
                      "Audio/AudioEntityCollection.csv:3:2: \"Buttons\" has no row in Audio/AudioMixerGroups (column \"Group\")",
                      "Audio/AudioEntityCollection.csv:3:4: \"yes\" is neither true nor false (column \"Loop\")",
                  }));
    }
}

// The data check covers the sound table: a fault stops it with the place named.
TEST_F(AudioEntityCollectionTest, CheckDataReportsABrokenSoundTableWithItsPlace) {
    Tallgrass::Testing::TempDir copy;
    // Without the recursive option the subfolders, Audio among them, would not be copied.
    std::filesystem::copy(ResourceLoader::FindRoot(std::nullopt), copy.Path() / "resources",
                          std::filesystem::copy_options::recursive);
    const auto table = copy.Path() / "resources" / "Audio" / "AudioEntityCollection.csv";
    // Opening for output empties the copied table first. The bad clip is the third field of the
    // third line, hence 3:3.
    std::ofstream(table) << "SoundType,Group,Clip,Loop\nCow,Animals,CowMoo,false\nCow,Animals,Moo,false";
    const auto run = Tallgrass::Testing::RunTallgrass("check-data --resources '" + (copy.Path() / "resources").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Audio/AudioEntityCollection.csv:3:3: \"Moo\" is not a clip of the game"), std::string::npos)
        << run.err;
}

}  // namespace
