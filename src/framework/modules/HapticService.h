/*
 * Funnels every kind of feedback through Play, which drops it while the service is disabled and
 * otherwise hands it to the platform. The playing flag goes up there and comes down through the
 * platform's stop callback.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/inject/Context.h"
#include "framework/modules/IHapticService.h"
#include "platform/Platform.h"

namespace rollcall {

// Passes feedback on to the platform's haptics.
class HapticService : public engine::Injectable, public IHapticService {
public:
    void Construct() override {
        // The handler captures this object, so the service has to live for as long as the haptics
        // may report a stop.
        platform::Current().haptics->onStopped = [this] { _playing = false; };
    }
    bool enabled() const override { return _enabled; }
    // Affects later requests only: feedback under way goes on, and playing() stays true until the
    // platform reports the stop.
    void setEnabled(bool enabled) override { _enabled = enabled; }
    bool playing() const override { return _playing; }

    void Selection() override { Play(Type::Selection); }
    void Success() override { Play(Type::Success); }
    void Warning() override { Play(Type::Warning); }
    void Failure() override { Play(Type::Failure); }
    void LightImpact() override { Play(Type::LightImpact); }
    void MediumImpact() override { Play(Type::MediumImpact); }
    void HeavyImpact() override { Play(Type::HeavyImpact); }
    void RigidImpact() override { Play(Type::RigidImpact); }
    void SoftImpact() override { Play(Type::SoftImpact); }

private:
    using Type = platform::IHaptics::Type;

    void Play(Type type) {
        if (!_enabled) return;
        // Set before the platform call, so a stop reported during that call still clears it.
        _playing = true;
        platform::Current().haptics->Play(type);
    }

    bool _enabled = true;
    bool _playing = false;
};

class HapticServiceProjectInstaller : public engine::Installer {
    void InstallBindings() override { container().Bind<HapticService>().AtOnce(); }
};

}  // namespace rollcall
