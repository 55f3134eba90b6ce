#pragma once

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Content.h"
#include "engine/assets/TypeRegistry.h"

namespace rollcall {

// The base of every settings asset.
class SettingsSO : public engine::Asset {};

// A settings asset of which there is one, authored as Settings/ followed by the name of its class T.
template <class T>
class Settings : public SettingsSO {
public:
    // Loaded on first use and shared by all; null if there is no such file.
    static const T* def() {
        const T*& cached = engine::Service<Cache>()._cachedDefault;
        if (!cached) cached = engine::Content::Find<T>("Settings/" + engine::TypeRegistry::NameOf(typeid(T)));
        return cached;
    }

private:
    struct Cache {
        const T* _cachedDefault = nullptr;
    };
};

}  // namespace rollcall
