#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/GeneratorCtorParams.h"

namespace Tallgrass::Models {

// Turns the rows of the "GeneratorData" table into construction records, read once
// per run and shared by every generator built from a row.
class GeneratorBuilder {
public:
    // Calls `creator` with the record of row `index`; an index that is not a row is
    // logged and gives no generator (an empty result).
    template <typename Creator>
    static auto BuildGenerator(int index, Creator&& creator) -> decltype(creator(std::declval<const GeneratorBaseCtorParams&>())) {
        const GeneratorCtorParams* params = RecordAt(index);
        if (!params) return {};
        return creator(*params);
    }

    // The same by the row's exact "Name"; an unknown name is logged and gives nothing.
    template <typename Creator>
    static auto BuildGenerator(const std::string& generatorName, Creator&& creator)
        -> decltype(creator(std::declval<const GeneratorBaseCtorParams&>())) {
        const GeneratorCtorParams* params = RecordNamed(generatorName);
        if (!params) return {};
        return creator(*params);
    }

    // Reads the table unless already read; DataError (every fault of the table) when it
    // is malformed.
    static void EnsureLoaded();
    static int RowCount();

private:
    static const GeneratorCtorParams* RecordAt(int index);
    static const GeneratorCtorParams* RecordNamed(const std::string& generatorName);

    static std::map<std::string, std::shared_ptr<GeneratorCtorParams>> name2GeneratorParams;
    static std::vector<std::shared_ptr<GeneratorCtorParams>> generatorCtorParamsArray;
    static bool loaded;
};

}  // namespace Tallgrass::Models
