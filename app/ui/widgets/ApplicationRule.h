#pragma once
#include <functional>

class QApplication;
class QObject;

namespace appui {

// Installs, for the running application's life, the event filter `make`
// makes as a child of the application, unless a rule of the same name is
// installed already: a rule of the whole application is installed once,
// however many callers ask for it. `who` names the caller in the message
// when no QApplication runs.
void installApplicationRuleOnce(const char* name, const char* who, const std::function<QObject*(QApplication&)>& make);

} // namespace appui
