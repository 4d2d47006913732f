// Gestures a sloppy user makes without meaning to change anything, over
// every window of the application: the wheel over a control not chosen, a
// click whose hand moved a few pixels, the focus passing through a field, a
// table cell typed again as it shows, a window opened and left, resized and
// walked with Tab. Each row holds what is in force before and after the
// gesture and expects them equal; a few rows that must change something
// show that the table can fail. The windows and their controls are found by
// walking the widget tree, so a control added later gets its rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <array>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ui/blending/v2InkModelBlendingViewController.h"
#include "app/ui/editors/PointEditorView.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/linearization/ImagePreviewPanelController.h"
#include "app/ui/linearization/qcv2LinearizationViewController.h"
#include "app/ui/shell/AppDelegate.h"
#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/widgets/SegmentedControl.h"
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
enum class Kind { wheel, press, focus, cell, leave, resize, tabWalk, mustChange };
const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::wheel: return "wheel";
    case Kind::press: return "press";
    case Kind::focus: return "focus";
    case Kind::cell: return "cell retyped";
    case Kind::leave: return "leave";
    case Kind::resize: return "resize";
    case Kind::tabWalk: return "Tab walk";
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

void tab(bool backwards = false) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) focused = QApplication::activeWindow();
    if (backwards)
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focused, Qt::Key_Tab);
}

QWidget* widgetAt(QWidget* window, const QString& path) {
    for (QWidget* widget : widgetsIn(window))
        if (pathOf(widget) == path) return widget;
    return nullptr;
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

// A window that shows its point editor only once a channel is chosen from
// one of its pop-ups.
bool holdsHiddenPointEditor(QWidget* window) {
    for (QWidget* widget : widgetsIn(window))
        if (qobject_cast<PointEditorView*>(widget) && !isShown(widget)) return true;
    return false;
}

// One window of the table: the main window, or a window one of its
// buttons or menu items opens, possibly with a channel chosen.
struct TableWindow {
    QString name;
    std::optional<WindowOpener> opener;
    bool channelChosen = false;
};

// What a row acts on: a control found by its path, on a tab page of the
// main window (or -1).
struct Target {
    QString path;
    int page = -1;
};

class GestureTable : public ::testing::Test {
protected:
    void SetUp() override {
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        activate(&window());
        services.openPanel->answers.push_back(labListFile(dir, "wedge.txt", darkMidtones()));
        linearization().findChild<QPushButton*>(QStringLiteral("loadMeasurmentData"))->click();
        services.openPanel->answers.push_back(quadFile(dir, "ramp.quad", eightInks));
        linearization().findChild<QPushButton*>(QStringLiteral("loadQuadFilePressed"))->click();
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
        flush();
        ASSERT_TRUE(services.alerts->shown.empty());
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

    static void activate(QWidget* shown) {
        shown->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown)) << shown->metaObject()->className();
    }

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

    // Opens the table's window as the user does and makes it the active
    // one; the main window with the page shown and the focus on no control.
    QWidget* open(const TableWindow& table, int page = -1) {
        if (!table.opener) {
            if (page >= 0) pages().setCurrentIndex(page);
            activate(&window());
            window().setFocus(Qt::OtherFocusReason);
            return &window();
        }
        QWidget* opened = openWindow(window(), *table.opener);
        if (!opened) {
            ADD_FAILURE() << "nothing opened by " << table.opener->trigger.toStdString();
            return nullptr;
        }
        activate(opened);
        if (table.channelChosen) chooseChannel(opened);
        return opened;
    }

    // The first item of the pop-up that shows the window's point editor,
    // chosen as the user chooses it.
    static void chooseChannel(QWidget* opened) {
        for (QWidget* widget : widgetsIn(opened)) {
            auto* popUp = qobject_cast<QComboBox*>(widget);
            if (!popUp || !isShown(popUp) || popUp->count() == 0) continue;
            popUp->setCurrentIndex(0);
            emit popUp->activated(0);
            if (!holdsHiddenPointEditor(opened)) return;
        }
        ADD_FAILURE() << "no pop-up shows the point editor";
    }

    enum class Leave { confirm, closeButton, escape };

    // Leaves the window: by its confirming buttons (Accept, then Finish
    // Editing) or OK, by its close button, or by Escape. A tool window
    // without OK, or that Escape leaves open, is closed as its close button
    // does.
    void leave(QWidget* opened, Leave how) {
        if (opened == &window()) return;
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
        }
        if (still && still->isVisible()) still->close();
        flush();
    }

    // Each row: open the window, the gesture, leave it by OK (so that any
    // change would be handed on), and what is in force compared.
    void row(const TableWindow& table, Kind kind, const QString& control, const QString& gesture, int page,
             const std::function<void(QWidget*)>& act, Leave how = Leave::confirm) {
        // The control named without the containers Qt makes itself.
        QStringList names = control.split(QLatin1Char('/'));
        names.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("qt_")); });
        SCOPED_TRACE(
            (table.name + QStringLiteral(" | ") + names.join(QLatin1Char('/')) + QStringLiteral(" | ") + gesture)
                .toStdString());
        ++counts_[table.name][kind];
        QWidget* opened = open(table, page);
        if (!opened) return;
        QPointer<QWidget> guard(opened);
        act(opened);
        if (guard) leave(guard, how);
        InForce after = inForce();
        const std::string changed = differences(before_, after);
        if (kind == Kind::mustChange) {
            EXPECT_FALSE(changed.empty()) << "the gesture changed nothing";
            acvInForce_.reset();
        } else {
            EXPECT_TRUE(changed.empty()) << "changed:" << changed;
        }
        before_ = std::move(after);
    }

    // The controls of each kind the window shows, by path, in tree order.
    struct Found {
        std::vector<Target> valueControls, fields, surfaces, tables;
        std::vector<int> pagesShown;
    };
    Found walk(const TableWindow& table) {
        Found found;
        const auto note = [&](QWidget* root, int page) {
            for (QWidget* widget : widgetsIn(root)) {
                if (!isShown(widget) || !widget->isEnabled()) continue;
                const Target target{pathOf(widget), page};
                if (isValueControl(widget)) found.valueControls.push_back(target);
                if (isTextField(widget)) found.fields.push_back(target);
                if (isDrawnSurface(widget)) found.surfaces.push_back(target);
                if (qobject_cast<QTableView*>(widget)) found.tables.push_back(target);
            }
        };
        if (!table.opener) {
            for (int page = 0; page < pages().count(); ++page) {
                pages().setCurrentIndex(page);
                note(pages().widget(page), page);
                found.pagesShown.push_back(page);
            }
            return found;
        }
        QWidget* opened = open(table);
        if (!opened) return found;
        note(opened, -1);
        found.pagesShown.push_back(-1);
        leave(opened, Leave::closeButton);
        return found;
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
        const auto at = [](QWidget* opened, const Target& target) {
            QWidget* widget = widgetAt(opened, target.path);
            EXPECT_NE(widget, nullptr) << target.path.toStdString();
            return widget;
        };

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
                        if (QWidget* widget = at(opened, control)) turnWheel(widget, turn.notch, turn.notches);
                    });

        for (const auto& surface : found.surfaces)
            for (int pixels = 0; pixels <= 4; ++pixels)
                row(table, Kind::press, surface.path,
                    QStringLiteral("press and release, %1 pixels of motion").arg(pixels), surface.page,
                    [&](QWidget* opened) {
                        if (QWidget* widget = at(opened, surface)) pressAndRelease(widget, pixels);
                    });

        for (const auto& field : found.fields) {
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
                    turnWheel(slider, notchUp, 1);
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
        QWidget* opened = open(table);
        if (!opened) return;
        const bool hasEditor = [&] {
            for (QWidget* widget : widgetsIn(opened))
                if (qobject_cast<PointEditorView*>(widget) && isShown(widget)) return true;
            return false;
        }();
        leave(opened, Leave::closeButton);
        if (!hasEditor) return;
        row(table, Kind::mustChange, QStringLiteral("point editor"),
            QStringLiteral("a drag from the third point, 30 pixels up"), -1, [](QWidget* shown) {
                PointEditorView* editor = nullptr;
                QPointF point;
                for (QWidget* widget : widgetsIn(shown)) {
                    if (!isShown(widget)) continue;
                    if (auto* manual = qobject_cast<v2CurveEditorView*>(widget))
                        editor = manual, point = manual->toView(manual->inputCurveValues[2]);
                    else if (auto* quad = qobject_cast<QuadCurveEditorView*>(widget))
                        editor = quad, point = quad->toView(quad->inputCurveValues[2]);
                }
                ASSERT_NE(editor, nullptr);
                const QPoint from = fromYUp(editor, point).toPoint();
                QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, from);
                for (int up = 2; up <= 30; up += 2) QTest::mouseMove(editor, from - QPoint(0, up));
                QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 30));
            });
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
    InForce before_;
    std::optional<std::string> acvInForce_;
    std::map<QString, std::map<Kind, int>> counts_;
    int saves_ = 0;
};

