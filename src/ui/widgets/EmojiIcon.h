#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "framework/windows/UIWindow.h"

namespace rollcall {

// A face that rocks from side to side, by `_rotateAmplitude` degrees.
class EmojiIcon : public CoreUIView {
public:
    void Describe(engine::Fields& f) override;

    engine::Sprite* sprite() const { return _image->sprite(); }
    void setSprite(engine::Sprite* sprite) { _image->setSprite(sprite); }
    void RandomSprite();

    std::vector<engine::Sprite*> sprites;
    bool playing = true;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Image* _image = nullptr;
    bool _randomSpriteAtStart = true;
    float _rotateSpeed = 3;
    float _rotateAmplitude = 15;
};

// Marks the place for an advertisement of another game.
class CrossPromoView : public CoreUIView {};

}  // namespace rollcall
