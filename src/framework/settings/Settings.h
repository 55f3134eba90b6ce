#pragma once

#include "engine/assets/Asset.h"

namespace rollcall {

// The base of every settings asset.
class SettingsSO : public engine::Asset {
protected:
    // The one asset Settings/ followed by the class's name, of that kind, loaded on first use and then kept for the
    // engine's life; null if there is no such file.
    static const engine::Object* FindDefault(engine::ObjectKind kind);
};

// A settings asset of which there is one, authored as Settings/ followed by the name of its class T.
template <class T>
class Settings : public SettingsSO {
public:
    // Loaded on first use and shared by all; null if there is no such file.
    static const T* def() { return dynamic_cast<const T*>(FindDefault(engine::KindOf<T>())); }
};

}  // namespace rollcall
