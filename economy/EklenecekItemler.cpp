// Granting the listed items.
#include "economy/EklenecekItemler.h"

#include "economy/Envanter.h"

namespace ff {

void EklenecekItemler::itemEkle() {
    Envanter* backpack = Envanter::Instance;
    if (!backpack) return;
    for (const Item* item : items)
        if (item) backpack->AddItem(*item, 1);
}

}  // namespace ff
