#include "app/ui/widgets/TypingTakenBeforeActions.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>

#include "app/ui/widgets/ApplicationRule.h"
#include "app/ui/widgets/TypedFieldTaker.h"

namespace appui {

namespace {

// An item that acts when chosen: not a separator, nor a submenu.
bool actsWhenChosen(const QAction* action) {
    return action && action->isEnabled() && !action->isSeparator() && !action->menu();
}

// What a shortcut reaches acts on something, unless it only opens a menu:
// the menu bar's letters (Alt+F), a submenu's item.
bool shortcutActs(const QObject* receiver, const QShortcutEvent& shortcut) {
    if (shortcut.isAmbiguous() || qobject_cast<const QMenuBar*>(receiver)) return false;
    if (const auto* action = qobject_cast<const QAction*>(receiver)) return !action->menu();
    return true;
}

// The menu of a field's own (its copy and paste menu) edits the field.
bool isFieldsOwnMenu(const QMenu& menu) {
    for (const QWidget* w = menu.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QLineEdit*>(w)) return true;
    return false;
}

// The item a key in an open menu chooses: the one shown active for Return,
// Enter and Space, or the one whose letter it is.
const QAction* itemChosenByKey(const QMenu& menu, const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select: return menu.activeAction();
    default: break;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    for (const QAction* action : menu.actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (!letter.isEmpty() && letter[0].key() == key.key()) return action;
    }
    return nullptr;
}

// The table cell editor the focus is in, with its view; none when the focus
// is in no open cell.
std::pair<QAbstractItemView*, QWidget*> cellBeingTyped() {
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* editor = focused; editor && !editor->isWindow(); editor = editor->parentWidget()) {
        QWidget* viewport = editor->parentWidget();
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (view && viewport == view->viewport()) return {view, editor};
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
        case QEvent::MouseButtonRelease:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && !isFieldsOwnMenu(*menu)) {
                const auto* release = static_cast<QMouseEvent*>(event);
                if (release->button() == Qt::LeftButton &&
                    actsWhenChosen(menu->actionAt(release->position().toPoint())))
                    takeTypingBeforeAction();
            }
            break;
        case QEvent::KeyPress:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && !isFieldsOwnMenu(*menu))
                if (actsWhenChosen(itemChosenByKey(*menu, *static_cast<QKeyEvent*>(event)))) takeTypingBeforeAction();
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
