// Asks the app-services SDK, before the first frame of its object, to check its
// dependencies, and keeps the SDK's default app once they are in order. The
// answer may come on any thread; it is handled on the main thread.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/AppServicesSdk.h"

namespace ff {

class AppServicesControl : public engine::Component {
   public:
    std::shared_ptr<AppServicesApp> app;  // set once the check says everything is available

    void Start() override;

    // The check's answer, on the main thread.
    void OnChecked(int status);
};

}  // namespace ff
