#pragma once
#include <memory>

#include "platform/Services.h"

class QWidget;

namespace platform {

// Open and save panels and alerts carried out with Qt dialogs, parented to
// the given window (may be null).
std::shared_ptr<OpenPanel> makeQtOpenPanel(QWidget* parent);
std::shared_ptr<SavePanel> makeQtSavePanel(QWidget* parent);
// The alert is put in front of the window in front, the panel or dialog
// open over the parent included, and holds every window until answered.
std::shared_ptr<AlertPresenter> makeQtAlertPresenter(QWidget* parent);
// Alerts after their event, one at a time, in the order asked: never inside
// another event, nor over an open menu or pop-up list, nor before a button
// shown pressed has clicked; dropped once every window has gone (the
// application quitting).
AlertTiming makeQtAlertTiming();

} // namespace platform
