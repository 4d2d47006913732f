/*
 * Builds the running application in order: the delegate, then the main window given that delegate,
 * then the platform services, whose open, save and alert panels belong to that window. It also
 * installs the focus, wheel and typing filters for the whole application. Destruction resets the
 * services to empty.
 */
#include "app/ui/shell/ApplicationShell.h"

#include <QCoreApplication>

#include "app/ui/shell/AppDelegate.h"
#include "app/ui/shell/BlockedWindowsTakeNoFocus.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/widgets/TypingTakenBeforeActions.h"
#include "app/ui/widgets/WheelChangesOnlyChosenControls.h"
#include "platform/qt/QtServices.h"

namespace appui {

// delegate_ is declared before window_, so it is already made when the window takes it.
ApplicationShell::ApplicationShell()
    : delegate_(std::make_shared<AppDelegate>()),
      window_(std::make_unique<MainWindow>(delegate_)) {
    auto& services = platform::services();
    services.openPanel = platform::makeQtOpenPanel(window_.get());
    services.savePanel = platform::makeQtSavePanel(window_.get());
    services.alerts = platform::makeQtAlertPresenter(window_.get());
    services.alertTiming = platform::makeQtAlertTiming();
    services.delegate = delegate_;
    blockedWindows_ = std::make_unique<BlockedWindowsTakeNoFocus>();
    QCoreApplication::instance()->installEventFilter(blockedWindows_.get());
    letWheelChangeOnlyChosenControls();
    letTypingBeTakenBeforeActions();
}

ApplicationShell::~ApplicationShell() { platform::services() = {}; }

} // namespace appui
