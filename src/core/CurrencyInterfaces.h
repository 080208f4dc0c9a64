#pragma once

#include <cstdint>

namespace Tallgrass::Models {

// Everything that pays or charges hearts or gems implements one of these and is handed
// to GameBase, which asks it for the amount once, at the moment of the operation.
class IMainCurrencyIncreaser {
public:
    virtual ~IMainCurrencyIncreaser() = default;
    virtual double IncreaseMainCurrency() = 0;
};

class IMainCurrencyDecreaser {
public:
    virtual ~IMainCurrencyDecreaser() = default;
    virtual double DecreaseMainCurrency() = 0;
};

class ISecondCurrencyIncreaser {
public:
    virtual ~ISecondCurrencyIncreaser() = default;
    virtual std::int32_t IncreaserSeconCurrency() = 0;
};

class ISecondCurrencyDecreaser {
public:
    virtual ~ISecondCurrencyDecreaser() = default;
    virtual std::int32_t DecreaseSecondCurrency() = 0;
};

// An object the game updates once per frame while ShouldUpdate is true.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual bool ShouldUpdate() const = 0;
    virtual void SetShouldUpdate(bool value) = 0;
    virtual void Update(float deltaTime) = 0;
};

// Something the badges can tell apart from its siblings.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual std::int32_t GetIdentifier() = 0;
};

}  // namespace Tallgrass::Models
