// The application's main window on a real display, reporting what a script
// driving it with real X input needs to know, one line each:
//
//   ready <name> <x> <y> <w> <h>      where a shown control is on the screen (global
//                                     pixels), once the window is on it and when it moves
//   handle <slider> <x> <y>           the centre of a slider's knob
//   popup <name> <index> <text>       a pop-up's selected item, when it changes
//   slider <name> <value>             a tone slider's value, when it changes
//   state printer=<n> inkset=<name> media=<name> toner=<name> channels=<n>
//         tone=<the nine tone sliders' values> lab=<the nine Lab read-outs>
//   lnotes <the linearization notes, line feeds as \n>  when they change
//   editor shown=<graph|channel> gamma=<shown> boost=<shown> channel=<pop-up index>
//          focus=<control with the keyboard> channels=<pop-up items> points=<n>
//          ordered=<0|1> axis=<top axis labels>
//          active=<input>,<value>  (the point last pressed or dragged)
//                                     the custom curve editor, when it changes,
//                                     after "ready" lines of its controls and
//                                     the gamma slider's "handle" line;
//                                     "editor closed" when it closes
//   notes <the summary's cyan line>   when the blend summary changes
//   preview <generation> <w> <h> <dark rgb> <mid rgb> <light rgb>
//   linearization quad=<file shown> channels=<n> measured=<file shown> linearized=<channels>
//                                     the linearization screen, when it changes
//   smoothing window=<n> spline=<weight> export=<pop-up index>
//                                     the linearization's settings, when they change
//   manual fields=<input>|<output> points=<x,y;...>  the manual target dialog's fields
//                                     and points (percent), after "ready" lines of its
//                                     controls, when they change; "manual closed"
//   scroll <scroller> <value> <maximum>  a screen scrolled; the places of its
//                                     controls follow as "ready" and "handle" lines
//   button <name> title=<text> under=<0|1>  a button that reads otherwise while
//                                     Option is held over it (OK, Accept, Finish
//                                     Editing, Sort): its title and whether the
//                                     pointer is over it, when they change
//   alt <down|up> <n>                 the Alt key as the application last received
//                                     it, after the "button" lines it brought
//   clipboard <text>                  the clipboard's text, when it changes
// and what any window shows (window_reports.h): the keyboard, the focus and
// what the focused control holds, dialogs, alerts, menus, pop-up lists, the
// mouse input handled, and "drawn" once the file XVFB_DRAW_REQUEST names
// appears.
//
//   blending_screen_driver window          the window, until it closes
//   blending_screen_driver as-opened       the same at the size it opens at
//   blending_screen_driver read-quad FILE  the product's reader on a .quad file:
//       "quad <header> <channels> <K at 0, 128, 255> <sum of the last two channels>
//        <largest value of each channel, comma-separated>" or "unreadable"
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include "app/curves/quad/QuadDataFile.h"
#include "app/ui/blending/v2InkModelBlendingViewController.h"
#include "app/ui/editors/CustomCurveEditorVC.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/editors/v2LinearizationManualCurveViewController.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/linearization/qcv2LinearizationViewController.h"
#include "app/ui/preview/ColorPreviewImageView.h"
#include "app/ui/preview/TonedPreviewRenderer.h"
#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"
#include "platform/FileIO.h"
#include "window_reports.h"

