/*
 * Separates opening the privacy page from the data settings, so that a caller can depend on either
 * one alone.
 */
#pragma once

#include <functional>

namespace rollcall {

class IPrivacyPolicyCommand {
public:
    virtual ~IPrivacyPolicyCommand() = default;
    virtual void OpenPrivacy(std::function<void()> onClosed = {}) = 0;
};

class IDataSettingsCommand {
public:
    virtual ~IDataSettingsCommand() = default;
    virtual bool IsDataSettingsAvailable() const = 0;
    virtual void OpenDataSettings() = 0;
};

}  // namespace rollcall