TEST_F(GestureTable, NoGestureChangesWhatIsInForceInAnyWindow) {
    // The windows the screens open, found in a scratch main window of their
    // own (its buttons change its own settings only).
    std::vector<WindowOpener> openers;
    {
        MainWindow scratch(std::make_shared<AppDelegate>());
        openers = findWindowOpeners(scratch);
        flush();
    }
    services.alerts->shown.clear();
    ASSERT_GE(openers.size(), 7u) << "the dialogs, panels and tool windows";

    std::vector<TableWindow> windows{{QStringLiteral("Main window"), std::nullopt, false}};
    for (const auto& opener : openers) {
        const QString where = opener.page == 0   ? QStringLiteral("blending page")
                              : opener.page == 1 ? QStringLiteral("linearization page")
                                                 : QStringLiteral("Window menu");
        const QString name = QStringLiteral("%1 (%2, %3)").arg(opener.windowName, where, opener.trigger);
        windows.push_back({name, opener, false});
        // A window that shows a point editor once a channel is chosen has
        // rows in that state too.
        QWidget* opened = openWindow(window(), opener);
        ASSERT_NE(opened, nullptr) << name.toStdString();
        const bool channels = holdsHiddenPointEditor(opened);
        opened->close();
        flush();
        if (channels) windows.push_back({name + QStringLiteral(", a channel chosen"), opener, true});
    }

    before_ = inForce();
    for (const auto& table : windows) {
        SCOPED_TRACE(table.name.toStdString());
        runWindow(table);
    }
    printCounts();
}

} // namespace
} // namespace appui
