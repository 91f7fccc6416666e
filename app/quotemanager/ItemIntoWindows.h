#pragma once

namespace vexa {
class Item;
}

namespace vexa::app {

class frmMain;
class frmCosting;

// Loads a stored item back into the main, costing and additional-information
// windows as a user would set them: every option is chosen so that its handler
// runs, even when it was chosen already.
void loadItemIntoWindows(const Item& item, frmMain& main, frmCosting& costing);

} // namespace vexa::app
