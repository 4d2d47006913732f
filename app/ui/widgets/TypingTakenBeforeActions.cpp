#include "app/ui/widgets/TypingTakenBeforeActions.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include "app/ui/widgets/ApplicationRule.h"
#include "app/ui/widgets/TypedFieldTaker.h"

namespace appui {

namespace {

// What a shortcut reaches acts on something, unless it only opens a menu:
// the menu bar's letters (Alt+F), a submenu's item.
bool shortcutActs(const QObject* receiver, const QShortcutEvent& shortcut) {
    if (shortcut.isAmbiguous() || qobject_cast<const QMenuBar*>(receiver)) return false;
    if (const auto* action = qobject_cast<const QAction*>(receiver)) return !action->menu();
    return true;
}

// The table cell editor the focus is in, with its view; none when the focus
// is in no open cell.
std::pair<QAbstractItemView*, QWidget*> cellBeingTyped() {
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* editor = focused; editor && !editor->isWindow(); editor = editor->parentWidget()) {
        QWidget* viewport = editor->parentWidget();
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        // A cell's editor is hidden as its cell closes, before it goes.
        if (view && viewport == view->viewport() && editor->isVisible()) return {view, editor};
    }
    return {nullptr, nullptr};
}

// Commits the open cell and closes its editor, as leaving it does.
void commitCellBeingTyped(const QWidget* onlyInWindow) {
    const auto [view, editor] = cellBeingTyped();
    if (!view || (onlyInWindow && view->window() != onlyInWindow)) return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->indexAt(editor->geometry().center()));
    if (!delegate) return;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Takes the typing of every field, and commits the table cell being typed
// in.
void takeTypingBeforeAction() {
    TypedFieldTaker::takeTypingEverywhere();
    commitCellBeingTyped(nullptr);
}

class TypingRule final : public QObject {
public:
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Shortcut:
            if (shortcutActs(watched, *static_cast<QShortcutEvent*>(event))) takeTypingBeforeAction();
            break;
        case QEvent::Drop:
            // A file dropped acts as a click does; text dropped into the
            // field being typed in is more typing.
            if (watched != QApplication::focusWidget()) takeTypingBeforeAction();
            break;
        case QEvent::Close:
            if (auto* window = qobject_cast<QWidget*>(watched);
                window && window->isWindow() && !qobject_cast<QMenu*>(window)) {
                TypedFieldTaker::takeTypingIn(window);
                commitCellBeingTyped(window);
            }
            break;
        default: break;
        }
        return false;
    }
};

} // namespace

void letTypingBeTakenBeforeActions() {
    installApplicationRuleOnce("tintsmithTypingRule", "letTypingBeTakenBeforeActions",
                               [](QApplication&) { return new TypingRule; });
}

} // namespace appui
