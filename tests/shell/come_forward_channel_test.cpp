/*
 * Checks the request that asks a running copy to come forward: fixed words, then optionally one
 * space and a token, then a newline. The tests cover three functions that must agree on this form:
 * request() writes it, activation_token_of() reads a complete message, and may_become_request()
 * judges the bytes received so far. One table of messages serves both reading tests, and the last
 * test feeds what is written back to the reader.
 */
#include "shell/come_forward_channel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using shell::come_forward::activation_token_of;
using shell::come_forward::kLongestToken;
using shell::come_forward::may_become_request;
using shell::come_forward::request;

// Spelled out here rather than taken from the header, so that a change of the words in the code
// under test makes these tests fail.
const std::string kWords = "tovrel: come forward";

struct Sent {
    const char* name;
    std::string bytes;
    // The token the running copy comes forward with, or nullptr where it must not come forward.
    const char* token;
};

void PrintTo(const Sent& s, std::ostream* os) {
    *os << s.name;
}

class WhatTheChannelTakes : public ::testing::TestWithParam<Sent> {};

TEST_P(WhatTheChannelTakes, OnlyTheRequestWithAPlainTokenOrNone) {
    const auto& s = GetParam();
    // The result has three cases: no value for a message that is no request, an empty token for
    // the bare request, and otherwise the token itself.
    const auto token =
        activation_token_of(QByteArrayView{s.bytes.data(), static_cast<qsizetype>(s.bytes.size())});
    if (s.token == nullptr) {
        // The streamed text is evaluated only when the check fails, which is when there is a token
        // to dereference.
        EXPECT_FALSE(token.has_value()) << token->toStdString();
        return;
    }
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // without a value.
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(token->toStdString(), s.token);
}

TEST_P(WhatTheChannelTakes, ReadsOnWhileWhatCameSoFarCanStillBeTheRequest) {
    // Every beginning of a request is worth reading on; of anything else, the
    // channel stops reading at the first byte that cannot belong to one.
    const auto& s = GetParam();
    // Holds the answer for the previous, shorter beginning, so a no followed by a yes fails. It
    // starts as true because nothing has been ruled out before the first byte.
    bool could_be = true;
    for (std::size_t size = 1; size <= s.bytes.size(); ++size) {
        const bool may = may_become_request(QByteArrayView{s.bytes.data(), static_cast<qsizetype>(size)});
        // Only accepted rows need a yes at every length. A refused row may also get one
        // throughout: the bytes of NoNewline are the start of a valid request.
        if (s.token != nullptr) {
            EXPECT_TRUE(may) << "after " << size << " bytes";
        }
        EXPECT_FALSE(may && !could_be) << "after " << size << " bytes";
        could_be = may;
    }
}

const std::string kLongest(static_cast<std::size_t>(kLongestToken), 'a');

// The explicit counts, 9 and 10, carry the bytes after a NUL into the string; without its count,
// Garbage would be empty. A token of kLongestToken bytes passes and one more byte is refused.
INSTANTIATE_TEST_SUITE_P(
    Requests, WhatTheChannelTakes,
    ::testing::Values(
        Sent{"WithoutAToken", kWords + "\n", ""}, Sent{"KWinsToken", kWords + " kwin-12\n", "kwin-12"},
        Sent{"MuttersToken", kWords + " 0e3f9c2a-5d7b-4c11-9a2e-6b8f0d4c3a21\n",
             "0e3f9c2a-5d7b-4c11-9a2e-6b8f0d4c3a21"},
        Sent{"AnX11StartupId", kWords + " gnome-shell-1234-host-tovrel-1_TIME5678\n",
             "gnome-shell-1234-host-tovrel-1_TIME5678"},
        Sent{"TheLongestToken", kWords + " " + kLongest + "\n", kLongest.c_str()},
        Sent{"ATokenTooLong", kWords + " " + kLongest + "a\n", nullptr},
        Sent{"AnEmptyToken", kWords + " \n", nullptr}, Sent{"TwoSpaces", kWords + "  kwin-1\n", nullptr},
        Sent{"ASpaceInTheToken", kWords + " kwin 1\n", nullptr},
        Sent{"AControlCharacter", kWords + " kwin\t1\n", nullptr},
        Sent{"ANulInTheToken", kWords + std::string{" kwin\0-1\n", 9}, nullptr},
        Sent{"NotPlainAscii", kWords + " k\xc3\xa9\n", nullptr},
        Sent{"KDEsStartupId", kWords + " vm;1798201421;964732;5672_TIME2263288\n",
             "vm;1798201421;964732;5672_TIME2263288"},
        // Carried as it is: nothing that reads a token interprets it.
        Sent{"ShellCharacters", kWords + " $(reboot)\n", "$(reboot)"},
        Sent{"TwoLines", kWords + " kwin-1\nkwin-2\n", nullptr},
        Sent{"NoNewline", kWords + " kwin-1", nullptr}, Sent{"HalfTheWords", "tovrel: come", nullptr},
        Sent{"InCapitals", "TOVREL: COME FORWARD\n", nullptr},
        Sent{"Garbage", std::string{"\0\xffgarbage\n", 10}, nullptr}));

// A token that cannot be carried, such as one with a space or one byte too long, does not stop the
// request: it goes out as the bare words and newline, which the reader takes as a request with an
// empty token.
TEST(Request, CarriesAPlainTokenAndLeavesAnyOtherOut) {
    EXPECT_EQ(request("kwin-3").toStdString(), kWords + " kwin-3\n");
    EXPECT_EQ(request("").toStdString(), kWords + "\n");
    EXPECT_EQ(request("two words").toStdString(), kWords + "\n");
    EXPECT_EQ(request(QByteArray{kLongest.c_str()} + "a").toStdString(), kWords + "\n");
    // What is sent is what the channel takes.
    EXPECT_EQ(activation_token_of(request("kwin-3")), QByteArray{"kwin-3"});
}

} // namespace
