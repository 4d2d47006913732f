// Gestures a sloppy user makes without meaning to change anything, over
// every window of the application: the wheel over a control not chosen, a
// click whose hand moved a few pixels, the focus passing through a field, a
// table cell or field typed again as it shows, a pop-up's item chosen again,
// a window opened and left, resized and walked with Tab, a menu opened by
// its letter, a text refused or given up with Escape. Each row holds what is
// in force before and after the gesture and expects them equal; rows that
// must change something show that the table can fail, and a value typed and
// then acted on by any of the window's ways must give what Return gives.
// The windows and their controls are found by walking the widget tree, so a
// control added later gets its rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Charts/views/ChartViewBase.h"
#include "app/ui/blending/v2InkModelBlendingViewController.h"
#include "app/ui/editors/CustomCurveEditorVC.h"
#include "app/ui/editors/PointEditorView.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/linearization/ImagePreviewPanelController.h"
#include "app/ui/linearization/qcv2LinearizationViewController.h"
#include "app/ui/shell/AppDelegate.h"
#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/widgets/SegmentedControl.h"
#include "app/ui/widgets/ZWDropView.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/support/scratch_files.h"
#include "tests/ui/linearization_screen_support.h"
#include "tests/ui/ui_test_support.h"
#include "tests/ui/widget_tree.h"

namespace appui {
namespace {

using namespace uitest;

// What is in force, by name: every setting of both screens, the manual
// target, the correction, the files each screen's save writes, and what the
// open windows' controls show. Numbers are kept as their bytes, so that
// equal means equal bit for bit.
using InForce = std::map<std::string, std::string>;

template <class T>
std::string bytesOf(const std::vector<T>& values) {
    std::string bytes(values.size() * sizeof(T), '\0');
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::string bytesOf(double value) { return bytesOf(std::vector<double>{value}); }

// The names of what differs.
std::string differences(const InForce& before, const InForce& after) {
    std::ostringstream names;
    for (const auto& [name, value] : before) {
        const auto found = after.find(name);
        if (found == after.end())
            names << "\n  " << name << " (gone)";
        else if (found->second != value)
            names << "\n  " << name;
    }
    for (const auto& [name, value] : after)
        if (!before.count(name)) names << "\n  " << name << " (new)";
    return names.str();
}

// The gestures, counted by kind for each window.
enum class Kind {
    wheel,
    press,
    pressMoved,
    wheelAfterHiding,
    focus,
    cell,
    retyped,
    chosenAgain,
    escape,
    refused,
    menu,
    typedThenActed,
    altLabel,
    leave,
    resize,
    tabWalk,
    dragAndBack,
    escapedDrag,
    pastTheEnd,
    mustChange
};
const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::wheel: return "wheel";
    case Kind::press: return "press";
    case Kind::pressMoved: return "press with a diagonal motion";
    case Kind::wheelAfterHiding: return "wheel after a button hid itself";
    case Kind::focus: return "focus";
    case Kind::cell: return "cell retyped";
    case Kind::retyped: return "field retyped";
    case Kind::chosenAgain: return "pop-up item chosen again";
    case Kind::escape: return "typed, then Escape";
    case Kind::refused: return "refused text, window left";
    case Kind::menu: return "menu by its letter";
    case Kind::typedThenActed: return "typed, then acted on";
    case Kind::altLabel: return "Alt label";
    case Kind::leave: return "leave";
    case Kind::resize: return "resize";
    case Kind::tabWalk: return "Tab walk";
    case Kind::dragAndBack: return "dragged away and back";
    case Kind::escapedDrag: return "a drag called off by Escape";
    case Kind::pastTheEnd: return "a slider pushed past its end";
    case Kind::mustChange: return "must change";
    }
    return "";
}

// A press near the top-left corner, where a rising curve's box and a chart
// have nothing, moved `pixels` to the right a pixel at a time, released.
void pressAndRelease(QWidget* surface, int pixels) {
    const QPoint at(6, 6);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at);
    for (int moved = 1; moved <= pixels; ++moved) QTest::mouseMove(surface, at + QPoint(moved, 0));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at + QPoint(pixels, 0));
}

// A press at a place, moved a pixel at a time along a diagonal, released.
void pressMovedAlong(QWidget* surface, QPoint at, QPoint step, int pixels) {
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at);
    for (int moved = 1; moved <= pixels; ++moved) QTest::mouseMove(surface, at + step * moved);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at + step * pixels);
}

void tab(bool backwards = false) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) focused = QApplication::activeWindow();
    if (backwards)
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focused, Qt::Key_Tab);
}

// Where keys typed now go.
QWidget* keyboardTarget(QWidget* fallback) {
    if (QWidget* popUp = QApplication::activePopupWidget()) return popUp;
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return fallback;
}

int keyOf(QChar letter) {
    if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z')) return Qt::Key_A + (letter.unicode() - 'a');
    if (letter >= QLatin1Char('0') && letter <= QLatin1Char('9')) return Qt::Key_0 + (letter.unicode() - '0');
    return Qt::Key_unknown;
}

// The buttons by which a window is left with what it shows taken: OK, and
// the Edit Curves window's Accept (a channel) and Finish Editing.
bool confirms(const QPushButton* button) {
    static const QStringList titles{QStringLiteral("OK"), QStringLiteral("Accept"), QStringLiteral("Finish Editing")};
    return isShown(button) && button->isEnabled() && titles.contains(button->text());
}

QPushButton* confirmButtonOf(QWidget* window) {
    for (QWidget* widget : widgetsIn(window))
        if (auto* button = qobject_cast<QPushButton*>(widget); button && confirms(button)) return button;
    return nullptr;
}

// A widget Qt makes as part of another control (a pop-up's, a tab bar's, a
// table's, a spin field's or a scroll bar's own buttons).
bool partOfQtControl(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QScrollBar*>(w) || qobject_cast<const QMenuBar*>(w))
            return true;
    return false;
}

