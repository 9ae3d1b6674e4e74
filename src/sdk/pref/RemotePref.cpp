#include "sdk/pref/RemotePref.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/QuorilConfig.h"
#include "sdk/pref/EncryptUtils.h"

namespace Quoril {
namespace {

template <class T>
struct RecordSlot {
    std::unique_ptr<T> mInstance;
};

}  // namespace

std::string RecordPassphrase() {
    const QuorilConfig* config = QuorilConfig::CONFIG();
    return config && !config->recordPassphrase.empty() ? config->recordPassphrase : "ExamplePassphrase123";
}

template <class T>
std::string BasePref<T>::prefName() {
    return EncryptUtils::Encrypt(T::Pref.Name, RecordPassphrase());
}

template <class T>
T& BasePref<T>::Instance() {
    auto& slot = engine::AppStore<RecordSlot<T>>();
    if (!slot.mInstance) {
        const std::string stored = engine::AppStore<engine::Preferences>().GetString(prefName());
        auto record = std::make_unique<T>();
        if (!stored.empty()) {
            const auto text = EncryptUtils::Decrypt(stored, RecordPassphrase());
            const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
            try {
                if (json.is_object())
                    *record = json.get<T>();
                else
                    engine::Log::Warning("{}: the stored record cannot be read; starting empty", T::Pref.Name);
            } catch (const nlohmann::json::exception& error) {
                engine::Log::Warning("{}: the stored record cannot be read ({}); starting empty", T::Pref.Name,
                                     error.what());
            }
        }
        record->Init();
        slot.mInstance = std::move(record);
    }
    return *slot.mInstance;
}

template <class T>
void BasePref<T>::Save() const {
    const nlohmann::json json = static_cast<const T&>(*this);
    auto& prefs = engine::AppStore<engine::Preferences>();
    prefs.SetString(prefName(), EncryptUtils::Encrypt(json.dump(), RecordPassphrase()));
    (void)prefs.Save();
}

void to_json(nlohmann::json& json, const RemotePref& pref) {
    json = {{"AccessToken", pref.AccessToken},
            {"LaunchCount", pref.LaunchCount},
            {"UserInfo", pref.userInfo},
            {"RemoteConfigId", pref.RemoteConfigId}};
}

void from_json(const nlohmann::json& json, RemotePref& pref) {
    pref.AccessToken = json.value("AccessToken", std::string());
    pref.LaunchCount = json.value("LaunchCount", 0);
    if (json.contains("UserInfo") && json["UserInfo"].is_object()) pref.userInfo = json["UserInfo"].get<UserInfo>();
    pref.RemoteConfigId = json.value("RemoteConfigId", 0);
}

template class BasePref<RemotePref>;

}  // namespace Quoril
