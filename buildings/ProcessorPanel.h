// The machine panel: the backpack's 25 slots on the left (above on an upright
// screen) to choose what goes in, and the machine on the right: the amount
// chooser, the input, in-process and output slots, the progress of the unit
// being made and the buttons that put in, take back, start and collect.
//
// It stands on a modal layer of its own: while it is open a dim backdrop
// covers the rest of the screen, and a tap on it closes the panel. Controls
// carry the names scripts press: "PSlot0".."PSlot24", "ProcessAmount",
// "PutIn", "TakeBack", "processBaslat", "Collect", "Repeat" and "ProcessorClose".
#pragma once

#include "engine/scene/World.h"

namespace ff {

class Processor;

// The panel's texts, in one place.
struct ProcessorTexts {
    static constexpr const char* kTitle = "Machine";
    static constexpr const char* kBackpack = "Backpack";
    static constexpr const char* kInput = "In";
    static constexpr const char* kInProcess = "Working";
    static constexpr const char* kOutput = "Out";
    static constexpr const char* kPutIn = "Put in";
    static constexpr const char* kTakeBack = "Take back";
    static constexpr const char* kStart = "Start";
    static constexpr const char* kCollect = "Collect";
    static constexpr const char* kRepeat = "Repeat";
    static constexpr const char* kNoChoice = "Choose an item";
};

// Builds the panel of `processor`, hidden, and gives the machine its controls.
engine::GameObject& BuildProcessorPanel(engine::World& world, engine::GameObject& canvas,
                                        Processor& processor);
// Shows the machine's panel with the backpack as it is now.
void OpenProcessorPanel(Processor& processor);

}  // namespace ff