// A click where a button takes it: a check box on its box, a push button in
// its middle.
void clickButton(QWidget* button) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          QPoint(std::min(8, button->width() / 2), button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// The shown point editor of the manual target (the one whose chosen point
// the window's fields show).
v2CurveEditorView* pointFieldsEditor(QWidget* window) {
    for (QWidget* widget : widgetsIn(window))
        if (auto* editor = qobject_cast<v2CurveEditorView*>(widget); editor && isShown(editor)) return editor;
    return nullptr;
}

// Where the third point of a shown point editor is drawn, in the editor.
std::optional<QPoint> thirdPointOf(QWidget* widget) {
    if (auto* manual = qobject_cast<v2CurveEditorView*>(widget); manual && manual->inputCurveValues.size() > 2)
        return fromYUp(manual, manual->toView(manual->inputCurveValues[2])).toPoint();
    if (auto* quad = qobject_cast<QuadCurveEditorView*>(widget); quad && quad->inputCurveValues.size() > 2)
        return fromYUp(quad, quad->toView(quad->inputCurveValues[2])).toPoint();
    return std::nullopt;
}

// Where a press lands on something drawn: a point editor's third point, a
// chart's data point nearest its middle, else the middle.
QPoint onAPoint(QWidget* surface) {
    if (const auto point = thirdPointOf(surface)) return *point;
    const QPoint middle = surface->rect().center();
    if (auto* chart = dynamic_cast<charts::ChartViewBase*>(surface))
        if (const auto highlight = chart->getHighlightByTouchPoint({double(middle.x()), double(middle.y())});
            highlight && std::isfinite(highlight->xPx()) && std::isfinite(highlight->yPx()))
            return QPointF(highlight->xPx(), highlight->yPx()).toPoint();
    return middle;
}

// A field of a window the user types a number into: a text field, or a cell
// of a table (the middle row's, in its first editable column).
struct Field {
    Target target;
    std::optional<std::pair<int, int>> cell; // row, column
    QString name() const {
        if (!cell) return target.path;
        return target.path + QStringLiteral(" cell (%1, %2)").arg(cell->first).arg(cell->second);
    }
};

// A number near the one shown, within every field's range: three less above
// 50, three more below; as many decimals as the field shows.
QString valueNear(const QString& shown) {
    bool ok = false;
    double value = shown.trimmed().toDouble(&ok);
    if (!ok) value = 50;
    const double near = value < 50 ? value + 3 : value - 3;
    return shown.contains(QLatin1Char('.')) ? QString::number(near, 'f', 2) : QString::number(qRound(near));
}

// Text a number field refuses.
const QString refusedText = QStringLiteral("12abc");

// One way the user acts after typing into a field: a key, a click on a
// button, a mnemonic, a shortcut, a menu's item, the window's close button.
struct Way {
    enum Kind { key, click, mnemonic, shortcut, menuItem, closeButton, drop } kind = key;
    QString name;
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    QString path;          // a button's
    QKeySequence sequence; // a shortcut's
    QString itemText;      // a menu item's, a dropped file's
};

// One window of the table: the main window, or a window one of its
// buttons or menu items opens (possibly from inside another window),
// possibly with a channel chosen; with what the walk found a press reaches
// in it and which of its buttons hide themselves.
struct TableWindow {
    QString name;
    std::optional<WindowOpener> opener;
    bool channelChosen = false;
    std::vector<Target> surfaces;
    std::vector<Target> hidingButtons;
};

// A button whose label Alt held over it changes, and its two labels.
struct AltLabelButton {
    Target target;
    QString label;
    QString altLabel;
};

class GestureTable : public ::testing::Test {
protected:
    void SetUp() override {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        activate(&window());
        load(window());
        ASSERT_TRUE(linearization().model.correctionCurve->correctionCurveArray.has_value());
        ASSERT_TRUE(linearization().model.quadData && linearization().model.quadData->outputQuadCurveArray);
        // A manual target of the user's and a channel switched off, so that
        // a gesture that put either back would show.
        auto* dialog = linearization().performSegue(QStringLiteral("ShowManualCurve"));
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton"))->click();
        dialog->close();
        linearization().findChild<QPushButton*>(QStringLiteral("showCCurve"))->click();
        ASSERT_FALSE(linearization().channelShown[1]);
        // Quit is the platform's standard Quit, Ctrl+Q on the desktops the
        // application runs on; the offscreen platform keys it to nothing, so
        // it is given the desktops' key here, as their key scheme gives it.
        for (QAction* menu : window().menuBar()->actions())
            for (QAction* item : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
                if (item->text().remove(QLatin1Char('&')) == QStringLiteral("Quit") && item->shortcut().isEmpty())
                    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        flush();
        ASSERT_TRUE(services.alerts->shown.empty());
    }

    void TearDown() override {
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        std::cout << "rows of this test: " << rowsRun_ << " in " << seconds << " s\n";
    }

    // A wedge and a .quad loaded through the linearization screen's buttons.
    void load(MainWindow& main) {
        auto* screen = main.linearizationScreen();
        services.openPanel->answers.push_back(labListFile(dir, "wedge.txt", darkMidtones()));
        screen->findChild<QPushButton*>(QStringLiteral("loadMeasurmentData"))->click();
        services.openPanel->answers.push_back(quadFile(dir, "ramp.quad", eightInks));
        screen->findChild<QPushButton*>(QStringLiteral("loadQuadFilePressed"))->click();
        services.openPanel->answers.clear();
    }

    MainWindow& window() const { return shell.mainWindow(); }
    qcv2LinearizationViewController& linearization() const { return *window().linearizationScreen(); }
    v2InkModelBlendingViewController& blending() const { return *window().blendingScreen(); }
    QTabWidget& pages() const { return *window().findChild<QTabWidget*>(); }

    static void flush() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // The events a gesture started run out: a button clicked by its
    // mnemonic shows itself pressed a moment, then clicks.
    static void settle() {
        const auto noButtonDown = [] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isDown()) return false;
            return true;
        };
        if (!noButtonDown()) {
            EXPECT_TRUE(QTest::qWaitFor(noButtonDown, 10000)) << "a button stays pressed";
        }
        flush();
    }

    // The window active as the window system sees it, and, but under a
    // dialog that holds it, as the application does (a pop-up's list closed
    // can leave that behind).
    static void activate(QWidget* shown) {
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown)) << shown->metaObject()->className();
        if (!QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }));
        }
    }

    std::size_t alerts() const { return services.alerts->shown.size(); }

    // The bytes a save writes through the save panel, answered with a file
    // of its own; the file is removed again.
    std::string saved(const std::string& extension, const std::function<void()>& save) {
        const auto file = dir.file("saved-" + std::to_string(++saves_) + extension);
        services.savePanel->answers.assign({file});
        save();
        services.savePanel->answers.clear();
        if (!std::filesystem::exists(file)) return "(nothing written)";
        std::string bytes = test_support::readBytes(file);
        std::filesystem::remove(file);
        return bytes;
    }

    std::string linearizationExport(curves::ExportType kind, const std::string& extension) {
        auto& screen = linearization();
        const auto kept = screen.exportFormat;
        screen.exportFormat = kind;
        auto* save = screen.findChild<QPushButton*>(QStringLiteral("saveButtonPressed"));
        std::string bytes = saved(extension, [save] { save->click(); });
        screen.exportFormat = kept;
        return bytes;
    }

    // What is in force now. The .acv is left out: its points are placed by a
    // slow search, a pure function of the correction curve, which every row
    // compares bit for bit; the .acv itself is written at the start and the
    // end of each window's rows (runWindow).
    InForce inForce() {
        flush();
        InForce now;
        const auto& model = linearization().model;
        now["linearization: moving average window"] = std::to_string(model.avgWindowSize);
        now["linearization: spline smoothing"] = bytesOf(model.splinePercent);
        now["linearization: export kind"] = std::to_string(static_cast<int>(linearization().exportFormat));
        std::string switches;
        for (bool on : linearization().channelShown) switches += on ? '1' : '0';
        now["linearization: channel switches"] = switches;
        now["linearization: manual target"] = bytesOf(model.manualCurve);
        std::vector<double> rows;
        for (const auto& lab : model.rawMeasurements) rows.insert(rows.end(), {lab.L, lab.a, lab.b});
        now["linearization: measurement rows"] = bytesOf(rows);
        std::string measured;
        for (bool m : model.rawMeasurementsMeasured) measured += m ? '1' : '0';
        now["linearization: rows measured"] = measured;
        const auto& correction = model.correctionCurve->correctionCurveArray;
        now["linearization: correction curve"] = correction ? bytesOf(*correction) : "none";
        now["linearization: .quad saved"] = linearizationExport(curves::ExportType::quad, ".quad");
        now["linearization: .cube saved"] = linearizationExport(curves::ExportType::lut, ".cube");

        auto& blend = blending();
        now["blending: printer model"] = std::to_string(blend.printerModelSelection);
        now["blending: ink set"] =
            std::to_string(static_cast<int>(blend.inkset())) + " " + std::to_string(static_cast<int>(blend.inksetType));
        now["blending: media"] = blend.selectedMediaTitle().value_or("none");
        now["blending: toner"] = std::to_string(static_cast<int>(blend.toner()));
        now["blending: fractions"] = bytesOf(
            std::vector<double>{blend.cHP, blend.cMP, blend.cSP, blend.mHP, blend.mMP, blend.mSP, blend.yHP, blend.yMP,
                                blend.ySP, blend.c0HP, blend.c0MP, blend.c0SP, blend.c1HP, blend.c1MP, blend.c1SP});
        std::vector<double> blended;
        for (const auto& channel : blend.KCMYtoningBlend->blendedCurve)
            blended.insert(blended.end(), channel.begin(), channel.end());
        now["blending: blended curves"] = bytesOf(blended);
        auto* saveBlend = blend.findChild<QPushButton*>(QStringLiteral("saveQuadButton"));
        now["blending: .quad saved"] = saved(".quad", [saveBlend] { saveBlend->click(); });

        const auto* preview = window().imagePreviewPanel();
        now["preview: ramp"] = std::to_string(preview->colorPreviewSelectionContro->selectedSegment());
        now["preview: simulate Dmax"] = preview->simulateDmax ? "on" : "off";
        now["alerts shown"] = std::to_string(services.alerts->shown.size());

        // What the windows still open show. A press on a sample strip shows
        // a read-out there while the button is held; it is no setting.
        const auto readOut = [](const QWidget* widget) {
            for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
                if (isDrawnSurface(w)) return true;
            return false;
        };
        for (QWidget* shown : shownWindows())
            for (const auto& [path, value] : shownValues(shown, readOut))
                now["shown: " + std::string(shown->metaObject()->className()) + "/" + path.toStdString()] =
                    value.toStdString();
        return now;
    }

    // The main window shown again after a Quit or its close button, and
    // answering: a click on the other page's tab shows that page.
    void expectAnswering() {
        if (!window().isVisible()) {
            window().show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        }
        activate(&window());
        auto* bar = pages().tabBar();
        const int shown = pages().currentIndex();
        const int other = shown == 0 ? 1 : 0;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(other).center());
        EXPECT_EQ(pages().currentIndex(), other) << "the main window does not answer a click";
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(shown).center());
        flush();
    }

    static std::vector<QPointer<QWidget>> windowsShown() {
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* widget : shownWindows()) shown.emplace_back(widget);
        return shown;
    }

    static void closeAsItsCloseButtonDoes(QPointer<QWidget> shown) {
        if (shown) closeByItsCloseButton(shown);
        if (shown && shown->isVisible()) shown->close();
        flush();
    }

    // Opens the table's window as the user does and makes it the active
    // one; the main window with the page shown and the focus on no control.
    QWidget* open(const TableWindow& table, int page = -1) {
        if (!window().isVisible()) {
            window().show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        }
        if (!table.opener) {
            if (page >= 0) pages().setCurrentIndex(page);
            activate(&window());
            window().setFocus(Qt::OtherFocusReason);
            return &window();
        }
        activate(&window());
        QWidget* opened = openWindow(window(), *table.opener);
        if (!opened) {
            ADD_FAILURE() << "nothing opened by " << table.opener->trigger.toStdString();
            return nullptr;
        }
        activate(opened);
        if (table.channelChosen && !chooseChannel(opened)) ADD_FAILURE() << "no pop-up shows the point editor";
        return opened;
    }

    enum class Leave { confirm, closeButton, escape, none };

    // Leaves the window: by its confirming buttons (Accept, then Finish
    // Editing) or OK, by its close button, or by Escape. A tool window
    // without OK, or that Escape leaves open, is closed as its close button
    // closes it.
    void leave(QWidget* opened, Leave how) {
        if (opened == &window() || how == Leave::none) return;
        QPointer<QWidget> still(opened);
        if (how == Leave::confirm)
            for (int presses = 0; still && still->isVisible() && presses < 3; ++presses) {
                QPushButton* ok = confirmButtonOf(still);
                if (!ok) break;
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        if (how == Leave::escape && still) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == still ? focused : still.data(), Qt::Key_Escape);
            flush();
            // Escape with nothing typed closes a dialog as its close button does.
            if (still && qobject_cast<QDialog*>(still.data())) {
                EXPECT_FALSE(still && still->isVisible()) << "Escape left the dialog open";
            }
        }
        if (still && still->isVisible()) closeByItsCloseButton(still);
        if (still && still->isVisible()) still->close();
        flush();
    }

    // Opens the window, makes the gesture, and leaves the window (by OK, so
    // that any change would be handed on, unless told otherwise). Windows
    // the gesture opened are closed by their close buttons, once what they
    // show is noted; a save the gesture starts is answered with a file of
    // its own, noted too. Answers what is in force then, with those notes.
    InForce perform(const TableWindow& table, int page, const std::function<void(QWidget*)>& act, Leave how,
                    bool noteInForce = true) {
        QSet<QWidget*> beforeOpen;
        for (QWidget* shown : shownWindows()) beforeOpen.insert(shown);
        QWidget* opened = open(table, page);
        if (!opened) return {};
        QSet<QWidget*> shownBefore;
        for (QWidget* shown : shownWindows()) shownBefore.insert(shown);
        QPointer<QWidget> guard(opened);
        const auto written = dir.file("written-by-the-gesture.quad");
        services.savePanel->answers.assign({written});
        act(opened);
        settle();
        services.savePanel->answers.clear();
        InForce notes;
        for (const QPointer<QWidget>& shown : windowsShown()) {
            if (!shown || shownBefore.contains(shown) || shown == &window()) continue;
            const std::string name = "opened by the gesture: " + std::string(shown->metaObject()->className());
            for (const auto& [path, value] : shownValues(shown, [](const QWidget*) { return false; }))
                notes[name + "/" + path.toStdString()] = value.toStdString();
            if (auto* editor = qobject_cast<CustomCurveEditorVC*>(shown.data())) {
                std::vector<double> curves;
                for (const auto& channel : editor->manualQuadInput)
                    curves.insert(curves.end(), channel.begin(), channel.end());
                notes[name + " curves"] = bytesOf(curves);
            }
            closeAsItsCloseButtonDoes(shown);
        }
        if (guard) leave(guard, how);
        // The windows opened on the way to this one close with it.
        for (const QPointer<QWidget>& shown : windowsShown())
            if (shown && !beforeOpen.contains(shown) && shown != &window()) closeAsItsCloseButtonDoes(shown);
        flush();
        if (!window().isVisible()) expectAnswering();
        if (std::filesystem::exists(written)) {
            notes["written by the gesture"] = test_support::readBytes(written);
            std::filesystem::remove(written);
        }
        if (!noteInForce) return notes;
        InForce now = inForce();
        now.insert(notes.begin(), notes.end());
        return now;
    }

    // Each row: the gesture made as `perform` makes it, and what is in
    // force compared with what was before: equal, or (a row that must
    // change something) not. `alertsExpected` alerts may come with it.
    void row(const TableWindow& table, Kind kind, const QString& control, const QString& gesture, int page,
             const std::function<void(QWidget*)>& act, Leave how = Leave::confirm, std::size_t alertsExpected = 0) {
        SCOPED_TRACE(rowName(table, control, gesture));
        count(table, kind);
        InForce after = perform(table, page, act, how);
        if (after.empty()) return;
        InForce expected = before_;
        expected["alerts shown"] = std::to_string(std::stoul(before_["alerts shown"]) + alertsExpected);
        const std::string changed = differences(expected, after);
        if (kind == Kind::mustChange) {
            EXPECT_FALSE(differences(before_, after).empty()) << "the gesture changed nothing";
            acvInForce_.reset();
        } else {
            EXPECT_TRUE(changed.empty()) << "changed:" << changed;
        }
        before_ = std::move(after);
        // What a gesture opened or wrote is its own, no start for the next.
        std::erase_if(before_, [](const auto& entry) {
            return entry.first.ends_with(" by the gesture") || entry.first.starts_with("opened by the gesture");
        });
    }

    static std::string rowName(const TableWindow& table, const QString& control, const QString& gesture) {
        // The control named without the containers Qt makes itself.
        QStringList names = control.split(QLatin1Char('/'));
        names.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("qt_")); });
        return (table.name + QStringLiteral(" | ") + names.join(QLatin1Char('/')) + QStringLiteral(" | ") + gesture)
            .toStdString();
    }

    void count(const TableWindow& table, Kind kind) {
        ++counts_[table.name][kind];
        ++rowsRun_;
    }

    // What is in force taken as the start of the rows that follow, after
    // steps that are no rows (a value typed back).
    void startFromHere() {
        before_ = inForce();
        acvInForce_.reset();
    }

    // The controls of each kind the window shows, by path, in tree order.
    struct Found {
        std::vector<Target> valueControls, textFields, tables;
        std::vector<Field> numberFields;
        std::vector<AltLabelButton> altLabels;
        std::vector<int> pagesShown;
    };
    Found walk(const TableWindow& table) {
        Found found;
        const auto note = [&](QWidget* root, QWidget* shown, int page) {
            for (QWidget* widget : widgetsIn(root)) {
                if (!isShown(widget) || !widget->isEnabled()) continue;
                const Target target{pathOf(widget), page};
                if (isValueControl(widget)) {
                    found.valueControls.push_back(target);
                    // A control that took the focus from the wheel would be
                    // chosen by a wheel turned to scroll past it.
                    EXPECT_NE(widget->focusPolicy(), Qt::WheelFocus)
                        << target.path.toStdString() << " takes the focus from the wheel";
                }
                if (isTextField(widget)) found.textFields.push_back(target);
                if (isTextField(widget) && qobject_cast<QLineEdit*>(widget)) found.numberFields.push_back({target, {}});
                if (auto* view = qobject_cast<QTableView*>(widget)) {
                    found.tables.push_back(target);
                    auto* model = view->model();
                    for (int column = 0; column < model->columnCount(); ++column) {
                        const QModelIndex cell = model->index(model->rowCount() / 2, column);
                        if (model->rowCount() > 0 && (model->flags(cell) & Qt::ItemIsEditable)) {
                            found.numberFields.push_back({target, std::pair{cell.row(), cell.column()}});
                            break;
                        }
                    }
                }
                if (auto* button = qobject_cast<QPushButton*>(widget))
                    if (const auto alt = altLabelOf(shown, button))
                        found.altLabels.push_back({target, button->text(), *alt});
            }
        };
        if (!table.opener) {
            for (int page = 0; page < pages().count(); ++page) {
                pages().setCurrentIndex(page);
                note(pages().widget(page), &window(), page);
                found.pagesShown.push_back(page);
            }
            return found;
        }
        QWidget* opened = open(table);
        if (!opened) return found;
        note(opened, opened, -1);
        found.pagesShown.push_back(-1);
        leave(opened, Leave::closeButton);
        return found;
    }

    // The label the button shows while Alt is held with the pointer over it,
    // when that is another.
    static std::optional<QString> altLabelOf(QWidget* shown, QPushButton* button) {
        const QString label = button->text();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(button, &enter);
        QTest::keyPress(keyboardTarget(shown), Qt::Key_Alt, Qt::AltModifier);
        const QString altLabel = button->text();
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(button, &left);
        QTest::keyRelease(keyboardTarget(shown), Qt::Key_Alt);
        flush();
        if (altLabel == label) return std::nullopt;
        return altLabel;
    }

    static QWidget* at(QWidget* opened, const Target& target) {
        QWidget* widget = widgetAt(opened, target.path);
        EXPECT_NE(widget, nullptr) << target.path.toStdString();
        return widget;
    }

    // The wheel over the control as the window system delivers it.
    static void wheelOver(QWidget* control, QPoint notch, int notches) {
        EXPECT_TRUE(turnWheelFromWindowSystem(control, notch, notches))
            << "the wheel cannot reach " << pathOf(control).toStdString();
    }

    void runWindow(const TableWindow& table) {
        const Found found = walk(table);
        // The rows that must change something come first: the window's
        // other rows then hold what they left in force.
        mustChange(table);
        // One window's rows end where the next one's start: the .acv written
        // at the end of one is the next one's start, unless a row that must
        // change something came between.
        if (!acvInForce_) acvInForce_ = linearizationExport(curves::ExportType::acv, ".acv");
        const std::string acvAtStart = *acvInForce_;

        const struct {
            const char* name;
            QPoint notch;
            int notches;
        } turns[] = {{"one notch up", notchUp, 1},
                     {"twenty quick notches down", notchDown, 20},
                     {"one notch right", notchRight, 1},
                     {"twenty quick notches left", notchLeft, 20}};
        // Each row opens the window afresh (the main window with the focus
        // taken back by code), so no control has been clicked or tabbed into.
        for (const auto& control : found.valueControls)
            for (const auto& turn : turns)
                row(table, Kind::wheel, control.path, QString::fromLatin1(turn.name), control.page,
                    [&](QWidget* opened) {
                        if (QWidget* widget = at(opened, control)) wheelOver(widget, turn.notch, turn.notches);
                    });

        for (const auto& surface : table.surfaces)
            for (int pixels = 0; pixels <= 4; ++pixels)
                row(table, Kind::press, surface.path,
                    QStringLiteral("press and release, %1 pixels of motion").arg(pixels), surface.page,
                    [&](QWidget* opened) {
                        if (QWidget* widget = at(opened, surface)) pressAndRelease(widget, pixels);
                    });

        for (const auto& field : found.textFields) {
            row(table, Kind::focus, field.path, QStringLiteral("clicked into, left by Tab"), field.page,
                [&](QWidget* opened) {
                    QWidget* widget = at(opened, field);
                    if (!widget) return;
                    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
                    EXPECT_TRUE(widget->hasFocus());
                    tab();
                    EXPECT_FALSE(widget->hasFocus());
                });
            row(table, Kind::focus, field.path, QStringLiteral("reached by Tab, left by Shift+Tab"), field.page,
                [&](QWidget* opened) {
                    QWidget* widget = at(opened, field);
                    if (!widget) return;
                    widget->setFocus(Qt::TabFocusReason);
                    tab(true);
                    EXPECT_FALSE(widget->hasFocus());
                });
        }

        for (const auto& view : found.tables) retypeCells(table, view);

        if (table.opener)
            for (const auto& [how, by] :
                 {std::pair{Leave::confirm, "OK"}, std::pair{Leave::closeButton, "its close button"},
                  std::pair{Leave::escape, "Escape"}})
                row(
                    table, Kind::leave, QString(), QStringLiteral("opened and left by %1").arg(QLatin1String(by)), -1,
                    [](QWidget*) {}, how);

        row(table, Kind::resize, QString(), QStringLiteral("resized to twice its size and back"), -1,
            [](QWidget* opened) {
                const QSize size = opened->size();
                opened->resize(size * 2);
                QApplication::processEvents();
                opened->resize(size);
                QApplication::processEvents();
            });

        for (int page : found.pagesShown)
            row(table, Kind::tabWalk, QString(), QStringLiteral("Tab walked once around"), page,
                [](QWidget* opened) { walkAround(opened); });

        acvInForce_ = linearizationExport(curves::ExportType::acv, ".acv");
        EXPECT_TRUE(*acvInForce_ == acvAtStart) << "the .acv changed over the window's rows";
    }

    // Tab pressed until the focus, having left the widget the walk first
    // reached, is back on it, or the window's every widget has had its turn
    // four times over (a point editor walks its points first, then lets Tab
    // move on). A walk that came round has passed every field and value
    // control shown.
    static void walkAround(QWidget* opened) {
        const int most = 4 * static_cast<int>(widgetsIn(opened).size());
        tab();
        QWidget* first = QApplication::focusWidget();
        // Nothing in the window takes the focus by Tab (a panel of samples).
        if (!first || first->window() != opened) return;
        QSet<QWidget*> passed{first};
        bool cameRound = false;
        for (int presses = 0; presses < most && !cameRound; ++presses) {
            tab();
            QWidget* now = QApplication::focusWidget();
            // A window with one stop comes round at once, unless the stop
            // is a point editor walking its points.
            cameRound = now == first && (passed.size() > 1 || !qobject_cast<PointEditorView*>(now));
            passed.insert(now);
        }
        if (!cameRound) {
            QWidget* held = QApplication::focusWidget();
            ADD_FAILURE() << "Tab never came round; it stays on " << (held ? pathOf(held).toStdString() : "nothing");
            return;
        }
        for (QWidget* widget : widgetsIn(opened)) {
            const bool reachable = (isTextField(widget) || isValueControl(widget)) && isShown(widget) &&
                                   widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
            if (reachable) {
                EXPECT_TRUE(passed.contains(widget)) << "Tab never reached " << pathOf(widget).toStdString();
            }
        }
    }

    // A cell of the first, a middle and the last row of each editable
    // column, opened by a double click and typed again as its editor shows
    // it, then Return.
    void retypeCells(const TableWindow& table, const Target& target) {
        QWidget* opened = open(table, target.page);
        auto* view = qobject_cast<QTableView*>(widgetAt(opened, target.path));
        ASSERT_NE(view, nullptr);
        auto* model = view->model();
        std::vector<QModelIndex> cells;
        const int rows = model->rowCount();
        for (int column = 0; column < model->columnCount(); ++column)
            for (int r : {0, rows / 2, rows - 1})
                if (rows > 0 && (model->flags(model->index(r, column)) & Qt::ItemIsEditable))
                    cells.push_back(model->index(r, column));
        leave(opened, Leave::closeButton);
        for (const QModelIndex& cell : cells)
            row(table, Kind::cell, target.path,
                QStringLiteral("cell (%1, %2) typed again as shown").arg(cell.row()).arg(cell.column()), target.page,
                [&](QWidget* shown) {
                    auto* tableView = qobject_cast<QTableView*>(widgetAt(shown, target.path));
                    tableView->scrollTo(cell);
                    const QPoint at = tableView->visualRect(cell).center();
                    QTest::mouseClick(tableView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    QTest::mouseDClick(tableView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    ASSERT_NE(editor, nullptr) << "the cell's editor is open";
                    const QString shownText = editor->text();
                    editor->selectAll();
                    QTest::keyClicks(editor, shownText);
                    QTest::keyClick(editor, Qt::Key_Return);
                });
    }

    // Rows that must change something, so that the table can fail: a
    // clicked slider and the wheel, a number typed into a smoothing field
    // and then Tab, and a drag that starts on a point of an editor and goes
    // past the drag distance.
    void mustChange(const TableWindow& table) {
        if (!table.opener) {
            row(table, Kind::mustChange, QStringLiteral("cyanHighlightSlider"),
                QStringLiteral("knob clicked, then one notch up"), 0, [](QWidget* opened) {
                    auto* slider = opened->findChild<QSlider*>(QStringLiteral("cyanHighlightSlider"));
                    clickKnob(slider);
                    wheelOver(slider, notchUp, 1);
                });
            row(table, Kind::mustChange, QStringLiteral("movingAverageSmoothingWindowSizeLabel"),
                QStringLiteral("a number typed, then Tab"), 1, [](QWidget* opened) {
                    auto* field =
                        opened->findChild<QLineEdit*>(QStringLiteral("movingAverageSmoothingWindowSizeLabel"));
                    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(4, field->height() / 2));
                    const QString typed =
                        field->text() == QStringLiteral("20") ? QStringLiteral("21") : QStringLiteral("20");
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(field, typed);
                    tab();
                });
            return;
        }
        if (!hasPointEditor(table)) return;
        row(table, Kind::mustChange, QStringLiteral("point editor"),
            QStringLiteral("a drag from the third point, 30 pixels up"), -1,
            [](QWidget* shown) { dragThirdPointUp(shown); });
    }

    bool hasPointEditor(const TableWindow& table) {
        QWidget* opened = open(table);
        if (!opened) return false;
        bool found = false;
        for (QWidget* widget : widgetsIn(opened))
            if (qobject_cast<PointEditorView*>(widget) && isShown(widget)) found = true;
        leave(opened, Leave::closeButton);
        return found;
    }

    // The drag of the shown point editor's third point, 30 pixels up; with
    // `release` false the button stays down. Answers the editor and where
    // the drag began.
    static std::pair<PointEditorView*, QPoint> dragThirdPointUp(QWidget* shown, bool release = true) {
        PointEditorView* editor = nullptr;
        for (QWidget* widget : widgetsIn(shown))
            if (auto* found = qobject_cast<PointEditorView*>(widget); found && isShown(found)) editor = found;
        const auto from = editor ? thirdPointOf(editor) : std::nullopt;
        if (!from) {
            ADD_FAILURE() << "no point editor with a third point shown";
            return {nullptr, {}};
        }
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, *from);
        for (int up = 2; up <= 30; up += 2) QTest::mouseMove(editor, *from - QPoint(0, up));
        if (release) QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, *from - QPoint(0, 30));
        return {editor, *from};
    }

    // --- typing into a field ------------------------------------------------

    // Starts typing into the field, as the user does: where the window's
    // fields show a chosen point, the third point is clicked first; a text
    // field is clicked into and its text selected (Ctrl+A), a cell opened
    // by a double click. Answers the editor the keys go to.
    static QLineEdit* startTyping(QWidget* opened, const Field& field) {
        QWidget* widget = at(opened, field.target);
        if (!widget) return nullptr;
        if (field.cell) {
            auto* view = qobject_cast<QTableView*>(widget);
            const QModelIndex cell = view->model()->index(field.cell->first, field.cell->second);
            view->scrollTo(cell);
            const QPoint point = view->visualRect(cell).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_NE(editor, nullptr) << "the cell's editor is open";
            if (editor) QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            return editor;
        }
        if (v2CurveEditorView* editor = pointFieldsEditor(opened))
            if (const auto point = thirdPointOf(editor))
                QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, *point);
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (!line) return nullptr;
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(4, line->height() / 2));
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        return line;
    }

    // The menus of the main window's menu bar: their letters and titles.
    std::vector<std::pair<QChar, QString>> menuLetters() const {
        std::vector<std::pair<QChar, QString>> menus;
        for (QAction* action : window().menuBar()->actions())
            if (const auto letter = mnemonicOf(action->text()); letter && action->menu())
                menus.emplace_back(*letter, action->menu()->title().remove(QLatin1Char('&')));
        return menus;
    }

    // Closes the menus open (and the menu bar's keyboard mode): answers
    // whether one was open.
    static bool closeMenus() {
        bool closed = false;
        for (int presses = 0; presses < 4 && QApplication::activePopupWidget(); ++presses) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            closed = true;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
            QTest::keyClick(bar, Qt::Key_Escape);
            closed = true;
        }
        flush();
        return closed;
    }

    // A menu opened by its letter and an item of it chosen by the arrows
    // and Return.
    static void chooseMenuItem(QWidget* to, const Way& way) {
        QTest::keyClick(to, Qt::Key(way.qtKey), Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "Alt with its letter opened no menu for " << way.name.toStdString();
            return;
        }
        const auto onItem = [&] { return menu->activeAction() && menu->activeAction()->text() == way.itemText; };
        for (qsizetype presses = 0; presses <= menu->actions().size() && !onItem(); ++presses)
            QTest::keyClick(menu, Qt::Key_Down);
        if (!onItem()) {
            ADD_FAILURE() << "the arrows never reach " << way.itemText.toStdString();
            closeMenus();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // The ways of acting the window offers after a field is typed into,
    // found by walking it: Tab and Shift+Tab, a click on each button, each
    // mnemonic, each shortcut, each item of its menus, its close button.
    std::vector<Way> waysOf(const TableWindow& table, const Field& field) {
        std::vector<Way> ways{{Way::key, QStringLiteral("Tab"), Qt::Key_Tab, Qt::NoModifier, {}, {}, {}},
                              {Way::key, QStringLiteral("Shift+Tab"), Qt::Key_Backtab, Qt::ShiftModifier, {}, {}, {}}};
        QWidget* opened = open(table, field.target.page);
        if (!opened) return ways;
        QWidget* root = table.opener ? opened : pages().currentWidget();
        QWidget* typedInto = widgetAt(opened, field.target.path);
        QSet<QChar> letters;
        const auto addMnemonic = [&](const QString& text, const QString& what) {
            const auto letter = mnemonicOf(text);
            if (!letter || letters.contains(*letter)) return;
            letters.insert(*letter);
            ways.push_back({Way::mnemonic,
                            QStringLiteral("Alt+%1 (%2)").arg(letter->toUpper(), what),
                            keyOf(*letter),
                            Qt::AltModifier,
                            {},
                            {},
                            {}});
        };
        for (QWidget* widget : widgetsIn(root)) {
            if (!isShown(widget) || !widget->isEnabled() || partOfQtControl(widget)) continue;
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                ways.push_back(
                    {Way::click, QStringLiteral("a click on ") + pathOf(button), 0, {}, pathOf(button), {}, {}});
                addMnemonic(button->text(), button->text());
            } else if (auto* label = qobject_cast<QLabel*>(widget);
                       label && label->buddy() && label->buddy() != typedInto && isShown(label->buddy())) {
                addMnemonic(label->text(), label->text());
            } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
                addMnemonic(box->title(), box->title());
            }
        }
        if (auto* main = qobject_cast<QMainWindow*>(opened))
            for (QAction* top : main->menuBar()->actions()) {
                const auto letter = mnemonicOf(top->text());
                if (!letter || !top->menu()) continue;
                addMnemonic(top->text(), QStringLiteral("the menu opened, then Escape and Tab"));
                for (QAction* item : top->menu()->actions())
                    if (item->isEnabled() && item->isVisible() && !item->isSeparator() && !item->menu())
                        ways.push_back(
                            {Way::menuItem,
                             QStringLiteral("%1 > %2 chosen").arg(top->text().remove(QLatin1Char('&')), item->text()),
                             keyOf(*letter),
                             Qt::AltModifier,
                             {},
                             {},
                             item->text()});
            }
        QSet<QString> sequences;
        QList<QAction*> actions = opened->actions();
        actions += opened->findChildren<QAction*>();
        for (QAction* action : actions) {
            const QKeySequence sequence = action->shortcut();
            if (!action->isEnabled() || sequence.isEmpty() || sequences.contains(sequence.toString())) continue;
            sequences.insert(sequence.toString());
            ways.push_back({Way::shortcut,
                            QStringLiteral("%1 (%2)").arg(sequence.toString(), action->text()),
                            0,
                            {},
                            {},
                            sequence,
                            {}});
        }
        ways.push_back({Way::closeButton, QStringLiteral("its window closed by its close button"), 0, {}, {}, {}, {}});
        for (QWidget* widget : widgetsIn(root))
            if (qobject_cast<ZWDropView*>(widget) && isShown(widget))
                for (const char* file : {"wedge.txt", "ramp.quad"}) // the .quad keeps the rows a cell edits
                    ways.push_back({Way::drop, QString(file) + " dropped", 0, {}, pathOf(widget), {}, file});
        leave(opened, Leave::closeButton);
        return ways;
    }

    void actBy(QWidget* opened, const Way& way) const {
        QWidget* to = keyboardTarget(opened);
        switch (way.kind) {
        case Way::key: QTest::keyClick(to, Qt::Key(way.qtKey), way.modifiers); break;
        case Way::click:
            if (QWidget* button = widgetAt(opened, way.path))
                clickButton(button);
            else
                ADD_FAILURE() << "no button " << way.path.toStdString();
            break;
        case Way::mnemonic:
            QTest::keyClick(to, Qt::Key(way.qtKey), Qt::AltModifier);
            settle();
            // A menu opened by its letter and closed again has not left the
            // field: Tab does.
            if (closeMenus()) tab();
            break;
        case Way::shortcut: QTest::keySequence(to, way.sequence); break;
        case Way::menuItem: chooseMenuItem(to, way); break;
        case Way::closeButton: closeByItsCloseButton(opened); break;
        case Way::drop: dropFile(widgetAt(opened, way.path), dir.file(way.itemText.toStdString())); break;
        }
        settle();
    }

    // The ways the keyboard is taken from a field being typed in, Return and
    // the window's buttons aside: each leaves the field, and must take what
    // was typed as Return takes it.
    using TakeAway = std::pair<QString, std::function<void(QWidget*)>>;
    static std::vector<TakeAway> keyboardTakenAway(QWidget* opened, const Field& field) {
        std::vector<TakeAway> ways{{"Tab", [](QWidget*) { tab(); }},
                                   {"Shift+Tab", [](QWidget*) { tab(true); }},
                                   {"another window brought forward", [](QWidget* shown) {
                                        QWidget other;
                                        other.show();
                                        activate(&other);
                                        other.close();
                                        activate(shown);
                                    }}};
        for (QWidget* widget : widgetsIn(opened)) {
            const QString path = pathOf(widget);
            if (!isShown(widget) || path == field.target.path || partOfQtControl(widget)) continue;
            if (isTextField(widget) && qobject_cast<QLineEdit*>(widget))
                ways.emplace_back("a click on " + path, [path](QWidget* shown) {
                    QTest::mouseClick(widgetAt(shown, path), Qt::LeftButton, {}, QPoint(4, 4));
                });
            if (qobject_cast<QComboBox*>(widget))
                ways.emplace_back("the list of " + path + " opened by a click, then Escape", [path](QWidget* shown) {
                    auto* popUp = qobject_cast<QComboBox*>(widgetAt(shown, path));
                    QTest::mouseClick(popUp, Qt::LeftButton);
                    QTest::keyClick(popUp->view(), Qt::Key_Escape);
                });
        }
        auto* main = qobject_cast<QMainWindow*>(opened);
        if (!main) return ways;
        const auto fileMenuThen = [bar = main->menuBar()](int key) {
            return [bar, key](QWidget*) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
                if (key)
                    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(key));
                else // beside the menu
                    QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, {}, QPoint(-20, -20));
            };
        };
        ways.emplace_back("File opened by a click, then Escape", fileMenuThen(Qt::Key_Escape));
        ways.emplace_back("File opened by a click, then a click beside it", fileMenuThen(0));
        ways.emplace_back("a tap of Alt", [](QWidget* shown) {
            QTest::keyPress(keyboardTarget(shown), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keyboardTarget(shown), Qt::Key_Alt);
        });
        ways.emplace_back("Alt+F, then one Escape", [](QWidget* shown) {
            QTest::keyClick(keyboardTarget(shown), Qt::Key_F, Qt::AltModifier);
            QTest::keyClick(keyboardTarget(shown), Qt::Key_Escape);
        });
        return ways;
    }

    // For one field: a value typed, then Return (a row that must change
    // something); then, for each way of acting the window offers, the value
    // typed and acted on that way must leave in force what the same value
    // typed, Return, and the same way leave. Between the two the field's
    // value is typed back and the way taken again, so that both start from
    // the same state: a switch the way turned is turned back, and what the
    // way does once more it does the same again. Before each way that needs
    // no keyboard the keyboard is also taken from the field by each way Qt
    // has.
    void typedThenActedRows(const TableWindow& table, const Field& field) {
        const int page = field.target.page;
        QString shown;
        QString value;
        row(
            table, Kind::mustChange, field.name(), QStringLiteral("a value typed, then Return"), page,
            [&](QWidget* opened) {
                QLineEdit* editor = startTyping(opened, field);
                if (!editor) return;
                shown = editor->text();
                value = valueNear(shown);
                QTest::keyClicks(editor, value);
                QTest::keyClick(editor, Qt::Key_Return);
            },
            Leave::closeButton);
        if (value.isEmpty()) return;
        const auto typeBack = [&](const Way* then) {
            perform(
                table, page,
                [&](QWidget* opened) {
                    if (QLineEdit* editor = startTyping(opened, field)) {
                        QTest::keyClicks(editor, shown);
                        QTest::keyClick(editor, Qt::Key_Return);
                    }
                    if (then) actBy(opened, *then);
                },
                Leave::closeButton, false);
        };
        typeBack(nullptr);
        std::vector<TakeAway> takenAway{{QString(), [](QWidget*) {}}};
        QWidget* walked = open(table, page);
        std::ranges::move(keyboardTakenAway(walked, field), std::back_inserter(takenAway));
        leave(walked, Leave::closeButton);
        for (const Way& way : waysOf(table, field)) {
            count(table, Kind::typedThenActed);
            const InForce returnThenActed = perform(
                table, page,
                [&](QWidget* opened) {
                    if (QLineEdit* editor = startTyping(opened, field)) {
                        QTest::keyClicks(editor, value);
                        QTest::keyClick(editor, Qt::Key_Return);
                    }
                    actBy(opened, way);
                },
                Leave::closeButton);
            typeBack(&way);
            for (const auto& [name, takeAway] : takenAway) {
                if (!name.isEmpty() && (way.kind == Way::key || way.kind == Way::mnemonic)) continue;
                SCOPED_TRACE(rowName(table, field.name(),
                                     QStringLiteral("a value typed, %1then %2")
                                         .arg(name.isEmpty() ? QString() : name + QStringLiteral(", "), way.name)));
                count(table, Kind::typedThenActed);
                const InForce acted = perform(
                    table, page,
                    [&](QWidget* opened) {
                        if (QLineEdit* editor = startTyping(opened, field)) QTest::keyClicks(editor, value);
                        takeAway(opened);
                        actBy(opened, way);
                    },
                    Leave::closeButton);
                const std::string differ = differences(returnThenActed, acted);
                EXPECT_TRUE(differ.empty()) << "not what Return and then the same way leave:" << differ;
                typeBack(&way);
            }
        }
        startFromHere();
    }

    // An alert expected after the event, never inside it: none while the
    // event runs, `expected` once the events it posted have run, with the
    // title given.
    void expectAlertsAfter(const std::function<void()>& event, std::size_t expected, const std::string& title) {
        const std::size_t before = alerts();
        event();
        EXPECT_EQ(alerts(), before) << "an alert came inside the event";
        settle();
        EXPECT_EQ(alerts(), before + expected) << "alerts once the event has run";
        if (expected > 0 && alerts() > before && !title.empty()) {
            EXPECT_EQ(services.alerts->shown.back().messageText, title);
        }
    }

    // Every menu opened by its letter from the window and closed by Escape,
    // and every way of leaving the window (OK, close button, Escape, Quit by
    // its shortcut and from the File menu), with a refused text typed in
    // each field first: exactly the refusal's alert, after the event and
    // after the menu has closed, or none once the application quits; and the
    // application alive and answering after each.
    void refusedTextRows(const TableWindow& table, const Found& found) {
        std::vector<std::optional<Field>> fields(found.numberFields.begin(), found.numberFields.end());
        if (fields.empty()) fields.emplace_back();
        const QKeySequence quit(Qt::CTRL | Qt::Key_Q);
        for (const auto& field : fields) {
            const int page = field ? field->target.page : (found.pagesShown.empty() ? -1 : found.pagesShown.back());
            const QString control = field ? field->name() : QString();
            std::string title;
            // The refusal's alert, as Return gives it.
            if (field)
                row(
                    table, Kind::refused, control, QStringLiteral("refused text typed, then Return"), page,
                    [&](QWidget* opened) {
                        QLineEdit* editor = startTyping(opened, *field);
                        if (!editor) return;
                        QTest::keyClicks(editor, refusedText);
                        expectAlertsAfter([&] { QTest::keyClick(editor, Qt::Key_Return); }, 1, {});
                        if (!services.alerts->shown.empty()) title = services.alerts->shown.back().messageText;
                        EXPECT_FALSE(title.empty());
                    },
                    Leave::closeButton, 1);
            const std::size_t refusal = field ? 1 : 0;
            const auto typeRefused = [&](QWidget* opened) {
                if (!field) return;
                if (QLineEdit* editor = startTyping(opened, *field)) QTest::keyClicks(editor, refusedText);
            };
            for (const auto& [letter, menu] : menuLetters())
                row(
                    table, Kind::menu, control,
                    QStringLiteral("%1the %2 menu opened by Alt+%3, Escape, then Tab")
                        .arg(field ? QStringLiteral("refused text typed, ") : QString(), menu, letter.toUpper()),
                    page,
                    [&](QWidget* opened) {
                        typeRefused(opened);
                        const std::size_t before = alerts();
                        QTest::keyClick(keyboardTarget(opened), Qt::Key(keyOf(letter)), Qt::AltModifier);
                        settle();
                        EXPECT_EQ(alerts(), before) << "an alert over the open menu";
                        // A menu that opened took the text, its alert once
                        // it closed; where none opens, the field keeps it.
                        const std::size_t tookIt = QApplication::activePopupWidget() ? refusal : 0;
                        closeMenus();
                        EXPECT_EQ(alerts(), before + tookIt);
                        expectAlertsAfter([] { tab(); }, refusal - tookIt, title);
                        expectAnswering();
                    },
                    Leave::closeButton, refusal);
            const auto leaving = [&](const QString& by, const std::function<void(QWidget*)>& way,
                                     std::size_t alertsAfter, bool quits) {
                row(
                    table, Kind::refused, control,
                    QStringLiteral("%1left by %2").arg(field ? QStringLiteral("refused text typed, ") : QString(), by),
                    page,
                    [&](QWidget* opened) {
                        typeRefused(opened);
                        expectAlertsAfter([&] { way(opened); }, alertsAfter, title);
                        if (quits) {
                            EXPECT_TRUE(shownWindows().empty()) << "Quit left a window open";
                        }
                        expectAnswering();
                    },
                    Leave::closeButton, alertsAfter);
            };
            if (table.opener) {
                leaving(
                    QStringLiteral("OK"),
                    [](QWidget* opened) {
                        if (QPushButton* ok = confirmButtonOf(opened)) QTest::mouseClick(ok, Qt::LeftButton);
                    },
                    refusal, false);
                // Escape gives up the typing; Escape again closes a dialog.
                leaving(
                    QStringLiteral("Escape, twice"),
                    [](QWidget* opened) {
                        QTest::keyClick(keyboardTarget(opened), Qt::Key_Escape);
                        QTest::keyClick(keyboardTarget(opened), Qt::Key_Escape);
                    },
                    0, false);
            }
            // The application quitting (the main window closed, Quit) says
            // nothing of the text: no alert stands alone on an empty screen.
            leaving(
                QStringLiteral("its close button"), [](QWidget* opened) { closeByItsCloseButton(opened); },
                table.opener ? refusal : 0, false);
            leaving(
                QStringLiteral("Quit (%1)").arg(quit.toString(QKeySequence::PortableText)),
                [quit](QWidget* opened) { QTest::keySequence(keyboardTarget(opened), quit); }, 0, true);
            if (!table.opener)
                for (QAction* top : window().menuBar()->actions())
                    for (QAction* item : top->menu() ? top->menu()->actions() : QList<QAction*>())
                        if (item->text().remove(QLatin1Char('&')) == QStringLiteral("Quit")) {
                            const Way way{Way::menuItem,   QString(), keyOf(*mnemonicOf(top->text())),
                                          Qt::AltModifier, {},        {},
                                          item->text()};
                            leaving(
                                QStringLiteral("%1 > %2 chosen")
                                    .arg(top->text().remove(QLatin1Char('&')), item->text()),
                                [way](QWidget* opened) { chooseMenuItem(keyboardTarget(opened), way); }, 0, true);
                        }
        }
    }

    // A value typed, then Escape: the field shows what is in force at once,
    // the window stays open, nothing is taken and no alert comes; so too with
    // the field's own copy-and-paste menu opened by a right click and shut
    // between (by Select All, its last item, then by Escape).
    void escapeRows(const TableWindow& table, const Found& found) {
        for (const Field& field : found.numberFields)
            for (const bool ownMenu : {false, true}) {
                const char* menu = ownMenu ? "its own menu shut by Select All, then by Escape, " : "";
                row(table, Kind::escape, field.name(), QStringLiteral("a value typed, %1then Escape").arg(menu),
                    field.target.page, [&](QWidget* opened) {
                        QPointer<QLineEdit> editor = startTyping(opened, field);
                        if (!editor) return;
                        const QString shown = editor->text();
                        QTest::keyClicks(editor, valueNear(shown));
                        for (const auto& keys : {std::vector{Qt::Key_Up, Qt::Key_Return}, std::vector{Qt::Key_Escape}})
                            if (ownMenu) {
                                QTest::mouseClick(opened->windowHandle(), Qt::RightButton, {},
                                                  editor->mapTo(opened, QPoint(4, 4)));
                                QWidget* own = QApplication::activePopupWidget();
                                ASSERT_TRUE(own && own->parentWidget() == editor) << "no menu of the field's";
                                for (const Qt::Key key : keys) QTest::keyClick(own, key);
                                ASSERT_EQ(editor ? editor->text() : QString(), valueNear(shown)) << "typing dropped";
                            }
                        const std::size_t before = alerts();
                        QTest::keyClick(editor, Qt::Key_Escape);
                        if (editor && !field.cell) {
                            EXPECT_EQ(editor->text().toStdString(), shown.toStdString())
                                << "Escape puts back what is in force";
                        }
                        EXPECT_TRUE(opened->isVisible()) << "Escape in a field being typed in closed its window";
                        settle();
                        EXPECT_EQ(alerts(), before) << "an alert after Escape";
                    });
                // Typing Escape left behind is taken once the field is left:
                // the rows after start from what is in force then.
                perform(
                    table, field.target.page, [](QWidget*) {}, Leave::closeButton, false);
                startFromHere();
            }
    }

    // Each field's shown text typed again with Return (as shown, and with a
    // zero more that reads as the same number), each cell typed again, and
    // each pop-up's chosen item chosen again from its open list.
    void noOpRows(const TableWindow& table, const Found& found) {
        for (const Field& field : found.numberFields) {
            if (field.cell) continue;
            for (const bool zeroMore : {false, true})
                row(table, Kind::retyped, field.name(),
                    zeroMore ? QStringLiteral("its shown text typed again with a zero more, then Return")
                             : QStringLiteral("its shown text typed again, then Return"),
                    field.target.page, [&](QWidget* opened) {
                        QLineEdit* editor = startTyping(opened, field);
                        if (!editor) return;
                        QString shown = editor->text();
                        if (zeroMore)
                            shown += shown.contains(QLatin1Char('.')) ? QStringLiteral("0") : QStringLiteral(".0");
                        QTest::keyClicks(editor, shown);
                        QTest::keyClick(editor, Qt::Key_Return);
                    });
        }
        for (const auto& view : found.tables) retypeCells(table, view);
        escapedDragRow(table);
        for (const auto& control : found.valueControls) {
            QWidget* opened = open(table, control.page);
            const bool popUp = opened && qobject_cast<QComboBox*>(widgetAt(opened, control.path));
            const bool slider = opened && qobject_cast<QSlider*>(widgetAt(opened, control.path));
            leave(opened, Leave::closeButton);
            if (slider)
                row(table, Kind::dragAndBack, control.path,
                    QStringLiteral("its knob dragged 40 pixels away and back in one drag"), control.page,
                    [&](QWidget* shown) {
                        auto* knob = qobject_cast<QSlider*>(at(shown, control));
                        const QPoint to = knobMiddle(knob);
                        const int toMiddle = knob->rect().center().x() < to.x() ? -4 : 4;
                        QTest::mousePress(knob, Qt::LeftButton, Qt::NoModifier, to);
                        for (const int steps : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})
                            QTest::mouseMove(knob, to + QPoint(toMiddle * steps, 0));
                        QTest::mouseRelease(knob, Qt::LeftButton, Qt::NoModifier, to);
                    });
            if (!popUp) continue;
            row(table, Kind::chosenAgain, control.path,
                QStringLiteral("its list opened, its item chosen again by Return"), control.page, [&](QWidget* shown) {
                    auto* popUpShown = qobject_cast<QComboBox*>(at(shown, control));
                    if (!popUpShown) return;
                    QTest::mouseClick(popUpShown, Qt::LeftButton);
                    QAbstractItemView* list = popUpShown->view();
                    ASSERT_TRUE(list->isVisible()) << "the click opened no list";
                    EXPECT_EQ(list->currentIndex().row(), popUpShown->currentIndex());
                    QTest::keyClick(list, Qt::Key_Return);
                });
        }
    }

    // Curves finished in an Edit Curves window: Gamma moved a step by its
    // key (its knob clicked first), then Finish Editing.
    void finishCurves(const TableWindow& table) {
        row(
            table, Kind::mustChange, QStringLiteral("gammaSlider"),
            QStringLiteral("Gamma moved a step, then Finish Editing"), -1,
            [](QWidget* opened) {
                auto* gamma = opened->findChild<QSlider*>(QStringLiteral("gammaSlider"));
                auto* finish = opened->findChild<QPushButton*>(QStringLiteral("finishEditingButton"));
                ASSERT_TRUE(gamma && finish);
                clickKnob(gamma);
                QTest::keyClick(gamma, Qt::Key_Right);
                QTest::mouseClick(finish, Qt::LeftButton);
            },
            Leave::none);
    }

    // A point of the window's editor dragged up, then Escape with the button
    // still down: the point is back where it was pressed, the window stays
    // open, and in Edit Curves the channel accepted before (by a drag and
    // Accept) stays accepted while another is edited.
    void escapedDragRow(const TableWindow& table) {
        if (!hasPointEditor(table)) return;
        row(
            table, Kind::escapedDrag, QStringLiteral("point editor"),
            QStringLiteral("a point dragged 30 pixels up, then Escape with the button down"), -1,
            [](QWidget* opened) {
                QPointer<CustomCurveEditorVC> curves = qobject_cast<CustomCurveEditorVC*>(opened);
                CustomCurveEditorVC::Curves accepted;
                if (curves) {
                    dragThirdPointUp(curves);
                    QTest::mouseClick(curves->acceptEditButton, Qt::LeftButton);
                    accepted = curves->manualQuadInput;
                    QTest::keyClick(curves->curveNameList, Qt::Key_Down);
                }
                QPointer<QWidget> window(opened);
                const auto [editor, from] = dragThirdPointUp(opened, false);
                if (!editor) return;
                QTest::keyClick(editor, Qt::Key_Escape);
                ASSERT_TRUE(window && window->isVisible()) << "Escape during a drag closed the window";
                EXPECT_EQ(thirdPointOf(editor), from) << "the point is not back where it was pressed";
                QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 30));
                if (curves) {
                    EXPECT_EQ(curves->manualQuadInput, accepted) << "the channel accepted before is lost";
                }
            },
            Leave::closeButton);
    }

    // Values typed that smooth as the ones in force (a spline strength under
    // 50 keeps every step; a window typed as 52 is 52 x 0.64, truncated: the
    // load's 33) leave the curves finished in Edit Curves in force.
    void sameCurvesTypedRows() {
        const TableWindow main{QStringLiteral("Main window"), std::nullopt, false, {}, {}};
        for (const auto& [field, typed] : {std::pair{"splineSmoothingSliderLabel", "40"},
                                           std::pair{"movingAverageSmoothingWindowSizeLabel", "52"}}) {
            SCOPED_TRACE(rowName(main, QLatin1String(field), QStringLiteral("%1 typed, then Return").arg(typed)));
            count(main, Kind::retyped);
            const InForce after = perform(
                main, 1,
                [&](QWidget* opened) {
                    auto* line = opened->findChild<QLineEdit*>(QLatin1String(field));
                    typeOver(line, QLatin1String(typed));
                    QTest::keyClick(line, Qt::Key_Return);
                },
                Leave::none);
            for (const char* curves : {"linearization: .quad saved", "linearization: correction curve"})
                EXPECT_TRUE(after.at(curves) == before_.at(curves)) << curves << " changed";
            startFromHere();
        }
    }

    bool isEditCurves(const TableWindow& table) {
        if (!table.opener || table.channelChosen || !table.opener->within.empty()) return false;
        QWidget* opened = open(table);
        const bool editCurves = qobject_cast<CustomCurveEditorVC*>(opened) != nullptr;
        leave(opened, Leave::closeButton);
        return editCurves;
    }

    // The buttons whose label Alt changes: with Alt pressed and released
    // before the click the button acts as the label it shows then (its
    // own); and in a window opened by its mnemonic, the Alt of the opening
    // shows no Alt label until pressed again. The button's own click is
    // made first, as the start the rows compare with.
    void altLabelRows(const TableWindow& table, const Found& found) {
        const auto hover = [](QWidget* button) {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(button, &enter);
        };
        for (const AltLabelButton& button : found.altLabels) {
            before_ = perform(
                table, button.target.page,
                [&](QWidget* opened) {
                    if (QWidget* shown = at(opened, button.target)) {
                        hover(shown);
                        clickButton(shown);
                    }
                },
                Leave::confirm);
            acvInForce_.reset();
            row(table, Kind::altLabel, button.target.path,
                QStringLiteral("Alt pressed with the pointer over it, released, then clicked"), button.target.page,
                [&](QWidget* opened) {
                    auto* shown = qobject_cast<QPushButton*>(at(opened, button.target));
                    if (!shown) return;
                    hover(shown);
                    QTest::keyPress(keyboardTarget(opened), Qt::Key_Alt, Qt::AltModifier);
                    EXPECT_EQ(shown->text().toStdString(), button.altLabel.toStdString()) << "the label, Alt held";
                    QTest::keyRelease(keyboardTarget(opened), Qt::Key_Alt);
                    EXPECT_EQ(shown->text().toStdString(), button.label.toStdString())
                        << "the label at the click, Alt released";
                    clickButton(shown);
                });
            if (!table.opener || table.opener->page < 0 || !table.opener->within.empty() || table.channelChosen)
                continue;
            auto* opener = pages().widget(table.opener->page)->findChild<QAbstractButton*>(table.opener->trigger);
            const auto letter = opener ? mnemonicOf(opener->text()) : std::nullopt;
            if (!letter) continue;
            const TableWindow viaMainWindow{table.name, std::nullopt, false, {}, {}};
            row(viaMainWindow, Kind::altLabel, button.target.path,
                QStringLiteral("opened by Alt+%1, Alt still held as the pointer comes over it, released, then clicked")
                    .arg(letter->toUpper()),
                table.opener->page, [&](QWidget* opened) {
                    QWidget* to = keyboardTarget(opened);
                    QSet<QWidget*> before;
                    for (QWidget* shown : shownWindows()) before.insert(shown);
                    QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
                    const QString text(*letter);
                    QTest::simulateEvent(to, true, keyOf(*letter), Qt::AltModifier, text, false);
                    QTest::simulateEvent(to, false, keyOf(*letter), Qt::AltModifier, text, false);
                    settle();
                    QWidget* newWindow = nullptr;
                    for (QWidget* shown : shownWindows())
                        if (!before.contains(shown)) newWindow = shown;
                    auto* shown =
                        newWindow ? qobject_cast<QPushButton*>(widgetAt(newWindow, button.target.path)) : nullptr;
                    if (!shown) {
                        QTest::keyRelease(to, Qt::Key_Alt);
                        ADD_FAILURE() << "Alt+" << letter->toLatin1() << " opened no window with the button";
                        return;
                    }
                    hover(shown);
                    EXPECT_EQ(shown->text().toStdString(), button.label.toStdString())
                        << "the Alt of the opening shows the Alt label";
                    QTest::keyRelease(keyboardTarget(newWindow), Qt::Key_Alt);
                    clickButton(shown);
                });
        }
    }

    // An edit in the window's point editor, then (for one of the twins) the
    // window resized to twice its size, to the screen's size, back and to
    // twice its size again, then OK or Accept: the twins must hand back the
    // same. The manual target posts its curve at each edit, so there a
    // second edit follows the resizes: the fourth point's output typed,
    // which moves it alone. The manual target starts each twin from its
    // Standard Compression; an Edit Curves window from the curves in force,
    // put back between the twins by a real change made and undone on its
    // screen.
    void resizedEditorRows(const TableWindow& table) {
        if (!table.opener || !hasPointEditor(table)) return;
        const auto edit = [](QWidget* opened, bool resized) {
            if (auto* standard = opened->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")))
                clickButton(standard);
            dragThirdPointUp(opened);
            if (resized) {
                const QSize size = opened->size();
                QWidget* editor = nullptr;
                for (QWidget* widget : widgetsIn(opened))
                    if (qobject_cast<PointEditorView*>(widget) && isShown(widget)) editor = widget;
                const QSize editorSize = editor ? editor->size() : QSize();
                // Taken at a size other than the one it was edited at, its
                // height too: points kept in the view's units would come
                // back scaled.
                for (const QSize to : {size * 2, opened->screen()->availableGeometry().size(), size, size * 2}) {
                    opened->resize(to);
                    QApplication::processEvents();
                }
                EXPECT_NE(editor ? editor->size().height() : 0, editorSize.height()) << "the editor kept its height";
            }
            if (v2CurveEditorView* manual = pointFieldsEditor(opened)) {
                QTest::mouseClick(manual, Qt::LeftButton, Qt::NoModifier,
                                  fromYUp(manual, manual->toView(manual->inputCurveValues[3])).toPoint());
                auto* output = opened->findChild<QLineEdit*>(QStringLiteral("outputValueLabel"));
                typeOver(output, QStringLiteral("83"));
                QTest::keyClick(output, Qt::Key_Return);
            }
        };
        // Both twins start from the same settings, which their edit changes:
        // the manual target at its Standard Compression alone, and the
        // screen's curves computed afresh. (A change made and undone is not
        // always the setting it started from: a load's moving average of 33
        // is a window of 33, the 33 typed back one of 21; so it is made
        // before each twin.)
        const auto startAfresh = [&] {
            perform(
                table, -1,
                [](QWidget* opened) {
                    if (auto* standard =
                            opened->findChild<QPushButton*>(QStringLiteral("useStandardCompressionButton")))
                        clickButton(standard);
                },
                Leave::confirm, false);
            realChangeAndBack(table.opener->page);
        };
        startAfresh();
        before_ = inForce();
        row(table, Kind::mustChange, QStringLiteral("point editor"),
            QStringLiteral("a drag from the third point, the window resized (twice, the screen's size, back, "
                           "twice), then OK"),
            -1, [&](QWidget* opened) { edit(opened, true); });
        const InForce resized = before_;
        startAfresh();
        SCOPED_TRACE(rowName(table, QStringLiteral("point editor"),
                             QStringLiteral("the same drag without the resizes, then OK")));
        count(table, Kind::resize);
        const InForce plain = perform(
            table, -1, [&](QWidget* opened) { edit(opened, false); }, Leave::confirm);
        const std::string differ = differences(plain, resized);
        EXPECT_TRUE(differ.empty()) << "the resizes changed what the window hands back:" << differ;
        before_ = plain;
        acvInForce_.reset();
    }

    // A setting of the screen changed by the user and changed back, so that
    // the screen computes its curves afresh: the moving average typed on the
    // linearization page, the toner chosen on the blending page.
    void realChangeAndBack(int page) {
        if (page == 1) {
            const Field field{{QStringLiteral("movingAverageSmoothingWindowSizeLabel"), 1}, {}};
            QString shown;
            for (const bool back : {false, true})
                perform(
                    TableWindow{}, 1,
                    [&](QWidget* opened) {
                        auto* editor = opened->findChild<QLineEdit*>(field.target.path);
                        if (!editor) return;
                        QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(4, editor->height() / 2));
                        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                        if (!back) shown = editor->text();
                        QTest::keyClicks(editor, back ? shown : valueNear(shown));
                        QTest::keyClick(editor, Qt::Key_Return);
                    },
                    Leave::none, false);
        } else if (page == 0) {
            for (const int key : {Qt::Key_Down, Qt::Key_Up})
                perform(
                    TableWindow{}, 0,
                    [&](QWidget* opened) {
                        auto* toner = opened->findChild<QComboBox*>(QStringLiteral("tonerSelectionPopupMenu"));
                        if (!toner) return;
                        QTest::mouseClick(toner, Qt::LeftButton);
                        QTest::keyClick(toner->view(), Qt::Key(key));
                        QTest::keyClick(toner->view(), Qt::Key_Return);
                    },
                    Leave::none, false);
        }
        flush();
    }

    // The active window; once the active one has closed, the main window,
    // made active as the window manager makes it.
    QWidget* activeOrMainWindow() {
        if (QWidget* active = QApplication::activeWindow()) return active;
        activate(&window());
        return &window();
    }

    // The buttons that hide or disable themselves, or close their window,
    // each clicked as the user clicks it, then the wheel over every value
    // control of the window that then has the keyboard: the focus Qt moved
    // by itself chooses none of them.
    void hidingButtonRows(const TableWindow& table) {
        for (const Target& button : table.hidingButtons) {
            std::vector<Target> controls;
            perform(
                table, button.page,
                [&](QWidget* opened) {
                    if (QWidget* shown = at(opened, button)) clickButton(shown);
                    settle();
                    QWidget* active = activeOrMainWindow();
                    const int page = active == &window() ? pages().currentIndex() : -1;
                    for (QWidget* widget : widgetsIn(active))
                        if (isValueControl(widget) && isShown(widget) && widget->isEnabled())
                            controls.push_back({pathOf(widget), page});
                },
                Leave::confirm, false);
            startFromHere();
            const struct {
                const char* name;
                QPoint notch;
            } turns[] = {{"three notches up", notchUp}, {"three notches down", notchDown}};
            for (const Target& control : controls)
                for (const auto& turn : turns)
                    row(table, Kind::wheelAfterHiding, button.path,
                        QStringLiteral("clicked, then %1 over %2").arg(QLatin1String(turn.name), control.path),
                        button.page, [&](QWidget* opened) {
                            if (QWidget* shown = at(opened, button)) clickButton(shown);
                            settle();
                            QWidget* active = activeOrMainWindow();
                            QWidget* widget = widgetAt(active, control.path);
                            if (!widget) {
                                ADD_FAILURE() << "no " << control.path.toStdString() << " in the active window";
                                return;
                            }
                            EXPECT_NE(widget->focusPolicy(), Qt::WheelFocus);
                            const auto noSkip = [](const QWidget*) { return false; };
                            const QString shownBefore = shownValues(active, noSkip)[control.path];
                            wheelOver(widget, turn.notch, 3);
                            EXPECT_EQ(shownValues(active, noSkip)[control.path].toStdString(),
                                      shownBefore.toStdString())
                                << "the wheel changed a control the focus came to by itself";
                        });
        }
    }

    // Presses whose hand moved 1 to 4 pixels along each diagonal, on a point
    // (a point editor's, a chart's) and beside the points (the top-left
    // corner), on every surface a press reaches.
    void movedPressRows(const TableWindow& table) {
        const QPoint diagonals[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const Target& surface : table.surfaces)
            for (const bool onPoint : {true, false})
                for (const QPoint& step : diagonals)
                    for (int pixels = 1; pixels <= 4; ++pixels)
                        row(table, Kind::pressMoved, surface.path,
                            QStringLiteral("pressed %1, moved %2 pixels towards (%3, %4), released")
                                .arg(onPoint ? QStringLiteral("on a point") : QStringLiteral("beside the points"))
                                .arg(pixels)
                                .arg(step.x())
                                .arg(step.y()),
                            surface.page, [&](QWidget* opened) {
                                QWidget* widget = at(opened, surface);
                                if (!widget) return;
                                pressMovedAlong(widget, onPoint ? onAPoint(widget) : QPoint(6, 6), step, pixels);
                            });
    }

    // --- a slider pushed past its end ---------------------------------------

    // The keys and the wheel notch that push a slider further than its end
    // goes: the first five past its minimum, the last five past its maximum.
    struct Push {
        const char* name;
        int key; // none: the wheel
        QPoint notch;
    };
    static std::span<const Push> pushesPast(bool maximum) {
        static const Push pushes[] = {{"Left", Qt::Key_Left, {}},
                                      {"Down", Qt::Key_Down, {}},
                                      {"Home", Qt::Key_Home, {}},
                                      {"PageDown", Qt::Key_PageDown, {}},
                                      {"a wheel notch down", 0, notchDown},
                                      {"Right", Qt::Key_Right, {}},
                                      {"Up", Qt::Key_Up, {}},
                                      {"End", Qt::Key_End, {}},
                                      {"PageUp", Qt::Key_PageUp, {}},
                                      {"a wheel notch up", 0, notchUp}};
        return std::span<const Push>(pushes).subspan(maximum ? 5 : 0, 5);
    }

    // The pop-up's item chosen as the user chooses it: the list opened by a
    // click, the arrow keys to the item, Return.
    static void chooseItem(QWidget* opened, const QString& popUpName, const QString& item) {
        auto* popUp = opened->findChild<QComboBox*>(popUpName);
        ASSERT_NE(popUp, nullptr) << popUpName.toStdString();
        const int index = popUp->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        QTest::mouseClick(popUp, Qt::LeftButton);
        for (int at = popUp->currentIndex(); at != index; at += index > at ? 1 : -1)
            QTest::keyClick(popUp->view(), index > at ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(popUp->view(), Qt::Key_Return);
    }

    // A later change of the main window's settings, made as the user makes it.
    struct Later {
        QString name;
        int page;
        std::function<void(QWidget*)> change;
    };

    // Twins from the same start, made afresh before each: the slider's knob
    // clicked and the slider taken to its end by End or Home (unless it is
    // there), the window left (Edit Curves by Finish Editing), then the later
    // change, without a push and with each push past the end. With the push,
    // nothing the window shows changes at the push, what is in force after
    // the window is left is what the twin without it had, and so is what the
    // later change finds (what is saved then included).
    void pastTheEndTwins(const TableWindow& table, const Target& control, bool maximum,
                         const std::function<void()>& start, const std::optional<Later>& later) {
        const auto toEndThen = [&](const Push* push) {
            return [&, push](QWidget* opened) {
                auto* slider = qobject_cast<QSlider*>(at(opened, control));
                if (!slider) return;
                clickKnob(slider);
                const int end = maximum ? slider->maximum() : slider->minimum();
                if (slider->value() != end) QTest::keyClick(slider, maximum ? Qt::Key_End : Qt::Key_Home);
                ASSERT_EQ(slider->value(), end) << "the slider is not at its end";
                if (!push) return;
                const auto noSkip = [](const QWidget*) { return false; };
                const auto shown = shownValues(opened, noSkip);
                if (push->key != 0)
                    QTest::keyClick(slider, Qt::Key(push->key));
                else
                    wheelOver(slider, push->notch, 1);
                EXPECT_TRUE(shownValues(opened, noSkip) == shown) << "the window shows otherwise";
            };
        };
        const auto laterFound = [&] {
            return later ? perform(TableWindow{}, later->page, later->change, Leave::none) : InForce{};
        };
        start();
        const InForce atEnd = perform(table, control.page, toEndThen(nullptr), Leave::confirm);
        const InForce without = laterFound();
        for (const Push& push : pushesPast(maximum)) {
            const QString gesture =
                QStringLiteral("at its %1, the knob clicked, then %2; then %3")
                    .arg(maximum ? QStringLiteral("maximum") : QStringLiteral("minimum"), QLatin1String(push.name),
                         later ? later->name : QStringLiteral("Finish Editing"));
            start();
            before_ = atEnd;
            row(table, Kind::pastTheEnd, control.path, gesture, control.page, toEndThen(&push));
            SCOPED_TRACE(rowName(table, control.path, gesture));
            const std::string changed = differences(without, laterFound());
            EXPECT_TRUE(changed.empty()) << "the later change found otherwise:" << changed;
        }
    }

    // Every slider of every window pushed past each of its ends. The later
    // change is the one the window's settings meet next: on the blending
    // page a medium chosen (from a named toner's presets on Gloss, and from a
    // tone of the user's own on Gravure, where the sliders stand at 0), on
    // the linearization page the same wedge dropped again; Edit Curves hands
    // its curves on as it is left.
    void pastTheEndRows(const TableWindow& table, const Found& found) {
        std::vector<Target> sliders;
        for (const Target& control : found.valueControls) {
            QWidget* opened = open(table, control.page);
            if (opened && qobject_cast<QSlider*>(widgetAt(opened, control.path))) sliders.push_back(control);
            leave(opened, Leave::closeButton);
        }
        if (sliders.empty()) return;
        const auto onPage = [&](int page, const std::function<void(QWidget*)>& act) {
            perform(TableWindow{}, page, act, Leave::none, false);
        };
        const auto choose = [&](const char* popUp, const QString& item) {
            onPage(0, [&](QWidget* opened) { chooseItem(opened, QLatin1String(popUp), item); });
        };
        const auto namedTonerOnGloss = [&] {
            choose("mediaTypePopupMenu", QStringLiteral("Gloss"));
            choose("tonerSelectionPopupMenu", QStringLiteral("Warm"));
            choose("tonerSelectionPopupMenu", QStringLiteral("Neutral"));
        };
        const auto userToneOnGravure = [&] {
            namedTonerOnGloss();
            onPage(0, [](QWidget* opened) {
                auto* cyan = opened->findChild<QSlider*>(QStringLiteral("cyanHighlightSlider"));
                clickKnob(cyan);
                for (int presses = 0; presses < 5; ++presses) QTest::keyClick(cyan, Qt::Key_Right);
            });
            choose("mediaTypePopupMenu", QStringLiteral("Gravure"));
        };
        const auto mediumChosen = [](const QString& medium) {
            return Later{medium + QStringLiteral(" chosen, then Save"), 0, [medium](QWidget* opened) {
                             chooseItem(opened, QStringLiteral("mediaTypePopupMenu"), medium);
                         }};
        };
        const auto dropWedge = [&](QWidget* opened) {
            dropFile(opened->findChild<ZWDropView*>(), dir.file("wedge.txt"));
        };
        const auto smoothingTyped = [&] {
            for (const char* field : {"movingAverageSmoothingWindowSizeLabel", "splineSmoothingSliderLabel"})
                onPage(1, [&](QWidget* opened) {
                    auto* line = opened->findChild<QLineEdit*>(QLatin1String(field));
                    typeOver(line, QStringLiteral("50"));
                    QTest::keyClick(line, Qt::Key_Return);
                });
            onPage(1, dropWedge);
        };
        // Edit Curves starts each twin from its screen's curves computed
        // afresh (the curves finished before gone): on the blending page by a
        // toner other than the one before and back, since a toner chosen and
        // back with the same presets leaves the finished curves in force.
        const auto editCurvesAfresh = [&] {
            if (table.opener->page == 0)
                namedTonerOnGloss();
            else
                realChangeAndBack(table.opener->page);
        };
        if (table.opener) {
            ASSERT_TRUE(isEditCurves(table)) << "no later change is known for this window's sliders";
        }
        const Later reload{QStringLiteral("the wedge dropped again, then Save"), 1, dropWedge};
        for (const Target& control : sliders) {
            for (const bool maximum : {false, true}) {
                if (table.opener)
                    pastTheEndTwins(table, control, maximum, editCurvesAfresh, std::nullopt);
                else if (control.page == 0)
                    pastTheEndTwins(table, control, maximum, namedTonerOnGloss, mediumChosen(QStringLiteral("Matte")));
                else
                    pastTheEndTwins(table, control, maximum, smoothingTyped, reload);
            }
            if (!table.opener && control.page == 0)
                pastTheEndTwins(table, control, false, userToneOnGravure, mediumChosen(QStringLiteral("Gloss")));
        }
        startFromHere();
    }

    // --- the table ---------------------------------------------------------

    // The windows of the application, found by walking a scratch main
    // window with the same wedge and .quad loaded (its buttons change its
    // own settings only).
    std::vector<TableWindow> findWindows() {
        std::vector<FoundWindow> found;
        {
            MainWindow scratch(std::make_shared<AppDelegate>());
            scratch.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&scratch));
            load(scratch);
            found = walkApplication(scratch);
            flush();
        }
        flush();
        services.alerts->shown.clear();
        services.savePanel->answers.clear();
        std::vector<TableWindow> windows;
        for (const FoundWindow& window : found) {
            if (!window.opener) {
                windows.push_back(
                    {QStringLiteral("Main window"), std::nullopt, false, window.surfaces, window.hidingButtons});
                continue;
            }
            const WindowOpener& opener = *window.opener;
            const QString where = opener.page == 0   ? QStringLiteral("blending page")
                                  : opener.page == 1 ? QStringLiteral("linearization page")
                                                     : QStringLiteral("Window menu");
            QString road = opener.trigger;
            for (const QString& path : opener.within)
                road += QStringLiteral(" > ") + path.section(QLatin1Char('/'), -1);
            QString name = QStringLiteral("%1 (%2, %3)").arg(opener.windowName, where, road);
            if (window.channelChosen) name += QStringLiteral(", a channel chosen");
            windows.push_back({name, opener, window.channelChosen, window.surfaces, window.hidingButtons});
        }
        return windows;
    }

    // The table's windows, and what is in force at its start.
    void startTable() {
        windows_ = findWindows();
        ASSERT_GE(windows_.size(), 8u) << "the main window, its dialogs, panels and tool windows";
        activate(&window());
        before_ = inForce();
    }

    // The table's rows of one kind, window after window.
    void forEveryWindow(const std::function<void(const TableWindow&)>& rows) {
        startTable();
        for (const auto& table : windows_) {
            SCOPED_TRACE(table.name.toStdString());
            rows(table);
        }
        printCounts();
    }

    void printCounts() const {
        for (const auto& [name, counts] : counts_) {
            int total = 0;
            std::string line;
            for (const auto& [kind, count] : counts) {
                total += count;
                line += std::string(line.empty() ? "" : ", ") + nameOf(kind) + " " + std::to_string(count);
            }
            std::cout << name.toStdString() << ": " << total << " rows (" << line << ")\n";
        }
    }

    platform::LogCapture log;
    ApplicationShell shell;
    platform::ScriptedServices services;
    test_support::ScratchDirectory dir;
    std::vector<TableWindow> windows_;
    InForce before_;
    std::optional<std::string> acvInForce_;
    std::map<QString, std::map<Kind, int>> counts_;
    int saves_ = 0;
    int rowsRun_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

