/*
 * Keeps one ApplicationServices for the whole process in a function-local static, and each
 * shortcut reads the service installed at the time of the call, doing nothing when it is absent.
 * Alerts pass through the installed timing, and recent-document calls go through the delegate,
 * which is held weakly.
 */
#include "platform/Services.h"

namespace platform {

ApplicationServices& services() {
    static ApplicationServices instance;
    return instance;
}

std::optional<std::filesystem::path> runOpenPanel(const OpenPanelOptions& options) {
    if (auto panel = services().openPanel) return panel->runModal(options);
    return std::nullopt;
}

void beginSavePanel(const SavePanelOptions& options, SavePanel::Completion onConfirm) {
    if (auto panel = services().savePanel) panel->begin(options, std::move(onConfirm));
}

void showAlert(const AlertContent& alert) {
    // Captures a copy of the alert, since the timing may run it after the caller's content is
    // gone.
    const auto show = [alert] {
        // The presenter in force when the alert comes up: one removed since
        // (the application gone) shows nothing.
        if (auto alerts = services().alerts) alerts->runModal(alert);
    };
    if (const auto& timing = services().alertTiming)
        timing(show);
    else
        show();
}

void noteNewRecentDocument(const std::filesystem::path& file) {
    if (auto delegate = services().delegate.lock())
        if (auto* dc = delegate->recentDocumentsController()) dc->noteNewRecentDocument(file);
}

void forgetRecentDocument(const std::filesystem::path& file) {
    if (file.empty()) return;
    if (auto delegate = services().delegate.lock())
        if (auto* dc = delegate->recentDocumentsController()) dc->forgetRecentDocument(file);
}

} // namespace platform
