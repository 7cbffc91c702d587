#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "foundation/config/BaseManager.h"
#include "foundation/config/IInfoData.h"

// The registry of configuration assets by type name. The game reads its configuration through the asset
// loader, so at run time only Init (which empties the registry) is reached.
class ConfigInfoManager : public BaseManager {
  public:
    ConfigInfoManager() : BaseManager(SystemType::Config) {}

    std::map<std::string, std::shared_ptr<IInfoData>> mConfigInfoDataDict;

    static ConfigInfoManager& getInstance();
    static bool Init() { return getInstance().init(); }
    static void Start() { getInstance().start(); }
    static void Close() { getInstance().close(); }
    template <class T>
    static std::shared_ptr<T> GetData() {
        return getInstance().getInfoData<T>();
    }

    bool init() override;
    void start() override;
    void close() override;

    // The registered asset of type T; none, logged, when there is none of exactly that type.
    template <class T>
    std::shared_ptr<T> getInfoData() {
        std::string name = typeid(T).name();
        auto it = mConfigInfoDataDict.find(name);
        if (it != mConfigInfoDataDict.end())
            if (auto typed = std::dynamic_pointer_cast<T>(it->second)) return typed;
        lf::Debug::LogWarning("Not Found :" + name + "Data");
        return nullptr;
    }

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        std::unique_ptr<ConfigInfoManager> mInstance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline std::unique_ptr<ConfigInfoManager>& mInstance = State().mInstance;
};
