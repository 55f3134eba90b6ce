/*
 * Keeps a non-owning pointer to the live bridge in an engine service; Wake overwrites it and
 * instance() reads it.
 */
#include "framework/modules/IHostBridge.h"

#include "engine/Engine.h"

namespace rollcall {
namespace {

struct LiveBridge {
    IHostBridge* bridge = nullptr;
};

}  // namespace

IHostBridge* IHostBridge::instance() {
    return engine::Service<LiveBridge>().bridge;
}

void IHostBridge::Wake(IHostBridge* bridge) {
    engine::Service<LiveBridge>().bridge = bridge;
}

}  // namespace rollcall
