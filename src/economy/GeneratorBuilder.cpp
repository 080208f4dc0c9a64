#include "economy/GeneratorBuilder.h"

#include "core/Log.h"
#include "core/StaticState.h"
#include "economy/CSVReader.h"

namespace Tallgrass::Models {

std::map<std::string, std::shared_ptr<GeneratorCtorParams>> GeneratorBuilder::name2GeneratorParams;
std::vector<std::shared_ptr<GeneratorCtorParams>> GeneratorBuilder::generatorCtorParamsArray;
bool GeneratorBuilder::loaded = false;

namespace {
constexpr const char* TableName = "GeneratorData";
}  // namespace

void GeneratorBuilder::EnsureLoaded() {
    if (loaded) return;
    static const bool resets = (StaticState::RegisterReset([] {
                                    name2GeneratorParams.clear();
                                    generatorCtorParamsArray.clear();
                                    loaded = false;
                                }),
                                true);
    (void)resets;

    const Helpers::CSVTable table = Helpers::CSVReader::Read(TableName);
    const std::size_t rows = table.Column("Name").values.size();
    for (const char* column : {"BaseCost", "BaseIncome", "CostMultiplier", "RequiredLevel"}) table.Column(column);

    std::map<std::string, std::shared_ptr<GeneratorCtorParams>> byName;
    std::vector<std::shared_ptr<GeneratorCtorParams>> byRow(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        auto params = std::make_shared<GeneratorCtorParams>();
        params->Level = 1;
        params->MaxLevel = 50;
        params->Name = table.Text("Name", r);
        params->RequiredTimeForProduction = 1.0f;
        params->BaseCost = table.Float("BaseCost", r);
        params->BaseIncome = table.Float("BaseIncome", r);
        params->CostMultiplier = table.Float("CostMultiplier", r);
        params->RequiredLevel = table.UInt16("RequiredLevel", r);
        if (params->Name.empty()) throw table.ErrorAt("Name", r, "is an empty name");
        if (byName.count(params->Name)) throw table.ErrorAt("Name", r, "is a repeated name");
        if (params->BaseCost < 0) throw table.ErrorAt("BaseCost", r, "is negative");
        byName[params->Name] = params;
        byRow[r] = std::move(params);
    }
    name2GeneratorParams = std::move(byName);
    generatorCtorParamsArray = std::move(byRow);
    loaded = true;
}

int GeneratorBuilder::RowCount() {
    EnsureLoaded();
    return static_cast<int>(generatorCtorParamsArray.size());
}

const GeneratorCtorParams* GeneratorBuilder::RecordAt(int index) {
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(generatorCtorParamsArray.size())) {
        Log::Error("There is no generator at this index : " + std::to_string(index) + "  Max index is " +
                   std::to_string(generatorCtorParamsArray.size()));
        return nullptr;
    }
    return generatorCtorParamsArray[static_cast<std::size_t>(index)].get();
}

const GeneratorCtorParams* GeneratorBuilder::RecordNamed(const std::string& generatorName) {
    EnsureLoaded();
    auto it = name2GeneratorParams.find(generatorName);
    if (it == name2GeneratorParams.end()) {
        Log::Error("There is no generator with this name : " + generatorName);
        return nullptr;
    }
    return it->second.get();
}

}  // namespace Tallgrass::Models
