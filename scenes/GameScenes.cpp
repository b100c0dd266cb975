// Scene wiring of the five scenes.
#include "scenes/GameScenes.h"
