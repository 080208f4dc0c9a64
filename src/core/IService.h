#pragma once

namespace Tallgrass {

// Marker for every type used as a key of the service registry.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace Tallgrass
