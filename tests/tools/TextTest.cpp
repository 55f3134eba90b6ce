/*
 * Checks how numbers, times and names are turned into text, and what reaches the system when an
 * email is opened. The formatting tests are mostly tables of input and expected text, with the
 * cases placed around the points where a suffix, decimal or field appears. The email test instead
 * puts a script of its own in place of the system's opener and reads back the arguments it was
 * given.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/engine/TestEngine.h"
#include "tools/math/Formulas.h"
#include "tools/system/SystemUtils.h"
#include "tools/text/StringExtensions.h"
#include "tools/text/TextFormatter.h"

namespace rollcall {
namespace {

using TextFormatter::DotFormat;
using TextFormatter::ToIdleFormat;

TEST(TextFormatter, ShortFormCutsAndNeverRoundsUp) {
    // Digits past the second decimal are cut, so 999999 stays 999.99K and does not become 1M.
    // Trailing zeros vanish, and negative amounts show as 0.
    const std::pair<int, const char*> whole[] = {{-5, "0"},          {0, "0"},
                                                 {999, "999"},       {1000, "1K"},
                                                 {1500, "1.5K"},     {1130, "1.13K"},
                                                 {100000, "100K"},   {999999, "999.99K"},
                                                 {1000000, "1M"},    {12345678, "12.34M"},
                                                 {1000000000, "1G"}, {2147483647, "2.14G"}};
    for (const auto& [amount, text] : whole) EXPECT_EQ(ToIdleFormat(amount), text);

    // Amounts below 1 show as 0, and below a thousand the fraction is dropped. After T the
    // suffixes are letter pairs, one per factor of a thousand: 1e15 is Aa, 1e90 is Az, and 1e93
    // moves on to Ba.
    const std::pair<double, const char*> real[] = {{1e-6, "0"},   {1e-9, "0"},      {0.001, "0"}, {0.0005, "0"},
                                                   {0.5, "0"},    {999.5, "999"},   {2e12, "2T"}, {1e15, "1Aa"},
                                                   {3e90, "3Az"}, {1.5e93, "1.5Ba"}};
    for (const auto& [amount, text] : real) EXPECT_EQ(ToIdleFormat(amount), text);
    for (const float tiny : {1e-6f, 1e-9f, 0.001f}) EXPECT_EQ(ToIdleFormat(tiny), "0") << tiny;
    // With 2 as the last argument thousands lose their decimals. With 1, as in the culture test
    // below, they keep them.
    EXPECT_EQ(ToIdleFormat(1500, 2, 2), "1K");
    EXPECT_EQ(TextFormatter::FormatCoinsSpeed(2500), "2.5K/ SEC");
}

// Each step of the suffix table, just below and at it. The power of a thousand comes from the logarithm in the
// amount's own precision (an int goes through single precision), so an amount a hair below a step whose logarithm
// rounds up to it shows as a cut-down 0.99 of the next suffix.
TEST(TextFormatter, ShortFormAtEachStepOfTheSuffixes) {
    const std::pair<int, const char*> whole[] = {
        {999, "999"},         {1000, "1K"},           {999999, "999.99K"},
        {1000000, "1M"},      {999998000, "999.99M"},  // 999998016 as a float; its logarithm stays below 9
        {999999900, "0.99G"},                          // 999999872 as a float; its logarithm rounds to 9
        {999999999, "1G"},                             // a float of exactly 1e9
    };
    for (const auto& [amount, text] : whole) EXPECT_EQ(ToIdleFormat(amount), text) << amount;

    // The last entry is the largest float: 340.28 times 1e36, seven pairs after Aa.
    const std::pair<float, const char*> single[] = {
        {999.99f, "999"},
        {1e3f, "1K"},
        {1e12f, "1T"},
        {3.4028235e38f, "340.28Ah"},
    };
    for (const auto& [amount, text] : single) EXPECT_EQ(ToIdleFormat(amount), text) << amount;

    // The last entry is the largest double: 179.76 times 1e306. That is 97 steps after 1e15, or 3
    // * 26 + 19, which gives D and then t.
    const std::pair<double, const char*> real[] = {
        {999.999, "999"},
        {999999.999, "999.99K"},
        {999999999.0, "999.99M"},
        {1e9, "1G"},
        {999999999999.0, "999.99G"},
        {1e12, "1T"},
        {999999999999999.0, "0.99Aa"},  // the logarithm rounds to 15
        {1e15, "1Aa"},
        {1e90, "1Az"},
        {1e93, "1Ba"},
        {1e300, "1Dr"},
        {1.7976931348623157e308, "179.76Dt"},
    };
    for (const auto& [amount, text] : real) EXPECT_EQ(ToIdleFormat(amount), text) << amount;
}

TEST(TextFormatter, DecimalsFollowTheCultureAndLoseTrailingZeros) {
    struct Comma : std::numpunct<char> {
        // A starting reference count of 1 keeps the locale from deleting this facet, which lives
        // on the stack.
        Comma() : numpunct(1) {}
        char do_decimal_point() const override { return ','; }
    } comma;
    // 1.509 is cut to 1.50 and then loses its zero.
    EXPECT_EQ(ToIdleFormat(1509, 2, 1, std::locale(std::locale::classic(), &comma)), "1,5K");
    // Zeros are stripped only behind a decimal point, so 100 stays whole.
    EXPECT_EQ(DotFormat("100"), "100");
    EXPECT_EQ(DotFormat("10.500"), "10.5");
    EXPECT_EQ(DotFormat("70.001"), "70");
}

TEST(TextFormatter, TimeShowsOnlyTheFieldsItNeeds) {
    // 59.9996 rounds up and carries into the minutes instead of showing 59 or 60 seconds. Once a
    // larger field is shown the smaller ones stay, even at zero, as the hours do after 3 days.
    const std::pair<double, const char*> spans[] = {
        {5, "05"}, {59.9996, "01:00"}, {65, "01:05"}, {3725, "01:02:05"}, {3 * 86400 + 61, "03 00:01:01"}};
    for (const auto& [seconds, text] : spans) EXPECT_EQ(TextFormatter::ToHumanTimeFormat(seconds), text);
    // Here the fraction is cut: 125.9 s is 2 minutes and 5 seconds.
    EXPECT_EQ(TimeUtils::NiceTime(125.9f), "02:05");
}

TEST(TextFormatter, SpacesOutCapitals) {
    // Capitals in a row are each set apart. SplitCamelCase also trims the outer blanks.
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("ABC"), "A B C");
    EXPECT_EQ(StringExtensions::SplitCamelCase("  NewVehicle "), "New Vehicle");
    EXPECT_EQ(StringExtensions::SplitCamelCase("  "), "");
}

TEST(UrlUtils, TheSystemGetsTheAddressAsOneArgumentThatNoShellHasSeen) {
    const test::TempDir dir;
    const std::string opener = dir.path() / "xdg-open";
    const std::string told = dir.path() / "told";
    // A named pipe makes the two sides wait for each other, so the test needs no sleep even if the
    // opener runs in the background.
    ASSERT_EQ(mkfifo(told.c_str(), S_IRWXU), 0);
    // The script ends each argument with a bar, so a single bar at the end proves there was one
    // argument. The temporary stream closes the file at the end of this statement, before anything
    // can run it.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << told << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // Copied into a string, because the pointer from getenv may not survive the change of the
    // variable.
    const std::string path = std::getenv("PATH");
    // With only this directory on the path, the script is the one opener to be found. It names its
    // shell in full and uses the shell's own printf, so it needs no path itself.
    setenv("PATH", dir.path().c_str(), 1);
    UrlUtils::SendEmail("a b;$(echo c)@x", "1+1 & é", "`id`");
    setenv("PATH", path.c_str(), 1);

    std::string arguments;
    std::getline(std::ifstream(told), arguments);
    // Subject and body are percent-encoded byte by byte, é as its two UTF-8 bytes, while the
    // address arrives as written with its $(...) unexpanded.
    EXPECT_EQ(arguments, "mailto:a b;$(echo c)@x?subject=1%2B1%20%26%20%C3%A9&body=%60id%60|");
}

}  // namespace
}  // namespace rollcall
