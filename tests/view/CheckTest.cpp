#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/assets/Content.h"
#include "engine/core/Error.h"
#include "support/engine/TestEngine.h"
#include "view/Check.h"

namespace rollcall::view {
namespace {

// What the check has against a file under Levels with this text; empty if nothing.
std::string Complaint(const std::string& text) {
    test::TestEngine world;
    RegisterGameTypes(engine::Service<engine::TypeRegistry>());
    engine::Content::Put("Levels/Draft", text);
    try {
        CheckFile("Levels/Draft");
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return {};
}

std::string LevelWith(std::string_view overrides, std::string_view rung = R"("@Rungs/2")") {
    return fmt::format(R"({{"template": "@Track/Level", "LevelMaxVehicleMode": {{"_mode": {}}}, "overrides": {{{}}}}})",
                       rung, overrides);
}

TEST(Check, NamesTheLevelAndWhatItLacks) {
    EXPECT_EQ(Complaint(LevelWith("")), "");

    const std::pair<std::string, const char*> cases[] = {
        {R"({"Level": {}})", "a finish"},
        {LevelWith(R"("Finish": {"active": false})"), "a finish"},
        {LevelWith(R"("Finish/Line": {"BoxCollider": {"_isTrigger": false}})"), "a finish"},
        {LevelWith(R"("Finish/Prepare": {"active": false})"), "a preparation trigger"},
        {LevelWith(R"("Finish/Prepare": {"BoxCollider": {"enabled": false}})"), "a preparation trigger"},
        {R"({"template": "@Track/Level"})", "a highest rung"},
        {LevelWith(R"("Items": {"name": "Things"})"), "a child named Items"},
        {LevelWith("", R"({"type": "VehicleMode", "main": {"dummy": "@Vehicles/Car"},
                           "alt1": {"dummy": "@Vehicles/Buggy"}, "alt2": {"dummy": "@Vehicles/Bus"}})"),
         "has 13 seats but"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(Complaint(text), testing::AllOf(testing::HasSubstr("Levels/Draft"), testing::HasSubstr(complaint)))
            << text;
    }
}

}  // namespace
}  // namespace rollcall::view
