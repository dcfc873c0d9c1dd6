/*
 * Checks which byte strings count as a launch id, how an accepted one is quoted in the message
 * that ends its launch, and which environment variable supplies it. The table feeds one test body
 * that asks for the verdict first and for the message only where the id is accepted. The last test
 * works on the process environment instead and needs its steps in their order.
 */
#include "shell/activation_token.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using shell::is_launch_id;
using shell::kLongestLaunchId;
using shell::startup_removal_message;

struct LaunchId {
    const char* name;
    // A std::string rather than a C string, because it keeps its length: the row with a NUL inside
    // holds 7 bytes, where a plain literal would end after 4.
    std::string bytes;
    // The message that ends its launch, or nullptr where it is no launch id.
    const char* removal;
};

// The suite has no name generator, so its tests are numbered, and this text tells which row
// failed.
void PrintTo(const LaunchId& id, std::ostream* os) {
    *os << id.name;
}

class LaunchIds : public ::testing::TestWithParam<LaunchId> {};

TEST_P(LaunchIds, TakenAsLaunchersWriteThemAndQuotedWhereWritten) {
    const auto& id = GetParam();
    const QByteArrayView bytes{id.bytes.data(), static_cast<qsizetype>(id.bytes.size())};
    if (id.removal == nullptr) {
        EXPECT_FALSE(is_launch_id(bytes));
        // A refused row has no message to compare, and the null pointer must not reach the string
        // comparison below.
        return;
    }
    EXPECT_TRUE(is_launch_id(bytes));
    EXPECT_EQ(startup_removal_message(bytes).toStdString(), id.removal);
}

const std::string kLongest(static_cast<std::size_t>(kLongestLaunchId), 'a');
// The row keeps just a pointer from c_str(), so this string needs a name and static lifetime; a
// temporary would leave the pointer dangling.
const std::string kLongestRemoval = "remove: ID=\"" + kLongest + "\"";

// In the quoted id a backslash goes before each double quote and each backslash, so the four
// characters ab\" become ab\\\" between the quotes. Other characters stay as they are, the shell's
// included. An id of exactly kLongestLaunchId bytes is accepted, and one byte more is refused.
INSTANTIATE_TEST_SUITE_P(
    AsLaunchersWriteThem, LaunchIds,
    ::testing::Values(LaunchId{"KdesStartupId", "vm;1798201421;964732;5672_TIME2263288",
                               "remove: ID=\"vm;1798201421;964732;5672_TIME2263288\""},
                      LaunchId{"GtksStartupIdOnX11", "gnome-shell-2314-debian-tovrel-0_TIME81234",
                               "remove: ID=\"gnome-shell-2314-debian-tovrel-0_TIME81234\""},
                      LaunchId{"MuttersToken", "0e3f9c2a-5d7b-4c11-9a2e-6b8f0d4c3a21",
                               "remove: ID=\"0e3f9c2a-5d7b-4c11-9a2e-6b8f0d4c3a21\""},
                      LaunchId{"SwaysToken", "5f2b8c1d9e0a4b3c7d6e5f4a3b2c1d0e",
                               "remove: ID=\"5f2b8c1d9e0a4b3c7d6e5f4a3b2c1d0e\""},
                      LaunchId{"KWinsToken", "kwin-12", "remove: ID=\"kwin-12\""},
                      LaunchId{"ADoubleQuote", "a\"b", "remove: ID=\"a\\\"b\""},
                      LaunchId{"ABackslash", "a\\b", "remove: ID=\"a\\\\b\""},
                      LaunchId{"AQuoteAtTheEnd", "ab\\\"", "remove: ID=\"ab\\\\\\\"\""},
                      LaunchId{"ShellCharacters", "$(reboot);`id`", "remove: ID=\"$(reboot);`id`\""},
                      LaunchId{"TheLongest", kLongest, kLongestRemoval.c_str()},
                      LaunchId{"TooLong", kLongest + "a", nullptr}, LaunchId{"Empty", "", nullptr},
                      // The game's channel to a running copy cannot carry a space.
                      LaunchId{"ASpace", "kwin 1", nullptr}, LaunchId{"ATab", "kwin\t1", nullptr},
                      LaunchId{"ANewline", "kwin-1\nkwin-2", nullptr},
                      LaunchId{"ANul", std::string{"kwin\0-1", 7}, nullptr},
                      LaunchId{"Delete", "kwin\x7f", nullptr},
                      LaunchId{"NotPlainAscii", "k\xc3\xa9", nullptr}));

// With both variables set, XDG_ACTIVATION_TOKEN wins; once it is unset, DESKTOP_STARTUP_ID is
// used, unless its value is no launch id. Both end up unset, so neither value set here reaches a
// later test in the same process.
TEST(LaunchersActivationToken, TheActivationTokenFirstAndNothingThatIsNoLaunchId) {
    qputenv("XDG_ACTIVATION_TOKEN", "kwin-3");
    qputenv("DESKTOP_STARTUP_ID", "vm;1;2;3_TIME4");
    EXPECT_EQ(shell::launchers_activation_token(), QByteArray{"kwin-3"});
    qunsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(shell::launchers_activation_token(), QByteArray{"vm;1;2;3_TIME4"});
    qputenv("DESKTOP_STARTUP_ID", "kwin 3");
    EXPECT_EQ(shell::launchers_activation_token(), QByteArray{});
    qunsetenv("DESKTOP_STARTUP_ID");
    EXPECT_EQ(shell::launchers_activation_token(), QByteArray{});
}

} // namespace
