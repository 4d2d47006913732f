#include "tests/ui/widget_tree.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "Charts/views/ChartViewBase.h"

namespace appui::uitest {

namespace {

void collect(QWidget* widget, std::vector<QWidget*>& into) {
    into.push_back(widget);
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow()) collect(inner, into);
}

// The class names a surface the user presses on derives from; a chart is
// told by its base class, which declares no meta-object of its own.
const char* const surfaceClasses[] = {"appui::YUpView", "appui::ColorSampleView", "appui::ColorPreviewImageView",
                                      "appui::ZWDropView"};

QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) return widget->objectName();
    const QWidget* parent = widget->parentWidget();
    int place = 0;
    if (parent)
        for (QObject* sibling : parent->children()) {
            if (sibling == widget) break;
            if (sibling->metaObject() == widget->metaObject()) ++place;
        }
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(place);
}

bool isOwnWindow(const QWidget* widget) {
    const auto kind = widget->windowType();
    return kind == Qt::Window || kind == Qt::Dialog || kind == Qt::Tool;
}

QSet<QWidget*> windowsNow() {
    const auto shown = shownWindows();
    return {shown.begin(), shown.end()};
}

// Closes the windows that were not there before, and lets closed dialogs
// that delete themselves go.
void closeNewWindows(const QSet<QWidget*>& before) {
    for (QWidget* window : shownWindows())
        if (!before.contains(window)) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QWidget* newWindow(const QSet<QWidget*>& before) {
    for (QWidget* window : shownWindows())
        if (!before.contains(window)) return window;
    return nullptr;
}

QAbstractButton* buttonOf(QWidget& window, const WindowOpener& opener) {
    auto* tabs = window.findChild<QTabWidget*>();
    if (!tabs || opener.page < 0 || opener.page >= tabs->count()) return nullptr;
    return tabs->widget(opener.page)->findChild<QAbstractButton*>(opener.trigger);
}

QAction* actionOf(QWidget& window, const QString& name) {
    for (QAction* action : window.findChildren<QAction*>(name))
        if (!action->menu()) return action;
    return nullptr;
}

} // namespace

std::vector<QWidget*> widgetsIn(QWidget* root) {
    std::vector<QWidget*> widgets;
    if (root) collect(root, widgets);
    return widgets;
}

bool isValueControl(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget)) return false;
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool isTextField(const QWidget* widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        const QWidget* parent = line->parentWidget();
        return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent) &&
               !line->isReadOnly();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return false;
}

bool isDrawnSurface(const QWidget* widget) {
    if (dynamic_cast<const charts::ChartViewBase*>(widget)) return true;
    for (const char* name : surfaceClasses)
        if (widget->inherits(name)) return true;
    return false;
}

bool isShown(const QWidget* widget) { return widget->window()->isVisible() && widget->isVisibleTo(widget->window()); }

QString pathOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) names.prepend(nameOf(w));
    return names.join(QLatin1Char('/'));
}

std::map<QString, QString> shownValues(QWidget* window, const std::function<bool(const QWidget*)>& skip) {
    std::map<QString, QString> values;
    for (QWidget* widget : widgetsIn(window)) {
        if (skip(widget)) continue;
        QString value;
        if (qobject_cast<QScrollBar*>(widget)) continue;
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            value = QString::number(slider->value());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            value = spin->text();
        else if (auto* popUp = qobject_cast<QComboBox*>(widget))
            value = QStringLiteral("%1 %2").arg(popUp->currentIndex()).arg(popUp->currentText());
        else if (auto* line = qobject_cast<QLineEdit*>(widget); line && isTextField(line))
            value = line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            value = plain->toPlainText();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* label = qobject_cast<QLabel*>(widget))
            value = label->text();
        else
            continue;
        values[pathOf(widget)] = value;
    }
    return values;
}

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && isOwnWindow(widget)) windows.push_back(widget);
    return windows;
}

std::vector<WindowOpener> findWindowOpeners(QWidget& window) {
    std::vector<WindowOpener> openers;
    const QSet<QWidget*> before = windowsNow();
    const auto note = [&](int page, const QString& trigger) {
        QApplication::processEvents();
        if (QWidget* opened = newWindow(before)) {
            QString name = opened->windowTitle();
            if (name.isEmpty()) name = opened->objectName();
            if (name.isEmpty()) name = QString::fromLatin1(opened->metaObject()->className());
            openers.push_back({page, trigger, name});
        }
        closeNewWindows(before);
    };
    if (auto* tabs = window.findChild<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            for (QWidget* widget : widgetsIn(tabs->widget(page))) {
                auto* button = qobject_cast<QPushButton*>(widget);
                if (!button || button->objectName().isEmpty() || !button->isEnabled()) continue;
                button->click();
                note(page, button->objectName());
            }
        }
        tabs->setCurrentIndex(0);
    }
    if (auto* menu = window.findChild<QMenu*>(QStringLiteral("windowMenu")))
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu() || action->objectName().isEmpty()) continue;
            action->trigger();
            note(-1, action->objectName());
        }
    return openers;
}

QWidget* openWindow(QWidget& window, const WindowOpener& opener) {
    const QSet<QWidget*> before = windowsNow();
    if (opener.page >= 0) {
        auto* tabs = window.findChild<QTabWidget*>();
        QAbstractButton* button = buttonOf(window, opener);
        if (!tabs || !button) return nullptr;
        tabs->setCurrentIndex(opener.page);
        button->click();
    } else if (QAction* action = actionOf(window, opener.trigger)) {
        action->trigger();
    }
    QApplication::processEvents();
    return newWindow(before);
}

} // namespace appui::uitest
