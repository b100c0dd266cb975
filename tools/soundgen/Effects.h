// Recipes of the game's sound effects, one function per clip. List members
// (the sword hits, the axe chops and so on) take their index, which varies
// pitch and seed so that repeated hits do not sound like one sample.
#pragma once

#include "Synth.h"

namespace soundgen {

// Menus, rewards and the shops (UiSounds.cpp).
Buffer Ac();
Buffer Kapa();
Buffer Button2();
Buffer Button3();
Buffer Pick();
Buffer Gold();
Buffer Xp();
Buffer OnLevelUp();
Buffer Collect();
Buffer Sell();
Buffer Deny();
Buffer Rotate();
Buffer Move();
Buffer Konusma();

// Work on the farm (WorkSounds.cpp).
Buffer Harvest();
Buffer GrassBreak();
Buffer BinaBuilded();
Buffer BinaLevelUp();
Buffer BinaStored();
Buffer Door();
Buffer Gate();  // an animal pen's gate swinging open
Buffer Chop(int index);
Buffer Build(int index);
Buffer Walking();  // a seamless loop of running footsteps

// Fighting (CombatSounds.cpp).
Buffer Wind();
Buffer RotateWind();
Buffer Slash1();
Buffer Swing();
Buffer Death();
Buffer Sword(int index);
Buffer ZombieHit(int index);
Buffer ZombieToBuilding(int index);
Buffer ZombieDeath();

}  // namespace soundgen
