#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace rollcall {

// Small facts that a level's root may carry.

class LevelBossInfo : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_hasBoss", _hasBoss); }
    bool hasBoss() const { return _hasBoss; }

private:
    bool _hasBoss = false;
};

class LevelId : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_guid", _guid); }
    const std::string& guid() const { return _guid; }

private:
    std::string _guid;
};

class LevelSeasonInfo : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_season", _season); }
    const std::string& season() const { return _season; }

private:
    std::string _season;
};

class LevelVisualBounds : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f("_size", _size); }
    engine::Vec3 size() const { return _size; }

private:
    engine::Vec3 _size;
};

// Puts up a sky of its own when it starts.
class LevelSkybox : public engine::Component {
public:
    void Describe(engine::Fields& f) override { f.required("_skybox", _skybox); }

private:
    void OnStart() override { engine::RenderSettings::Current().skybox = _skybox; }

    engine::Sky* _skybox = nullptr;
};

}  // namespace rollcall
