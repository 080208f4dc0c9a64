/*
 * Colours the dots after the page view's current page, for as long as the component is subscribed
 * to its changes.
 */
#include "presentation/panels/upgrade/PageDots.h"

#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Panels {

void PageDots::Start() {
    if (!pages) return;
    pageChanged = pages->PageChanged.Subscribe([this](int page) { Show(page); });
    // The event tells only of later changes, so the page already in view is marked here.
    Show(pages->CurrentPage());
}

void PageDots::OnDestroy() { pageChanged.Disconnect(); }

void PageDots::Show(int page) {
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i]->color = static_cast<int>(i) == page ? Widgets::Style::DarkWood : Widgets::Style::Wood.WithAlpha(0.4f);
}

}  // namespace Tallgrass::Presentation::Panels
