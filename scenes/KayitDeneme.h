// KayitDeneme: a small diagnostic of the data blocks' family (OyuncuDatalari).
// Before its first frame it keeps its own object in `Bu`, writes the object's
// name to the diagnostic log, then its position as JSON text of a vector,
// {"x":1.0,"y":0.0,"z":-2.5}. It reads nothing back.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace ff {

class KayitDeneme : public engine::Component {
   public:
    engine::ObjectHandle Bu;  // its own scene object, once it has started

    void Start() override;

    void Kaydet();  // logs the object's position
    void Yukle();   // does nothing: there is nothing to read back
};

}  // namespace ff
