#pragma once

#include "engine/scene/SceneObject.h"
#include "view/ContactSheet.h"
#include "view/Options.h"

namespace rollcall::view {

// Takes the pictures that the options ask for, in the running engine.
class Studio {
public:
    explicit Studio(const Options& options) : _options(options) {}

    // A subject as the command line gives it. Throws a ContentError if it is missing or broken.
    void Add(const std::string& subject);
    const std::vector<Cell>& cells() const { return _cells; }

private:
    // False for an asset that has no picture.
    bool AddFile(const std::string& path);
    void AddText(const std::string& name, const std::string& json);
    void AddTemplate(const std::string& name, const engine::SceneObject& original);
    void Shoot(const engine::SceneObject& subject, const std::string& label);
    void ShootScreen(const std::string& label);
    // A vehicle as the game's chase camera frames it on the screen, at the distance the game uses for it.
    engine::Bitmap ShootChase(const engine::SceneObject& subject) const;
    engine::SceneObject& Stage(const engine::SceneObject& original, engine::Transform& stage) const;

    const Options& _options;
    std::vector<Cell> _cells;
    int _texts = 0;
};

}  // namespace rollcall::view
