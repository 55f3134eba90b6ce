/*
 * Writes a level as JSON while a cursor moves along the track, then plays it and reads the outcome
 * from the scene's controllers. Each builder call places its object at the cursor and moves the
 * cursor on, so the order of calls is the order on the track. Run turns the finished text into the
 * only level of its game and taps once to get under way.
 */
#include "support/game/Run.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "gameplay/player/PlayerCaptureController.h"
#include "gameplay/vehicles/VehicleDummy.h"
#include "gameplay/vehicles/VehicleDummySpot.h"

namespace test {
namespace {

void AddTo(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ",") + item;
}

}  // namespace

Track& Track::Characters(int count) {
    if (count == 0) return *this;
    AddTo(_characters,
          fmt::format(
              R"({{"template": "@Items/Man", "position": [0, 0, {}], "repeat": {{"count": {}, "step": [0, 0, 2]}}}})",
              _z, count));
    // Five characters from z 16 stand at 16 to 24, and the cursor moves by 22 to 38, which leaves
    // 14 clear after the last one.
    return Space(2 * count + 12);
}

Track& Track::Item(const std::string& name, const std::string& more) {
    AddTo(_items, fmt::format(R"({{"template": "@Items/{}", "position": [0, 0, {}]{}{}}})", name, _z,
                              more.empty() ? "" : ",", more));
    return Space(16);
}

Track& Track::Wall(int cost) {
    return Item("Wall", fmt::format(R"("Wall": {{"_sacrificeAmount": {}}})", cost));
}

Track& Track::Space(int length) {
    _z += length;
    return *this;
}

Track& Track::Gap(int length) {
    // Closes the road at the cursor and starts the next one beyond the gap. At z 54, Gap(10) ends
    // one road at 54, begins another at 64 and leaves the cursor at 80, with 16 of road before the
    // next object.
    _roads += Road() + ",";
    _roadStart = _z + length;
    return Space(length + 16);
}

std::string Track::Road() const {
    return fmt::format(R"({{"template": "@Track/Road", "position": [0, 0, {}], "scale": [1, 1, {}]}})", _roadStart,
                       _z - _roadStart);
}

std::string Track::text() const {
    // Works on a copy, so the track can still be extended after its text was taken. The finish
    // lies 12 past the cursor, where the last road ends.
    Track whole = *this;
    whole.Space(12);
    return fmt::format(R"({{"template": "@Track/Level", "LevelMaxVehicleMode": {{"_mode": "@Rungs/{}"}}, "overrides": {{
        "Finish": {{"position": [0, 0, {}]}}, "Track": {{"children": [{}]}},
        "Characters": {{"children": [{}]}}, "Items": {{"children": [{}]}}}}}})",
                       _highestRung, whole._z, _roads + whole.Road(), _characters, _items);
}

Run::Run(const Track& track, Setup setup) : Game(setup.Levels({track.text()})) {
    Tap();
}

std::string Run::vehicle() const {
    return player().vehicleDummy()->id();
}

int Run::captured() const {
    return Get<rollcall::PlayerCaptureController>().count();
}

void Run::PlayUntilPast(std::string_view item) {
    const engine::Transform* found = level().transform().Find(fmt::format("Items/{}", item));
    ASSERT_NE(found, nullptr) << item;
    // Less than the 16 that Item leaves before the next object, so the wait ends short of that
    // one.
    const float past = found->position().z + 6;
    RunUntil([&] { return position().z > past || captured() == 0; });
}

void Run::PlayUntilFinish() {
    RunUntil([this] { return level().finished(); });
}

void Run::PlayUntilDecided() {
    RunUntil([this] { return level().completed(); });
}

void Run::ExpectSoundSeating() const {
    // Compared as a whole but in no order: a character seated twice, one without a seat and a
    // stranger in a seat each break the match.
    std::vector<rollcall::Character*> seated;
    for (const rollcall::VehicleDummySpot* spot : player().vehicleDummy()->spots()) {
        if (spot->isActive()) seated.push_back(spot->character());
    }
    EXPECT_THAT(seated, testing::UnorderedElementsAreArray(Get<rollcall::PlayerCaptureController>().characters));
}

}  // namespace test
