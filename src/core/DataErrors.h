#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DataError.h"

namespace Tallgrass {

// Several faults of shipped data thrown as one. It reads as its first fault (message,
// file, line, column, value), so a caller that expects a single DataError still gets
// one; Errors() has all of them, in the order they were found.
class DataErrorList : public DataError {
public:
    explicit DataErrorList(std::vector<DataError> faults);  // at least one

    const std::vector<DataError>& Errors() const { return errors; }

private:
    std::vector<DataError> errors;
};

// Gathers the faults a reader finds, so one bad value does not hide the next and a data
// check can report every file. A reader adds to it and goes on; its caller throws what
// was gathered once the reading is done. The faults are kept in the order a designer
// would fix them: file by file in the order the files were first named, and within a
// file by line and column (its faults without a place first), whatever order the
// reader's passes found them in.
class DataErrors {
public:
    // A DataErrorList adds each of its faults.
    void Add(const DataError& error);

    // Runs `read`; a DataError it throws is added instead of leaving the caller. Gives
    // the result (nothing when `read` threw), or for a void `read` whether it ran clean.
    template <typename Read>
    auto Collect(Read&& read) {
        using Result = std::decay_t<std::invoke_result_t<Read&>>;
        if constexpr (std::is_void_v<Result>) {
            try {
                read();
                return true;
            } catch (const DataError& error) {
                Add(error);
                return false;
            }
        } else {
            try {
                return std::optional<Result>(read());
            } catch (const DataError& error) {
                Add(error);
                return std::optional<Result>();
            }
        }
    }

    bool Empty() const { return errors.empty(); }
    std::size_t Count() const { return errors.size(); }
    const std::vector<DataError>& All() const { return errors; }

    // Throws a DataErrorList of everything gathered; does nothing when nothing was.
    void ThrowIfAny() const;

private:
    void Insert(const DataError& error);

    std::vector<DataError> errors;
};

}  // namespace Tallgrass
