/*
 * Reads and writes single entries of the save file for SaveProperty, and turns a content error
 * while parsing into a result. Nothing makes the property take its default, while Unreadable makes
 * it keep the value it had.
 */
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
        // The callback owns copies of all it logs, so it needs neither `error` nor `key` once this
        // handler has ended.
        file.KeepAside(
            [name = file.file().string(), key, why = std::string(error.what())](const std::filesystem::path& aside) {
                engine::Log::Error("{}: the entry \"{}\" cannot be read ({}); the file is kept as it was in {}.", name,
                                   key, why, aside.filename().string());
            });
        return Found::Unreadable;
    }
}

void SaveEntry::Write(const std::string& key, engine::Json value) {
    engine::Service<engine::Storage>().save.Set(key, std::move(value));
}

}  // namespace rollcall
