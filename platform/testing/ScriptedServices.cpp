/*
 * Panels that record every request and answer from queued answers, and a guard that swaps them
 * into the global services for its lifetime. The save panel either answers at once or keeps its
 * completion until confirm() is called.
 */
#include "platform/testing/ScriptedServices.h"

namespace platform {

std::optional<std::filesystem::path> ScriptedOpenPanel::runModal(const OpenPanelOptions& options) {
    requests.push_back(options);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedSavePanel::begin(const SavePanelOptions& options, Completion onConfirm) {
    if (whenBegun) whenBegun();
    requests.push_back(options);
    // With no queued answer, the completion waits for confirm() and replaces any completion still
    // waiting; a queued empty answer drops the completion without calling it.
    if (answers.empty()) {
        pending_ = std::move(onConfirm);
        return;
    }
    auto answer = answers.front();
    answers.pop_front();
    if (answer) onConfirm(*answer);
}

void ScriptedSavePanel::confirm(const std::filesystem::path& file) {
    auto completion = std::move(pending_);
    pending_ = nullptr;
    if (completion) completion(file);
}

ScriptedServices::ScriptedServices() : previous_(services()) {
    // Alerts keep the timing the application installed: a test of the
    // application's windows sees them when the user would.
    services() = ApplicationServices{openPanel, savePanel, alerts, delegate, previous_.alertTiming};
}

ScriptedServices::~ScriptedServices() { services() = previous_; }

} // namespace platform
