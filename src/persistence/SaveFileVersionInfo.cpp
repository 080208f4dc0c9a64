/*
 * Keeps one integer in the shared preference store: storing it saves the whole store at once,
 * reading it asks memory only.
 */
#include "persistence/SaveFileVersionInfo.h"

#include "persistence/PreferenceStore.h"

namespace Tallgrass::Models {

void SaveFileVersionInfo::SaveVersion() {
    auto& preferences = Persistence::Preferences();
    preferences.SetInt(PreferenceKey, Version);
    preferences.Save();
}

std::int32_t SaveFileVersionInfo::LoadedVersion() { return Persistence::Preferences().GetInt(PreferenceKey, 0); }

}  // namespace Tallgrass::Models
