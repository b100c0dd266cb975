// The app-services SDK the game ships with until a real one takes its place:
// its dependency check answers a moment later (from the main-thread queue) with
// the status the preference "AppServicesStatus" names, 0 (everything in order)
// when it is unset, and its default app is a plain named object.
#pragma once

#include "services/AppServicesSdk.h"

namespace ff {

class LocalAppServices : public AppServicesSdk {
   public:
    static constexpr double kCheckSeconds = 0.2;

    void CheckAndFixDependenciesAsync(std::function<void(int status)> done) override;
    std::shared_ptr<AppServicesApp> DefaultInstance() override;

   private:
    std::shared_ptr<AppServicesApp> app_;
};

}  // namespace ff
