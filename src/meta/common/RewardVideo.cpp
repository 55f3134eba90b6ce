/*
 * Wraps a rewarded video so that its reward is reported and run only while the component that
 * asked for it still exists.
 */
#include "meta/common/RewardVideo.h"

#include "hostsdk/QKVQManager.h"

namespace rollcall {

void WatchVideo(const engine::Component& owner, const std::string& position, std::function<void()> reward) {
    // The video may end long after this call returns, so the owner is held by a reference that can
    // be tested then.
    const engine::Ref<const engine::Component> waiting(&owner);
    QKVQManager::instance()->OnShowAd(position, [waiting, position, reward = std::move(reward)] {
        if (!waiting) return;
        QKVQManager::instance()->OnTjCustom("ad_video_ready", "ad_pos", position);
        reward();
    });
}

}  // namespace rollcall
