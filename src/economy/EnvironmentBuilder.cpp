#include "economy/EnvironmentBuilder.h"

#include "economy/CSVReader.h"
#include "economy/Generator.h"
#include "economy/GeneratorBuilder.h"

namespace Tallgrass::Models {
namespace {
constexpr const char* TableName = "EnvironmentData";
}  // namespace

std::vector<EnvironmentCtorParams> EnvironmentBuilder::ReadEnvironmentRecords() {
    const Helpers::CSVTable table = Helpers::CSVReader::Read(TableName);
    const std::size_t rows = table.Column("Name").values.size();
    for (const char* column : {"AnimalCount", "RequiredLevels", "Cost"}) table.Column(column);
    const int generatorRows = GeneratorBuilder::RowCount();

    std::vector<EnvironmentCtorParams> records;
    long long slots = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        EnvironmentCtorParams params;
        params.Name = table.Text("Name", r);
        params.Cost = table.Int32("Cost", r);
        params.RequiredLevels = table.Int32("RequiredLevels", r);
        const std::int32_t animalCount = table.Int32("AnimalCount", r);
        if (animalCount < 0) throw table.ErrorAt("AnimalCount", r, "is negative");
        if (params.Cost < 0) throw table.ErrorAt("Cost", r, "is negative");
        slots += animalCount;
        if (slots > generatorRows)
            throw table.ErrorAt("AnimalCount", r,
                                "takes the animal slots to " + std::to_string(slots) + ", but GeneratorData has only " +
                                    std::to_string(generatorRows) + " rows");
        params.GeneratorBases.resize(static_cast<std::size_t>(animalCount));
        params.IsUnlocked = r == 0;
        records.push_back(std::move(params));
    }
    return records;
}

EnvironmentList EnvironmentBuilder::BuildEnvironments() {
    std::vector<EnvironmentCtorParams> records = ReadEnvironmentRecords();
    EnvironmentList environments;
    int s = 0;
    for (EnvironmentCtorParams& record : records) {
        auto environment = std::make_unique<Environment>(std::move(record));
        const int animalCount = static_cast<int>(environment->generatorBases.size());
        for (int i = 0; i < animalCount; ++i) {
            std::unique_ptr<Generator> generator = GeneratorBuilder::BuildGenerator(s + i, Generator::Creator);
            generator->Environment = environment.get();
            environment->generatorBases[static_cast<std::size_t>(i)] = std::move(generator);
        }
        s += animalCount;
        environments.push_back(std::move(environment));
    }
    return environments;
}

}  // namespace Tallgrass::Models
