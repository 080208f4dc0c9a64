#pragma once

namespace Tallgrass {

// Marks a model object that a row of a list can show (an animal in the upgrade panel's
// pages); the row finds out which model it was handed.
class IListViewItemModel {
public:
    virtual ~IListViewItemModel() = default;
};

}  // namespace Tallgrass
