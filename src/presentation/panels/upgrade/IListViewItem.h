#pragma once

#include "core/IListViewItemModel.h"

namespace Tallgrass::Presentation::Panels {

// A row of a list that shows one model object; the list hands it its model once.
class IListViewItem {
public:
    virtual ~IListViewItem() = default;
    virtual void Setup(IListViewItemModel& model) = 0;
};

}  // namespace Tallgrass::Presentation::Panels
