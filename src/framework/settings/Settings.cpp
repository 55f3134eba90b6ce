#include "framework/settings/Settings.h"

#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"

namespace rollcall {

namespace {

// What each settings class found, for as long as the engine runs.
struct FoundSettings {
    std::unordered_map<std::type_index, const engine::Object*> byType;
};

}  // namespace

const engine::Object* SettingsSO::FindDefault(engine::ObjectKind kind) {
    const engine::Object*& found = engine::Service<FoundSettings>().byType[*kind.type];
    if (!found) found = engine::Content::Find("Settings/" + engine::TypeRegistry::NameOf(*kind.type), kind);
    return found;
}

}  // namespace rollcall
