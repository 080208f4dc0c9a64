// The save document's exact bytes. The golden files hold documents the game wrote
// before its save members were listed in one table each: players' saves must read the
// same, and a new save must not differ by a byte (member order, number texts,
// "$type", nulls).
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "boosters/MainBoosterManager.h"
#include "boosters/SideBoosterManager.h"
#include "common/DataDirectoryTest.h"
#include "economy/Generator.h"
#include "game/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/Serializer.h"

namespace {

namespace fs = std::filesystem;
using Tallgrass::Models::Game;
using Tallgrass::Models::Generator;
using Tallgrass::Models::Boosters::MainBoosterManager;
using Tallgrass::Models::Boosters::MainBoosterType;
using Tallgrass::Models::Boosters::SideBoosterManager;
using namespace Tallgrass::Services::Serializer;

const fs::path GoldenDir = fs::path(TALLGRASS_SOURCE_DIR) / "tests" / "persistence" / "golden";

// A generator kind the save knows nothing of: writing it fails.
class StrayGenerator : public Generator {
public:
    StrayGenerator() : Generator(RestoreTag{}) {}
};

class SaveDocumentGoldenTest : public Tallgrass::Testing::DataDirectoryTest {
public:
    // Its own copy of the tables: a change of balance is not a change of format.
    fs::path ResourcesRoot() const override { return GoldenDir / "resources"; }

    static Generator& GeneratorAt(Game& game, std::size_t environment, std::size_t index) {
        return dynamic_cast<Generator&>(*game.environments.at(environment)->generatorBases.at(index));
    }

    void Frames(Game& game, int count) {
        for (int i = 0; i < count; ++i) {
            game.Update(0.1f);
            game.EndOfFrameUpdate();
            clock.Advance(0.1);
        }
    }

    // Animals planted and upgraded in two environments, a running Food booster, an
    // upgraded Petting booster, a running Van multiplier and the shop.
    std::unique_ptr<Game> PlayedGame() {
        auto game = Game::CreateNew();
        game->mainCurrency = 5000;
        Generator& dog = GeneratorAt(*game, 0, 0);
        Generator& cat = GeneratorAt(*game, 0, 1);
        game->PlantGenerator(dog, false);
        game->PlantGenerator(cat, false);
        dog.Upgrade(10);
        cat.Upgrade(1);
        game->environments.at(1)->Unlock();
        Generator& pig = GeneratorAt(*game, 1, 0);
        game->mainCurrency += 2000;
        game->PlantGenerator(pig, false);
        pig.Upgrade(1);
        MainBoosterManager::GetMainBoosterOfType(MainBoosterType::Petting).Upgrade();
        MainBoosterManager::GetMainBoosterOfType(MainBoosterType::Food).Use();
        SideBoosterManager::GetSideBoosterOfType("Van")->Use();
        game->HowToPlayState = Tallgrass::Models::HowToPlayState::UpgradeState;
        game->CurrPlantEnvIndex = 1;
        Frames(*game, 37);
        return game;
    }

    // Values at the edges of their encodings, and an absent level manager.
    std::unique_ptr<Game> OddValuesGame() {
        auto game = Game::CreateNew();
        game->levelManager.reset();
        game->mainCurrency = std::numeric_limits<double>::infinity();
        game->mainCurrencyPerSecond = std::numeric_limits<float>::quiet_NaN();
        game->secCurrency = 9007199254740993;  // 2^53 + 1: no double holds it
        game->multiplier = -7;
        Generator& dog = GeneratorAt(*game, 0, 0);
        dog.baseIncome = -std::numeric_limits<float>::infinity();
        dog.upgradeCost = std::numeric_limits<double>::quiet_NaN();
        dog.costMultiplier = 0.1f;
        dog.incomePerProduction = std::numeric_limits<float>::denorm_min();
        dog.baseCost = std::numeric_limits<float>::max();
        dog.requiredTimeForProduction = 30.0f;
        dog.maxLevel = 65535;
        dog.name = "Dög \"quoted\"\t\\";
        GeneratorAt(*game, 0, 1).upgradeCost = 0.1 + 0.2;
        GeneratorAt(*game, 0, 2).upgradeCost = -1e300;
        return game;
    }

