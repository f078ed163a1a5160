// The generation run. Until it is built, ENTER on the options menu does nothing.
#include "generate/generation_run.h"

namespace generate {

void RunGeneration() {}

}  // namespace generate
