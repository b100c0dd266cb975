// Statics that live for one run of the app: managers' static `instance` fields
// and the game's static lists. A run starts when an engine is made, so that is
// when they go back to their initial values; a test's engine, or a second
// engine in one process, then never sees a value left by the one before.
//
//   // Spawner.cpp
//   Spawner* Spawner::instance = nullptr;
//   std::vector<Spawner*> Spawner::all;
//   namespace {
//   const bool registered = engine::RunStatics::Add([] {
//       Spawner::instance = nullptr;
//       Spawner::all.clear();
//   });
//   }
#pragma once

namespace engine {

class RunStatics {
   public:
    using Reset = void (*)();

    // Registers a reset; returns true so a .cpp can write
    // `const bool registered = RunStatics::Add(...)` at namespace scope.
    // The same function registered twice runs once.
    static bool Add(Reset reset);
    // Puts every registered static back to its initial value, in the order
    // registered; called at the start of every run (when an Engine is created).
    static void ResetAll();
};

}  // namespace engine
