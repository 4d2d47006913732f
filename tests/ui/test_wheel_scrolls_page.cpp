// The wheel over the screens of a window too small for them (a laptop's):
// it scrolls the page and changes no setting on the way, unless the control
// under the pointer was clicked first.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"

namespace appui {
namespace {

// Notches of a mouse wheel turned towards the user, over the middle of the
// control.
void turnWheelDown(QWidget* control, int notches) {
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    }
}

int valueOf(QWidget* control) {
    if (auto* slider = qobject_cast<QSlider*>(control)) return slider->value();
    return qobject_cast<QComboBox*>(control)->currentIndex();
}

TEST(WheelScrollsPage, TheWheelOverAControlScrollsTheScreenUnlessTheControlHasTheFocus) {
    ApplicationShell shell;
    auto& window = shell.mainWindow();
    window.resize(1264, 620);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* tabs = window.findChild<QTabWidget*>();
    struct Row {
        int tab;
        const char* scroller;
        const char* control;
    };
    const Row rows[] = {
        {0, "blendingScreenScroller", "cyanHighlightSlider"},
        {0, "blendingScreenScroller", "printerModelSelectionMenu"},
        {1, "linearizationScreenScroller", "movingAverageSmoothingSlider"},
        {1, "linearizationScreenScroller", "exportFileOptionsPopupButton"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        tabs->setCurrentIndex(row.tab);
        auto* scroller = window.findChild<QScrollArea*>(QString::fromLatin1(row.scroller));
        ASSERT_NE(scroller, nullptr);
        auto* control = scroller->findChild<QWidget*>(QString::fromLatin1(row.control));
        ASSERT_NE(control, nullptr);
        QApplication::processEvents();
        ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0) << "the screen scrolls at this size";
        window.setFocus();
        scroller->verticalScrollBar()->setValue(0);
        const int value = valueOf(control);

        turnWheelDown(control, 3);
        EXPECT_EQ(valueOf(control), value) << "the setting stays";
        EXPECT_GT(scroller->verticalScrollBar()->value(), 0) << "the page moved";
        EXPECT_FALSE(control->hasFocus()) << "the wheel gives no focus";

        // Once clicked (or tabbed to) the control takes the wheel.
        const int scrolled = scroller->verticalScrollBar()->value();
        control->setFocus(Qt::MouseFocusReason);
        turnWheelDown(control, 1);
        EXPECT_NE(valueOf(control), value);
        EXPECT_EQ(scroller->verticalScrollBar()->value(), scrolled);
    }
    // No control of either screen takes the focus from the wheel.
    for (auto* scroller : window.findChildren<QScrollArea*>())
        for (auto* control : scroller->findChildren<QWidget*>())
            if (qobject_cast<QSlider*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QAbstractSpinBox*>(control)) {
                EXPECT_NE(control->focusPolicy(), Qt::WheelFocus) << control->objectName().toStdString();
            }
}

} // namespace
} // namespace appui
