#include "framework/save/SaveProperty.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonStore.h"
#include "engine/storage/Storage.h"

namespace rollcall {

SaveEntry::Found SaveEntry::Read(const std::string& key, const std::function<void(const engine::Json&)>& parse) {
    engine::JsonStore& file = engine::Service<engine::Storage>().save;
    const engine::Json* entry = file.Find(key);
    if (!entry) return Found::Nothing;
    try {
        parse(*entry);
        return Found::Value;
    } catch (const engine::ContentError& error) {
        engine::Log::Error("The save file's entry cannot be read and is kept aside. {}", error.what());
        file.KeepAside();
        return Found::Unreadable;
    }
}

void SaveEntry::Write(const std::string& key, engine::Json value) {
    engine::Service<engine::Storage>().save.Set(key, std::move(value));
}

}  // namespace rollcall
