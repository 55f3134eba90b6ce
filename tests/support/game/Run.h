#pragma once

#include "gameplay/GCLevelFacade.h"
#include "gameplay/player/PlayerView.h"
#include "signals/SignalHub.h"
#include "support/game/Game.h"

namespace test {

// A straight level, laid out from the start on, with everything in the middle of the track.
class Track {
public:
    explicit Track(int highestRung = 7) : _highestRung(highestRung) {}

    Track& Characters(int count);
    // A template of content/Items, with more keys for its object if need be.
    Track& Item(const std::string& name, const std::string& more = "");
    Track& Wall(int cost);
    Track& Space(int length);
    // A stretch without road.
    Track& Gap(int length);
    std::string text() const;

private:
    std::string Road() const;

    int _highestRung;
    int _z = 16;
    int _roadStart = 0;
    std::string _roads, _characters, _items;
};

// A game on one track, already under way.
class Run : public Game {
public:
    explicit Run(const Track& track, Setup setup = {});

    rollcall::PlayerView& player() const { return *Get<rollcall::GCLevelFacade>().playerView(); }
    engine::Vec3 position() const { return player().transform().position(); }
    std::string vehicle() const;
    int captured() const;

    // Until the player is well past the first item of that name, or has lost everyone.
    void PlayUntilPast(std::string_view item);
    void PlayUntilFinish();
    void PlayUntilDecided();

    // How often the signal fires from now on.
    template <class Signal>
    std::shared_ptr<const int> Count() {
        auto count = std::make_shared<int>(0);
        Get<rollcall::SignalHub>().Get<Signal>().On([count] { ++*count; });
        return count;
    }

    // Everyone aboard has a seat of his own, and nobody else has one.
    void ExpectSoundSeating() const;
};

}  // namespace test
