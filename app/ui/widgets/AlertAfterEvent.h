#pragma once
#include "platform/Services.h"

namespace appui {

// Shows the alert once the event being handled has finished, and once any
// modal panel that event opened has closed again. An alert runs a modal loop
// of its own: run from inside another widget's event (a field left because
// a menu opened, or because the application is quitting) it would let that
// widget's state change under it, and the event would go on to act on what
// is no longer there. Whatever made the alert has already shown the value in
// force; the alert only says why. An alert that comes once the application
// has closed its every window, quitting, lets it quit when dismissed.
void showAlertAfterThisEvent(platform::AlertContent alert);

} // namespace appui
