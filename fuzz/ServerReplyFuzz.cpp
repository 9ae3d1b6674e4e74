// What servers send: the log server's session reply, the remote ads configuration, and the
// session socket's packets.
#include "FuzzSupport.h"
#include "sdk/log/QuorilLog.h"
#include "sdk/remote/RemoteConfig.h"
#include "services/SocketIoClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::App();
    const auto [choice, bytes] = fuzz::Choose(data, size, 4);
    switch (choice) {
        case 0:
            // Parse may refuse its input by throwing, which is expected here. The other cases have
            // no catch, so an exception from them ends the run.
            try {
                (void)Quoril::SessionStartResponse::Parse(bytes);
            } catch (const std::exception&) {  // refused replies are logged and treated as none
            }
            break;
        case 1: {
            Quoril::RemoteConfig config;
            config.adsConfigStr = bytes;
            config.DecodeData();
            (void)config.GetTimeBetweenShowInterstitial(std::string("EasyObby_Checkpoint"));
            (void)config.IsAdsBreakEnable(std::string("EasyObby_Checkpoint"));
            break;
        }
        case 2: {
            const auto handshake = services::SocketIoClient::ReadHandshake(bytes);
            // The range test is negated as a whole so that NaN, which fails both comparisons,
            // traps too. A pollTimeout of 122 passes and 122.5 traps.
            if (handshake && !(handshake->pollTimeout >= 1.0f && handshake->pollTimeout <= 122.0f)) __builtin_trap();
            break;
        }
        default: {
            // A client made afresh for each input carries no connection state over, so a packet
            // that fails here does not depend on earlier ones.
            services::SocketIoClient client;
            client.On("message", [](const nlohmann::json&) {});
            (void)client.Receive(bytes);
            break;
        }
    }
    return 0;
}
