// The app-services check at start-up.
#include "services/AppServicesControl.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace ff {

// Starts the dependency check and carries its status from the SDK's thread through the main-thread
// queue to OnChecked, which stores the app or logs the status.
void AppServicesControl::Start() {
    AppServicesSdk* sdk = AppServicesSdk::Installed();
    if (!sdk) {
        engine::Log::Warning("App services: no SDK in this build");
        return;
    }
    // Fetched here so that the SDK's callback need not call Engine::Get() on another thread.
    engine::MainThreadQueue* mainThread = &engine::Engine::Get().mainThread;
    engine::Ref<AppServicesControl> self = this;
    sdk->CheckAndFixDependenciesAsync([mainThread, self](int status) {
        mainThread->Post([self, status] {
            // The component may be destroyed before the answer is handled; Get() then gives null
            // and the status is dropped.
            if (AppServicesControl* control = self.Get()) control->OnChecked(status);
        });
    });
}

void AppServicesControl::OnChecked(int status) {
    if (status == AppServicesSdk::kAvailable) {
        if (AppServicesSdk* sdk = AppServicesSdk::Installed()) app = sdk->DefaultInstance();
        return;
    }
    engine::Log::Error("Could not resolve all app services dependencies: " + std::to_string(status));
}

}  // namespace ff
