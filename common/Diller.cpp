// The language index, shared by every scene for the whole run.
#include "common/Diller.h"

namespace ff {

int Diller::DIL = 0;

}  // namespace ff