namespace {

void printLine(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString geometryLine(const QWidget* widget) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("ready %1 %2 %3 %4 %5")
        .arg(widget->objectName())
        .arg(origin.x())
        .arg(origin.y())
        .arg(widget->width())
        .arg(widget->height());
}

QString handleLine(const QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect knob = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QPoint centre = slider->mapToGlobal(knob.center());
    return QStringLiteral("handle %1 %2 %3").arg(slider->objectName()).arg(centre.x()).arg(centre.y());
}

void printHandle(const QSlider* slider) { printLine(handleLine(slider)); }

// The custom curve editor as the user sees it: the whole set's graph or one
// channel's curve, the gamma and boost shown, the channel chosen and the
// pop-up's items, the control with the keyboard, the curve's points and
// whether they run in x order, and the graph's top axis labels.
QString editorState(appui::CustomCurveEditorVC& editor) {
    const auto& points = editor.quadEditor->inputCurveValues;
    bool ordered = true;
    for (qsizetype i = 1; i < points.size(); ++i)
        if (!(points[i].x() > points[i - 1].x())) ordered = false;
    QStringList channels;
    for (int i = 0; i < editor.curveNameList->count(); ++i) channels << editor.curveNameList->itemText(i);
    auto* axis = editor.quadCurveGraph->xAxis().get();
    QStringList labels;
    for (std::int64_t i = 0; i < axis->entryCount(); ++i) labels << axis->getFormattedLabel(i);
    // The point last pressed or dragged, in the channel's input (0 to 255)
    // and value (0 to 65535).
    const auto* view = editor.quadEditor;
    const QPointF active = view->activePoint;
    const QWidget* focus = editor.focusWidget();
    return QStringLiteral("editor shown=%1 gamma=%2 boost=%3 channel=%4 focus=%5 ")
               .arg(view->isVisible() ? QStringLiteral("channel") : QStringLiteral("graph"), editor.gammaLabel->text(),
                    editor.boostLabel->text())
               .arg(editor.curveNameList->currentIndex())
               .arg(focus ? focus->objectName() : QStringLiteral("none")) +
           QStringLiteral("channels=%1 points=%2 ordered=%3 axis=%4 active=%5,%6")
               .arg(channels.join(',').replace(' ', '_'))
               .arg(points.size())
               .arg(ordered ? 1 : 0)
               .arg(labels.join(',').replace(' ', '_'))
               .arg(std::lround(active.x()))
               .arg(std::lround(active.y()));
}

// The Alt key as the application receives it: its presses and releases,
// counted, and whether it was last pressed.
class AltKeyWatch : public QObject {
public:
    int events = 0;
    bool down = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
                down = event->type() == QEvent::KeyPress;
                ++events;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QString rgb(QRgb c) { return QStringLiteral("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

int readQuad(const char* file) {
    std::string bytes;
    curves::QuadDataFile quad;
    if (!platform::readWholeFile(file, bytes, curves::quadtext::maximumFileBytes) ||
        !quad.load(curves::quadtext::linesFromText(bytes)) || !quad.inputQuadCurveArray) {
        printLine(QStringLiteral("unreadable"));
        return 1;
    }
    const auto& curves = *quad.inputQuadCurveArray;
    double lastTwo = 0;
    for (std::size_t c = curves.size() >= 2 ? curves.size() - 2 : 0; c < curves.size(); ++c)
        lastTwo += std::accumulate(curves[c].begin(), curves[c].end(), 0.0);
    QStringList largest;
    for (const auto& curve : curves)
        largest << QString::number(curve.empty() ? 0 : *std::max_element(curve.begin(), curve.end()));
    printLine(QStringLiteral("quad %1 %2 %3 %4 %5 %6 %7")
                  .arg(QString::fromStdString(quad.printerInfo).replace(' ', '_'))
                  .arg(curves.size())
                  .arg(curves[0][0])
                  .arg(curves[0][128])
                  .arg(curves[0][255])
                  .arg(lastTwo)
                  .arg(largest.join(',')));
    return 0;
}

int runWindow(bool asOpened) {
    // The dialogs drawn by Qt itself, the same on every desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    appui::ApplicationShell shell;
    auto& window = shell.mainWindow();
    auto* tabs = window.findChild<QTabWidget*>();
    window.move(0, 0);
    if (!asOpened) window.resize(1200, 800);
    window.show();
    auto* screen = window.blendingScreen();

    const QList<QComboBox*> popUps{screen->printerModelSelectionMenu, screen->inkSetPopupSelectionMenu,
                                   screen->mediaTypePopupMenu, screen->tonerSelectionPopupMenu};
    const QList<QSlider*> sliders{
        screen->cyanHighlightSlider,    screen->cyanMidtoneSlider,    screen->cyanShadowSlider,
        screen->magentaHighlightSlider, screen->magentaMidtoneSlider, screen->magentaShadowSlider,
        screen->yellowHighlightSlider,  screen->yellowMidtoneSlider,  screen->yellowShadowSlider};
    const QList<QLabel*> readOuts{screen->highlightLabLLabel, screen->highlightLabALabel, screen->highlightLabBLabel,
                                  screen->midtoneLabLLabel,   screen->midtoneLabALabel,   screen->midtoneLabBLabel,
                                  screen->shadowLabLLabel,    screen->shadowLabALabel,    screen->shadowLabBLabel};
    const auto printState = [=] {
        QStringList tone;
        for (QSlider* slider : sliders) tone << QString::number(slider->value());
        QStringList lab;
        for (QLabel* label : readOuts) lab << label->text();
        printLine(QStringLiteral("state printer=%1 inkset=%2 media=%3 toner=%4 channels=%5 tone=%6 lab=%7")
                      .arg(screen->printerModelSelectionMenu->currentIndex())
                      .arg(screen->inkSetPopupSelectionMenu->currentText().replace(' ', '_'))
                      .arg(screen->mediaTypePopupMenu->currentText().replace(' ', '_'))
                      .arg(screen->tonerSelectionPopupMenu->currentText().replace(' ', '_'))
                      .arg(screen->printerModelSelection)
                      .arg(tone.join(','), lab.join(',').replace(' ', '_')));
    };
    for (QComboBox* popUp : popUps)
        QObject::connect(popUp, &QComboBox::currentIndexChanged, popUp, [=](int index) {
            printLine(QStringLiteral("popup %1 %2 %3").arg(popUp->objectName()).arg(index).arg(popUp->currentText()));
            // The Lab read-outs show a blend one event-loop turn after it
            // is made: the state is printed the turn after that.
            QTimer::singleShot(0, popUp, [=] { QTimer::singleShot(0, printState); });
        });
    for (QSlider* slider : sliders)
        QObject::connect(slider, &QSlider::valueChanged, slider, [=](int value) {
            printLine(QStringLiteral("slider %1 %2").arg(slider->objectName()).arg(value));
        });

    auto* linearization = window.linearizationScreen();
    // Where the controls are on the screen: printed once the window is on
    // it, and again for each one that moves (a screen shown or scrolled).
    const QStringList linearizationControls{QStringLiteral("loadQuadFilePressed"),
                                            QStringLiteral("loadMeasurmentData"),
                                            QStringLiteral("CustomCurveEditor"),
                                            QStringLiteral("ShowManualCurve"),
                                            QStringLiteral("quadNotesOutlet"),
                                            QStringLiteral("saveButtonPressed"),
                                            QStringLiteral("exportFileOptionsPopupButton"),
                                            QStringLiteral("movingAverageSmoothingSlider"),
                                            QStringLiteral("splineSmoothingSlider"),
                                            QStringLiteral("ogMeasurementTableView"),
                                            QStringLiteral("sortButton"),
                                            QStringLiteral("movingAverageSmoothingWindowSizeLabel"),
                                            QStringLiteral("splineSmoothingSliderLabel")};
    QList<QWidget*> placed;
    for (QComboBox* popUp : popUps) placed << popUp;
    for (QSlider* slider : sliders) placed << slider;
    for (const char* name : {"loadImageButton", "saveQuadButton", "mainImageView", "blendedSampleView", "inkPercentGraph"})
        placed << screen->findChild<QWidget*>(QString::fromLatin1(name));
    for (const QString& name : linearizationControls) placed << linearization->findChild<QWidget*>(name);
    QHash<const QWidget*, QString> lastPlaces;
    QString lastTabPlace;
    const auto printPlaces = [&] {
        if (!isOnScreen(&window)) return;
        for (QWidget* control : placed) {
            if (!control || !control->isVisible()) continue;
            QString place = geometryLine(control);
            if (auto* slider = qobject_cast<QSlider*>(control)) place += "\n" + handleLine(slider);
            if (lastPlaces.value(control) == place) continue;
            lastPlaces.insert(control, place);
            printLine(place);
        }
        const QRect tab = tabs->tabBar()->tabRect(1);
        const QPoint at = tabs->tabBar()->mapToGlobal(tab.topLeft());
        const QString tabPlace = QStringLiteral("ready linearizationTab %1 %2 %3 %4")
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(tab.width())
                                     .arg(tab.height());
        if (tabPlace == lastTabPlace) return;
        // The first time: the window's state with its places.
        if (lastTabPlace.isEmpty()) printState();
        lastTabPlace = tabPlace;
        printLine(tabPlace);
    };
    // Knob positions follow the values.
    for (QSlider* slider : sliders)
        QObject::connect(slider, &QSlider::valueChanged, slider, [slider] { printHandle(slider); });
    // A scrolled screen moves its controls: their places follow the line.
    for (QScrollArea* scroller : window.findChildren<QScrollArea*>()) {
        auto* bar = scroller->verticalScrollBar();
        QObject::connect(bar, &QScrollBar::valueChanged, scroller, [=, &printPlaces](int value) {
            printLine(QStringLiteral("scroll %1 %2 %3").arg(scroller->objectName()).arg(value).arg(bar->maximum()));
            printPlaces();
        });
    }

    // What changes later than an action: the summary, the preview, dialogs.
    QString lastNotes;
    std::uint64_t lastPreview = 0;
    QString lastLinearizationNotes;
    QString lastEditorState;
    QString lastLinearization;
    QString lastSmoothing;
    QString lastManual;
    QHash<QString, QString> lastButtons;
    const WindowReports reports(printLine, qEnvironmentVariable("XVFB_DRAW_REQUEST"));
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, [] {
        printLine(QStringLiteral("clipboard ") + QApplication::clipboard()->text());
    });
    AltKeyWatch alt;
    qApp->installEventFilter(&alt);
    int lastAltEvents = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        printPlaces();
        const QString notes = QString::fromStdString(screen->quadData->quadNotes.value_or(""));
        if (notes != lastNotes) {
            lastNotes = notes;
            for (const QString& line : notes.split('\n'))
                if (line.startsWith(QStringLiteral("Cyan"))) printLine(QStringLiteral("notes ") + line);
        }
        const std::uint64_t shown = screen->previewRenderer().shownGeneration();
        if (shown != lastPreview && screen->mainImageView->hasImage() && screen->imageSize) {
            lastPreview = shown;
            // The picture's size, and colours of what is on screen (toned
            // at the view's size).
            const QImage picture = screen->mainImageView->shownImage();
            const int x = picture.width() / 2;
            // A top-to-bottom gradient picture: dark top, light bottom.
            printLine(QStringLiteral("preview %1 %2 %3 %4 %5 %6")
                          .arg(shown)
                          .arg(screen->imageSize->width())
                          .arg(screen->imageSize->height())
                          .arg(rgb(picture.pixel(x, picture.height() / 10)))
                          .arg(rgb(picture.pixel(x, picture.height() / 2)))
                          .arg(rgb(picture.pixel(x, picture.height() * 9 / 10))));
        }
        const QString linearizationNotes = linearization->quadNotesOutlet->toPlainText();
        if (linearizationNotes != lastLinearizationNotes) {
            lastLinearizationNotes = linearizationNotes;
            printLine(QStringLiteral("lnotes ") + QString(linearizationNotes).replace('\n', QStringLiteral("\\n")));
        }
        appui::CustomCurveEditorVC* editor = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* curves = qobject_cast<appui::CustomCurveEditorVC*>(top); curves && curves->isVisible())
                editor = curves;
        // The manual target dialog: where its controls are, then its fields
        // and its points (percent of the box), each time they change.
        QString manualNow;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* manual = qobject_cast<appui::v2LinearizationManualCurveViewController*>(top);
            if (!manual || !manual->isVisible()) continue;
            for (QWidget* control :
                 {static_cast<QWidget*>(manual->curveEditor), static_cast<QWidget*>(manual->inputValueLabel),
                  static_cast<QWidget*>(manual->outputValueLabel), static_cast<QWidget*>(manual->okButton),
                  manual->findChild<QWidget*>(QStringLiteral("useStandardCompressionButton"))})
                manualNow += geometryLine(control) + "\n";
            QStringList points;
            const auto* view = manual->curveEditor;
            for (const QPointF& p : view->inputCurveValues) points << QString::asprintf("%.2f,%.2f", p.x(), p.y());
            manualNow += QStringLiteral("manual fields=%1|%2 points=%3")
                             .arg(manual->inputValueLabel->text(), manual->outputValueLabel->text(), points.join(';'));
        }
        if (manualNow != lastManual) {
            lastManual = manualNow;
            printLine(manualNow.isEmpty() ? QStringLiteral("manual closed") : manualNow);
        }
        // Its controls move as it switches between the graph and a channel:
        // their places are reported again whenever they have moved.
        QString editorNow;
        if (editor) {
            const QList<QWidget*> controls{
                editor->quadEditor,     editor->curveNameList, editor->acceptEditButton, editor->finishEditingButton,
                editor->quadCurveGraph, editor->gammaSlider,   editor->boostSlider};
            for (QWidget* control : controls)
                editorNow += geometryLine(control) + (control->isVisible() ? "\n" : " hidden\n");
            editorNow += handleLine(editor->gammaSlider) + "\n";
            editorNow += editorState(*editor);
        }
        if (editorNow != lastEditorState) {
            lastEditorState = editorNow;
            printLine(editor ? editorNow : QStringLiteral("editor closed"));
        }
        QList<QPushButton*> optionButtons{linearization->sortButton};
        if (editor) optionButtons << editor->acceptEditButton << editor->finishEditingButton;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* manual = qobject_cast<appui::v2LinearizationManualCurveViewController*>(top);
                manual && manual->isVisible())
                optionButtons << manual->okButton;
        // A button hidden and shown again is reported again.
        QHash<QString, QString> buttonsNow;
        for (QPushButton* button : optionButtons) {
            if (!button->isVisible()) continue;
            const QString line = QStringLiteral("button %1 title=%2 under=%3")
                                     .arg(button->objectName(), button->text())
                                     .arg(button->underMouse() ? 1 : 0);
            buttonsNow.insert(button->objectName(), line);
            if (lastButtons.value(button->objectName()) != line) printLine(line);
        }
        lastButtons = buttonsNow;
        if (alt.events != lastAltEvents) {
            lastAltEvents = alt.events;
            printLine(QStringLiteral("alt %1 %2")
                          .arg(alt.down ? QStringLiteral("down") : QStringLiteral("up"))
                          .arg(alt.events));
        }
        const auto& model = linearization->model;
        const QString now = QStringLiteral("linearization quad=%1 channels=%2 measured=%3 linearized=%4")
                                .arg(linearization->quadCurveFileNameLabel->text().replace(' ', '_'))
                                .arg(model.quadData ? model.quadData->inkList.size() : 0)
                                .arg(linearization->measurementFileNameLabel->text().replace(' ', '_'))
                                .arg(model.quadData && model.quadData->outputQuadCurveArray
                                         ? model.quadData->outputQuadCurveArray->size()
                                         : 0);
        if (now != lastLinearization) {
            lastLinearization = now;
            printLine(now);
        }
        const QString smoothing = QStringLiteral("smoothing window=%1 spline=%2 export=%3")
                                      .arg(model.avgWindowSize)
                                      .arg(model.splinePercent)
                                      .arg(linearization->exportFileOptionsPopupButton->currentIndex());
        if (smoothing != lastSmoothing) {
            lastSmoothing = smoothing;
            printLine(smoothing);
        }
    });
    watch.start(30);

    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vellumcrest"));
    QApplication::setApplicationName(QStringLiteral("Tintsmith"));
    const std::string mode = argc > 1 ? argv[1] : "window";
    if (mode == "read-quad" && argc > 2) return readQuad(argv[2]);
    return runWindow(mode == "as-opened");
}
