#include "core/DataErrors.h"

#include <algorithm>
#include <utility>

namespace Tallgrass {

DataErrorList::DataErrorList(std::vector<DataError> faults) : DataError(faults.front()), errors(std::move(faults)) {}

void DataErrors::Add(const DataError& error) {
    if (const auto* list = dynamic_cast<const DataErrorList*>(&error)) {
        for (const DataError& each : list->Errors()) Insert(each);
        return;
    }
    Insert(error);
}

void DataErrors::Insert(const DataError& error) {
    // Readers mostly find faults in the order of their text: those go at the end at
    // once, so a file of many faults is not sorted in quadratic time.
    if (!errors.empty() && errors.back().Resource() == error.Resource() &&
        std::pair(errors.back().Line(), errors.back().Column()) <= std::pair(error.Line(), error.Column())) {
        errors.push_back(error);
        return;
    }
    auto sameFile = [&](const DataError& other) { return other.Resource() == error.Resource(); };
    const auto first = std::find_if(errors.begin(), errors.end(), sameFile);
    const auto last = std::find_if_not(first, errors.end(), sameFile);
    // After the faults of the file at the same place or before it, so faults found at
    // one place keep the order they were found in.
    const auto at = std::upper_bound(first, last, error, [](const DataError& a, const DataError& b) {
        return std::pair(a.Line(), a.Column()) < std::pair(b.Line(), b.Column());
    });
    errors.insert(at, error);
}

void DataErrors::ThrowIfAny() const {
    if (!errors.empty()) throw DataErrorList(errors);
}

}  // namespace Tallgrass
