#pragma once

namespace rollcall {

// Feedback that the player feels. While it is not enabled, nothing is passed on.
class IHapticService {
public:
    virtual ~IHapticService() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool playing() const = 0;

    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
    virtual void RigidImpact() = 0;
    virtual void SoftImpact() = 0;
};

}  // namespace rollcall
