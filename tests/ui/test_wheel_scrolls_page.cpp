// The wheel over the screens of a window too small for them (a laptop's),
// and over the Edit Curves window: it scrolls the page, or does nothing, and
// changes no setting on the way, unless the user clicked the control under
// the pointer first.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "app/ui/editors/CustomCurveEditorVC.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"
#include "tests/ui/ui_test_support.h"

namespace appui {
namespace {

using uitest::notchDown;
using uitest::notchRight;
using uitest::notchUp;
using uitest::turnWheel;

int valueOf(QWidget* control) {
    if (auto* slider = qobject_cast<QSlider*>(control)) return slider->value();
    return qobject_cast<QComboBox*>(control)->currentIndex();
}

// The Edit Curves window opened from the blending screen, as its button does.
CustomCurveEditorVC* openEditCurves(MainWindow& window) {
    window.findChild<QPushButton*>(QStringLiteral("customCurveButton"))->click();
    auto* editor = window.findChild<CustomCurveEditorVC*>();
    if (!editor) return nullptr;
    // Active, with its first control focused, as a window system shows it.
    editor->activateWindow();
    return QTest::qWaitFor([editor] { return QApplication::activeWindow() == editor; }) ? editor : nullptr;
}

// What the Edit Curves window shows and hands back.
struct EditorState {
    QString gamma, boost, channel;
    bool pointEditorShown;
    CustomCurveEditorVC::Curves curves;
    bool operator==(const EditorState&) const = default;
};

EditorState stateOf(const CustomCurveEditorVC& editor) {
    return {editor.gammaLabel->text(), editor.boostLabel->text(), editor.curveNameList->currentText(),
            editor.quadEditor->isVisible(), editor.manualQuadOutput};
}

TEST(WheelScrollsPage, TheWheelOverAControlScrollsTheScreenUnlessTheControlWasClicked) {
    ApplicationShell shell;
    auto& window = shell.mainWindow();
    window.resize(1264, 620);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    // How the user then chooses the control, before a notch that must change
    // it. A row of the Edit Curves window has no scroller: the wheel over an
    // unchosen control there does nothing. Its Edit Channel pop-up has the
    // focus the window gave it as it opened, and no choice.
    // A focus Qt moves on by itself, from a control hidden under it, is no
    // choice either.
    enum class Choice { focusByMouse, knobClicked, tabbedTo, none, focusMovedByQt };
    struct Row {
        int tab;
        const char* scroller;
        const char* control;
        Choice choice;
    };
    const Row rows[] = {
        {0, "blendingScreenScroller", "cyanHighlightSlider", Choice::focusByMouse},
        {0, "blendingScreenScroller", "printerModelSelectionMenu", Choice::focusByMouse},
        {1, "linearizationScreenScroller", "movingAverageSmoothingSlider", Choice::focusByMouse},
        {1, "linearizationScreenScroller", "exportFileOptionsPopupButton", Choice::focusByMouse},
        {0, nullptr, "gammaSlider", Choice::knobClicked},
        {0, nullptr, "boostSlider", Choice::tabbedTo},
        {0, nullptr, "curveNameList", Choice::none},
        {0, nullptr, "boostSlider", Choice::focusMovedByQt},
    };
    const struct {
        int notches;
        QPoint notch;
    } turns[] = {{1, notchDown}, {20, notchDown}, {1, notchRight}, {20, notchRight}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        tabs->setCurrentIndex(row.tab);
        QScrollArea* scroller = nullptr;
        QPointer<CustomCurveEditorVC> editor;
        QWidget* control = nullptr;
        if (row.scroller) {
            scroller = window.findChild<QScrollArea*>(QString::fromLatin1(row.scroller));
            ASSERT_NE(scroller, nullptr);
            control = scroller->findChild<QWidget*>(QString::fromLatin1(row.control));
            QApplication::processEvents();
            ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0) << "the screen scrolls at this size";
            window.setFocus();
        } else {
            editor = openEditCurves(window);
            ASSERT_NE(editor, nullptr);
            ASSERT_GT(editor->curveNameList->count(), 1) << "a channel the wheel could choose";
            control = editor->findChild<QWidget*>(QString::fromLatin1(row.control));
        }
        ASSERT_NE(control, nullptr);
        const int value = valueOf(control);
        const EditorState opened = editor ? stateOf(*editor) : EditorState{};

        for (const auto& turn : turns) {
            SCOPED_TRACE(QStringLiteral("%1 notches of (%2, %3)")
                             .arg(turn.notches)
                             .arg(turn.notch.x())
                             .arg(turn.notch.y())
                             .toStdString());
            if (scroller) scroller->verticalScrollBar()->setValue(0);
            QWidget* focused = QApplication::focusWidget();
            turnWheel(control, turn.notch, turn.notches);
            EXPECT_EQ(valueOf(control), value) << "the setting stays";
            EXPECT_EQ(QApplication::focusWidget(), focused) << "the wheel gives no focus";
            if (scroller && turn.notch == notchDown) {
                EXPECT_GT(scroller->verticalScrollBar()->value(), 0) << "the page moved";
            }
            if (editor) {
                EXPECT_TRUE(stateOf(*editor) == opened) << "the window shows and hands back what it opened with";
            }
        }

        // Once clicked (or tabbed to) the control takes the wheel, and the
        // page stays.
        if (row.choice == Choice::focusByMouse) {
            const int scrolled = scroller->verticalScrollBar()->value();
            control->setFocus(Qt::MouseFocusReason);
            turnWheel(control, notchDown, 1);
            EXPECT_NE(valueOf(control), value);
            EXPECT_EQ(scroller->verticalScrollBar()->value(), scrolled);
        } else if (row.choice == Choice::focusMovedByQt) {
            QWidget* before = control->previousInFocusChain();
            while (before != control &&
                   !(before->isVisible() && before->isEnabled() && (before->focusPolicy() & Qt::TabFocus)))
                before = before->previousInFocusChain();
            ASSERT_NE(before, control);
            before->setFocus(Qt::MouseFocusReason);
            before->hide();
            ASSERT_TRUE(control->hasFocus()) << "Qt moved the focus on";
            turnWheel(control, notchUp, 1);
            EXPECT_EQ(valueOf(control), value) << "a focus Qt moved chooses nothing";
            before->show();
        } else if (row.choice != Choice::none) {
            auto* slider = qobject_cast<QSlider*>(control);
            if (row.choice == Choice::knobClicked) uitest::clickKnob(slider);
            for (int presses = 0; row.choice == Choice::tabbedTo && !slider->hasFocus() && presses < 10; ++presses)
                uitest::key(QApplication::focusWidget(), Qt::Key_Tab);
            const int chosen = slider->value();
            const EditorState before = stateOf(*editor);
            turnWheel(control, notchUp, 1);
            EXPECT_NE(slider->value(), chosen);
            EXPECT_FALSE(stateOf(*editor) == before) << "the window shows the new setting";
            // A press elsewhere in the window takes the choice back.
            QTest::mouseClick(editor->quadCurveGraph, Qt::LeftButton, Qt::NoModifier,
                              editor->quadCurveGraph->rect().center());
            const int pressedAway = slider->value();
            turnWheel(control, notchUp, 1);
            EXPECT_EQ(slider->value(), pressedAway);
        }
        if (editor) {
            editor->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(editor, nullptr) << "the window is gone";
        }
    }
    // No control of the application takes the focus from the wheel.
    for (auto* control : QApplication::allWidgets())
        if (qobject_cast<QSlider*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QAbstractSpinBox*>(control)) {
            EXPECT_NE(control->focusPolicy(), Qt::WheelFocus) << control->objectName().toStdString();
        }
}

} // namespace
} // namespace appui