TEST_F(GestureTable, NoGestureChangesWhatIsInForceInAnyWindow) {
    forEveryWindow([this](const TableWindow& table) { runWindow(table); });
}

TEST_F(GestureTable, NoPressWithAMovingHandNorWheelAfterAButtonHidItselfChangesAnything) {
    forEveryWindow([this](const TableWindow& table) {
        movedPressRows(table);
        hidingButtonRows(table);
    });
}

TEST_F(GestureTable, AKeyOrAWheelNotchPastASlidersEndChangesNothingNowNorAtTheNextChange) {
    forEveryWindow([this](const TableWindow& table) { pastTheEndRows(table, walk(table)); });
}

TEST_F(GestureTable, AValueTypedIsTakenByEveryWayOfActingAsReturnTakesIt) {
    forEveryWindow([this](const TableWindow& table) {
        for (const Field& field : walk(table).numberFields) typedThenActedRows(table, field);
    });
}

TEST_F(GestureTable, RefusedTextAndEscapeLeaveWhatIsInForceAndTheApplicationAnswering) {
    forEveryWindow([this](const TableWindow& table) {
        const Found found = walk(table);
        refusedTextRows(table, found);
        escapeRows(table, found);
    });
}

TEST_F(GestureTable, ValuesRetypedItemsChosenAgainAltLabelsAndResizedEditorsChangeNothing) {
    startTable();
    // The manual target's third point dragged to where its coordinates have
    // more decimals than its fields show.
    for (const auto& table : windows_)
        if (table.opener && !table.channelChosen) mustChange(table);
    std::vector<std::pair<const TableWindow*, Found>> found;
    for (const auto& table : windows_) found.emplace_back(&table, walk(table));
    for (const auto& [table, controls] : found) {
        SCOPED_TRACE(table->name.toStdString());
        noOpRows(*table, controls);
    }
    // Once more with curves finished in Edit Curves in force: they stay.
    for (const auto& table : windows_)
        if (isEditCurves(table)) finishCurves(table);
    for (const auto& [table, controls] : found) {
        SCOPED_TRACE(table->name.toStdString() + ", curves finished in Edit Curves in force");
        noOpRows(*table, controls);
    }
    sameCurvesTypedRows();
    // OK (Reset), Accept and Finish Editing (Cancel) and Sort (Revert): a
    // walk that found none would leave the Alt rows silent.
    std::set<QString> altLabelled;
    for (const auto& [table, controls] : found)
        for (const AltLabelButton& button : controls.altLabels) altLabelled.insert(button.label);
    EXPECT_GE(altLabelled.size(), 4u) << "the walk found the buttons Alt turns";
    for (const auto& [table, controls] : found) {
        SCOPED_TRACE(table->name.toStdString());
        altLabelRows(*table, controls);
        resizedEditorRows(*table);
    }
    printCounts();
}

} // namespace
} // namespace appui
