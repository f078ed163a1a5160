// The five introduction pages shown once after the title when SPACE ended it.
#pragma once

namespace help {

// Shows the introduction on page 1, paged with PgDn and PgUp, until ESC on any page.
// Leaves page 1 selected: the caller selects page 0 before it draws the main menu.
void IntroductionPages();

}  // namespace help
