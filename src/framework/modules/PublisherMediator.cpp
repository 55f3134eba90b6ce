/*
 * Connects the game to the publisher's SDK in two ways. One mediator reads remote values with a
 * fallback; the other turns level signals into progress reports and opens the privacy and tracking
 * pages. Both reach the SDK through Publisher().
 */
#include "framework/modules/PublisherMediator.h"

#include "engine/core/Object.h"
#include "engine/inject/Injector.h"
#include "framework/QJSgnl.h"
#include "framework/base/Controllers.h"
#include "framework/levels/LevelManager.h"
#include "platform/Platform.h"
#include "signals/SignalHub.h"

namespace rollcall {
namespace {

platform::IPublisher& Publisher() {
    return *platform::Current().publisher;
}

}  // namespace

// The type of the default selects the overload, and with it the type that the remote value is read
// as.
bool HalcyraCorvanePreProjectMediator::GetConfigValue(const std::string& key, bool defaultValue) {
    return platform::As(Publisher().RemoteValue(key), defaultValue);
}

int HalcyraCorvanePreProjectMediator::GetConfigValue(const std::string& key, int defaultValue) {
    return platform::As(Publisher().RemoteValue(key), defaultValue);
}

float HalcyraCorvanePreProjectMediator::GetConfigValue(const std::string& key, float defaultValue) {
    return platform::As(Publisher().RemoteValue(key), defaultValue);
}

std::string HalcyraCorvanePreProjectMediator::GetConfigValue(const std::string& key, const std::string& defaultValue) {
    return platform::As(Publisher().RemoteValue(key), defaultValue);
}

void HalcyraCorvaneSceneMediator::Inject(engine::Injector& in) {
    ControllerInternal::Inject(in);
    in(levelManager);
}

void HalcyraCorvaneSceneMediator::Initialize() {
    using Signals = QJSgnl::LevelSignals;
    // The saved number counts from 0 and the reports from 1, so 4 is reported as 5. It is captured
    // once here, so a win that advances the saved number does not change what is reported.
    const int shown = levelManager->levelNumber() + 1;
    hub->Get<Signals::Play>().Once([shown] { Publisher().LevelStarted(shown); });
    hub->Get<Signals::Win>().Once([shown] { Publisher().LevelCompleted(shown); });
    // A skipped level is reported as completed, just like a won one.
    hub->Get<Signals::Skip>().Once([shown] { Publisher().LevelCompleted(shown); });
    hub->Get<Signals::Fail>().Once([shown] { Publisher().LevelFailed(shown); });
}

void HalcyraCorvaneSceneMediator::OpenPrivacy(std::function<void()> onClosed) {
    // The page belongs to the app and may outlast the scene that opened it.
    Publisher().OpenPrivacy([opener = engine::Ref(level()), onClosed = std::move(onClosed)] {
        // The Ref tests false once the level is gone, and an empty onClosed is allowed too.
        if (opener && onClosed) onClosed();
    });
}

bool HalcyraCorvaneSceneMediator::IsDataSettingsAvailable() const {
    // Data settings mean the tracking authorisation here, so they are on offer only where the SDK
    // says it is required.
    return Publisher().IsTrackingAuthorisationRequired();
}

void HalcyraCorvaneSceneMediator::OpenDataSettings() {
    Publisher().RequestTrackingAuthorisation();
}

}  // namespace rollcall
