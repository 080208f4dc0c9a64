/*
 * Swallows the first pause notification, then passes on each later one, marking the first session
 * as ended before AppPaused listeners run.
 */
#include "game/GameControllerBase.h"

#include "game/GameBase.h"

namespace Tallgrass::Models {

void GameControllerBase::OnApplicationPause(bool pauseStatus) {
    if (isFirstPause) {
        isFirstPause = false;
        return;
    }
    if (pauseStatus && gameBase && !gameBase->IsFirstSessionEnded) gameBase->IsFirstSessionEnded = true;
    AppPaused.Raise(pauseStatus);
}

}  // namespace Tallgrass::Models
