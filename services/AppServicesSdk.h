// The app-services SDK as the game sees it: at start-up it checks (and where
// it can, fixes) what it needs on the device, and then hands out its default
// app object. The check answers later, on any thread the SDK likes; the game
// moves the answer onto its main thread itself (AppServicesControl).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ff {

// The SDK's app object: what its other services hang from.
class AppServicesApp {
   public:
    virtual ~AppServicesApp() = default;
    virtual std::string Name() const = 0;
};

class AppServicesSdk {
   public:
    static constexpr int kAvailable = 0;  // a dependency status: everything is in order

    virtual ~AppServicesSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(int status)> done) = 0;
    virtual std::shared_ptr<AppServicesApp> DefaultInstance() = 0;

    // As for the ads SDK: installed by the app after it makes its engine, none in a run that got none.
    static AppServicesSdk* Installed();
    static void Install(std::unique_ptr<AppServicesSdk> sdk);
};

}  // namespace ff
