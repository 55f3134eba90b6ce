/*
 * Holds optional facts about a level as separate components, so that a level carries only those it
 * needs. Most are plain data behind a getter; the sky alone acts, when it starts.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace rollcall {

// Small facts that a level's root may carry.

class LevelBossInfo : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    bool hasBoss() const { return _hasBoss; }

private:
    // A level may carry this component and still have no boss.
    bool _hasBoss = false;
};

class LevelId : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    const std::string& guid() const { return _guid; }

private:
    std::string _guid;
};

class LevelSeasonInfo : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    const std::string& season() const { return _season; }

private:
    std::string _season;
};

class LevelVisualBounds : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    engine::Vec3 size() const { return _size; }

private:
    engine::Vec3 _size;
};

// Puts up a sky of its own when it starts.
class LevelSkybox : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    // Replaces the sky in the current render settings and does not put the former one back.
    void OnStart() override { engine::RenderSettings::Current().skybox = _skybox; }

    // Required in Describe, as OnStart assigns it unchecked.
    engine::Sky* _skybox = nullptr;
};

}  // namespace rollcall
