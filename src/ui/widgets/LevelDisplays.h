#pragma once

#include <string>

#include "engine/canvas/Text.h"
#include "framework/base/CoreView.h"

namespace rollcall {

class BonusLevelsController;
class Level;
class LevelNumSaveProperty;

// Shows the level's number after `_prefix`.
class LevelDisplay : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    LevelNumSaveProperty* levelNum = nullptr;
    BonusLevelsController* bonusLevelsController = nullptr;

private:
    void OnStart() override;

    engine::Text* _txtLevel = nullptr;
    std::string _prefix;
};

// Shows the level's name.
class LevelNameDisplay : public CoreView {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    Level* level = nullptr;

private:
    void OnStart() override;

    engine::Text* _txtLevelName = nullptr;
    bool _upperCase = false;
};

// Keeps its object active only from the saved level number `_fromLevel` on.
class EnableFromLevel : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Injector& in) override;

    LevelNumSaveProperty* levelNum = nullptr;

private:
    void OnStart() override;

    int _fromLevel = 0;
};

}  // namespace rollcall
