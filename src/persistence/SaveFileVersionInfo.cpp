#include "persistence/SaveFileVersionInfo.h"

#include "persistence/PreferenceStore.h"

namespace Tallgrass::Models {

void SaveFileVersionInfo::SaveVersion() {
    auto& preferences = Services::Preferences();
    preferences.SetInt(PreferenceKey, Version);
    preferences.Save();
}

std::int32_t SaveFileVersionInfo::LoadedVersion() { return Services::Preferences().GetInt(PreferenceKey, 0); }

}  // namespace Tallgrass::Models
