#pragma once

#include <memory>
#include <string>

#include "sdk/messages/Messages.h"

namespace Quoril {

/// The passphrase of the stored records: the configured one, else the shipped default.
[[nodiscard]] std::string RecordPassphrase();

/// A typed preference record kept as one enciphered JSON entry under its enciphered name. A
/// record that cannot be deciphered or read starts empty. One loaded record per launch.
template <class T>
class BasePref {
public:
    [[nodiscard]] static std::string prefName();
    [[nodiscard]] static T& Instance();
    void Save() const;
    virtual void Init() {}
    virtual ~BasePref() = default;
};

/// The session client's identity.
class RemotePref final : public BasePref<RemotePref> {
public:
    static constexpr Quoril::Pref Pref{"remote_pref"};
    std::string AccessToken;
    int LaunchCount = 0;
    UserInfo userInfo;
    int RemoteConfigId = 0;
};

void to_json(nlohmann::json& json, const RemotePref& pref);
void from_json(const nlohmann::json& json, RemotePref& pref);

}  // namespace Quoril
