// The options menu. Until it is built, CREATE comes straight back to the main menu.
#include "options/options_menu.h"

namespace options {

void RunOptionsMenu() {}

}  // namespace options