    // One generator of a kind the save cannot write: its list is null, the rest follows.
    std::unique_ptr<Game> GameWithAnUnwritableMember() {
        auto game = Game::CreateNew();
        game->environments.at(1)->generatorBases.push_back(std::make_unique<StrayGenerator>());
        return game;
    }

    std::string SavedText(Game& game) {
        EXPECT_TRUE(Serializer::Serialize(game));
        return ReadFile(Serializer::FilePath());
    }

    // The document read into a game by its restoring construction, and written again.
    // Deserialized is not raised: the objects' own finishing (a used booster cooling
    // down, say) is not the document's business.
    static std::string ReadAndWriteAgain(const std::string& text) {
        const SaveSchema schema = BuildSaveSchema();
        auto game = Game::CreateForRestore();
        ReadContext context(schema);
        schema.ReadGame(*game, Json::parse(text), context);
        return Serializer::ToText(*game);
    }

    // On a difference, says where, and leaves the whole new text beside the temporary
    // files for a diff.
    static void ExpectSameBytes(const std::string& actual, const std::string& expected, const fs::path& golden) {
        if (actual == expected) return;
        const fs::path written = fs::temp_directory_path() / ("tallgrass-" + golden.stem().string() + ".actual.json");
        WriteFile(written, actual);
        std::size_t at = 0;
        while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
        const std::size_t from = at > 40 ? at - 40 : 0;
        ADD_FAILURE() << "the document differs from " << golden << " at byte " << at << ": ..."
                      << expected.substr(from, 80) << "... became ..." << actual.substr(from, 80)
                      << "... (whole text in " << written << ")";
    }
};

struct GoldenCase {
    const char* file;
    std::unique_ptr<Game> (SaveDocumentGoldenTest::*make)();
    // False where the document holds a null the game writes again as an empty list.
    bool readsBackUnchanged;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.file; }

class SaveDocumentGoldenCases : public SaveDocumentGoldenTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(SaveDocumentGoldenCases, TheGameSavesTheSameBytesAsBeforeAndReadsThemBackUnchanged) {
    const GoldenCase& c = GetParam();
    auto game = (this->*c.make)();
    const std::string saved = SavedText(*game);
    game.reset();
    const fs::path goldenFile = GoldenDir / c.file;
    const std::string golden = ReadFile(goldenFile);
    ExpectSameBytes(saved, golden, goldenFile);
    ASSERT_FALSE(golden.empty()) << "missing golden file " << goldenFile;
    if (c.readsBackUnchanged) {
        EXPECT_EQ(ReadAndWriteAgain(golden), golden);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, SaveDocumentGoldenCases,
                         ::testing::Values(GoldenCase{"playedGame.json", &SaveDocumentGoldenTest::PlayedGame, true},
                                           GoldenCase{"oddValues.json", &SaveDocumentGoldenTest::OddValuesGame, true},
                                           GoldenCase{"unwritableMember.json",
                                                      &SaveDocumentGoldenTest::GameWithAnUnwritableMember, false}),
                         [](const auto& test) { return fs::path(test.param.file).stem().string(); });

TEST_F(SaveDocumentGoldenTest, AMemberThatCannotBeWrittenIsLoggedAndTheSaveGoesOn) {
    auto game = GameWithAnUnwritableMember();
    const Json document = Json::parse(SavedText(*game));
    EXPECT_TRUE(document["environments"][1]["generatorBases"].is_null());
    EXPECT_EQ(document["environments"][1]["isUnlocked"], false);
    EXPECT_EQ(document["environments"][2]["generatorBases"].size(), 5u);
    EXPECT_TRUE(log.Contains("Source: Tallgrass.Services.Serializer, member \"generatorBases\""));
    EXPECT_TRUE(log.Contains("StackTrace: "));
    EXPECT_TRUE(log.Contains("HelpLink: "));
}

}  // namespace
