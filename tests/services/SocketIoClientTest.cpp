/*
 * Hands packet text straight to the Socket.IO client, so parsing and event dispatch are checked
 * without a server. ReadHandshake judges the opening reply by itself; Receive takes later
 * payloads, updates the connection state and calls the handlers added with On. The JSON array
 * encoder that event packets rely on is checked separately at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/JsonEncoder.h"
#include "services/SocketIoClient.h"
#include "support/EngineFixture.h"

namespace {

using services::SocketIoClient;

// The two times are in milliseconds and the limit in seconds: 25000 + 20000 is 45 s, and the
// expected timeout is one second more, 46. Missing or unusable times give the same 46, and huge
// ones stop at 121.
TEST(SocketIoClientTest, AHandshakeIsReadOnlyWhenItIsOneAndItsTimesAreBounded) {
    struct Case {
        std::string body;
        // Empty means the body must be refused; pollTimeout is then not looked at.
        std::optional<std::string> sid;
        float pollTimeout = 0;
    };
    const std::vector<Case> cases = {
        {R"(0{"sid":"abc","pingInterval":25000,"pingTimeout":20000})", "abc", 46.0f},
        {R"(0{"sid":"abc"})", "abc", 46.0f},
        // Unusable times fall back; huge ones are capped, so a reply cannot stall the poll for ever.
        {R"(0{"sid":"abc","pingInterval":"soon","pingTimeout":-5})", "abc", 46.0f},
        {R"(0{"sid":"abc","pingInterval":1e300,"pingTimeout":1e300})", "abc", 121.0f},
        {R"(0{"sid":5})", std::nullopt},
        {R"(0{"sid":""})", std::nullopt},
        {R"(0{"pingInterval":25000})", std::nullopt},
        {R"(0["sid"])", std::nullopt},
        {R"(0{"sid":"abc")", std::nullopt},
        {R"(4{"sid":"abc"})", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto handshake = SocketIoClient::ReadHandshake(c.body);
        // Stops on a mismatch, so below this line a handshake implies an expected sid and both can
        // be dereferenced.
        ASSERT_EQ(handshake.has_value(), c.sid.has_value()) << c.body;
        if (!handshake) continue;
        EXPECT_EQ(handshake->sid, *c.sid) << c.body;
        EXPECT_FLOAT_EQ(handshake->pollTimeout, c.pollTimeout) << c.body;
    }
}

class SocketIoPayloadTest : public testing_support::EngineTest {};

TEST_F(SocketIoPayloadTest, PacketsOfAnyShapeAreHandledWithoutThrowing) {
    SocketIoClient client;
    std::vector<nlohmann::json> heard;
    client.On("note", [&](const nlohmann::json& argument) { heard.push_back(argument); });
    std::vector<std::string> errors;
    client.On(SocketIoClient::EventType::Error, [&](const nlohmann::json& error) { errors.push_back(error); });
    // The record separator that joins packets in one payload. It is a string of its own because a
    // hex escape takes in all hex digits after it, so "\x1e42" would not mean the separator
    // followed by 42.
    const std::string sep(1, '\x1e');
    EXPECT_TRUE(client.Receive(R"(40{"sid":7})"));  // a socket id of the wrong kind is none
    EXPECT_TRUE(client.connected());
    EXPECT_EQ(client.socketId(), "");
    // One payload holds a ping, a good event, an event without a name, a broken one, a bare 4 and
    // an empty piece. A second error shows that reading goes on after the first bad packet, and
    // the result stays true because none of them ends the session.
    EXPECT_TRUE(client.Receive("2" + sep + "42[\"note\",{\"a\":1}]" + sep + "42[1]" + sep + "42{" + sep + "4" + sep));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], nlohmann::json::parse(R"({"a":1})"));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(client.Receive("6" + sep + "1"));  // the server closed the session
}

TEST_F(SocketIoPayloadTest, EveryHandlerOfAnEventHearsItInOrderUntilItIsTakenOut) {
    SocketIoClient client;
    std::vector<std::string> heard;
    const auto first = client.On("note", [&](const nlohmann::json&) { heard.emplace_back("first"); });
    client.On("note", [&](const nlohmann::json&) { heard.emplace_back("second"); });
    client.Receive(R"(42["note",1])");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // On returns a handle for that one handler, so taking it out leaves the other handler of the
    // same event in place.
    client.Off(first);
    client.Receive(R"(42["note",2])");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));

    // The client's own events have lists of their own; a connection after the first is "reconnect".
    heard.clear();
    client.On(SocketIoClient::EventType::Connect, [&](const nlohmann::json&) { heard.emplace_back("connect"); });
    client.On(SocketIoClient::EventType::Connect, [&](const nlohmann::json&) { heard.emplace_back("connect too"); });
    client.On(SocketIoClient::kReconnect, [&](const nlohmann::json&) { heard.emplace_back("reconnect"); });
    client.Receive(R"(40{"sid":"a"})");
    // The second connect packet raises only "reconnect": neither Connect handler is called again.
    client.Receive(R"(40{"sid":"b"})");
    EXPECT_EQ(heard, (std::vector<std::string>{"connect", "connect too", "reconnect"}));
}

TEST(SocketIoClientTest, TheJsonEncoderReadsOnlyArraysAndWritesThemBack) {
    EXPECT_EQ(services::JsonEncoder::Encode({"note", nlohmann::json{{"a", 1}}}), R"(["note",{"a":1}])");
    const auto decoded = services::JsonEncoder::Decode(R"(["note",{"a":1}])");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), 2u);
    // An object and a bare number are valid JSON and are still refused, just like cut-off or empty
    // text.
    for (const char* text : {R"({"a":1})", "[1,", "", "7"}) EXPECT_FALSE(services::JsonEncoder::Decode(text)) << text;
}

}  // namespace
