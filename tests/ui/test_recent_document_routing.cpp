/*
 * Checks that choosing a file from Open Recent hands it to the screen that registered its
 * extension and brings that screen's tab forward. It also checks what happens when no screen
 * claims the file. RoutedScreens puts placeholder widgets into the window's two screen places and
 * registers each with the window's router. Each registration's callback appends a labelled path to
 * `opened`, so a test can compare exactly what was routed. The cases reach routing through the
 * recentDocumentChosen signal or through openRecentDocument, and the last test drives a bare
 * RecentDocumentRouter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>
#include <QTabWidget>

#include "app/ui/blending/v2InkModelBlendingViewController.h"
#include "app/ui/shell/AppDelegate.h"
#include "app/ui/shell/ApplicationShell.h"
#include "app/ui/shell/MainWindow.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/support/scratch_files.h"

namespace appui {

namespace {

// Two stand-in screens in the two tabs, each noting the files it is handed.
struct RoutedScreens {
    // The widgets are parented to the window's two places, so each registration is tied to a tab.
    // The callbacks capture `this`, so `opened` must be alive whenever routing can call them.
    explicit RoutedScreens(MainWindow& window) {
        blending = new QWidget(window.blendingScreenPlace());
        linearization = new QWidget(window.linearizationScreenPlace());
        auto& router = window.recentDocumentRouter();
        // Kinds are registered as "jpg" and "TIFF", while the cases below pass ".tiff" and
        // ".QUAD", so matching is shown to ignore case.
        router.registerScreen(blending, {QStringLiteral("jpg"), QStringLiteral("TIFF")},
                              [this](const std::filesystem::path& f) { opened.push_back("blending " + f.string()); });
        router.registerScreen(linearization, {QStringLiteral("quad"), QStringLiteral("txt")},
                              [this](const std::filesystem::path& f) { opened.push_back("linear " + f.string()); });
    }
    QWidget* blending;
    QWidget* linearization;
    std::vector<std::string> opened;
};

// Reads the first QTabWidget found under the window. The expected indices below put the blending
// place at 0 and the linearization place at 1.
int currentTab(MainWindow& window) { return window.findChild<QTabWidget*>()->currentIndex(); }

} // namespace

TEST(RecentDocumentRouting, EachKindGoesToTheScreenThatRegisteredItAndBringsItsTabForward) {
    struct Case {
        const char* file;
        const char* opened;
        int tab;
    };
    const Case cases[] = {
        {"/prints/wedge.txt", "linear /prints/wedge.txt", 1},
        {"/prints/K7.QUAD", "linear /prints/K7.QUAD", 1},
        {"/prints/scan.jpg", "blending /prints/scan.jpg", 0},
        {"/prints/scan.tiff", "blending /prints/scan.tiff", 0},
    };
    // Each case builds a fresh shell and fresh screens, so no routing or tab state carries over
    // from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ApplicationShell shell;
        auto& window = shell.mainWindow();
        RoutedScreens screens(window);
        // Starts on the opposite tab (0 becomes 1, 1 becomes 0), so the tab check below can only
        // pass if routing actually switched tabs.
        window.findChild<QTabWidget*>()->setCurrentIndex(c.tab == 0 ? 1 : 0);

        emit window.recentDocumentChosen(QString::fromUtf8(c.file));
        // Exactly one callback ran, with the path passed through unchanged. For example,
        // "/prints/K7.QUAD" reaches the linearization lambda and is recorded as "linear
        // /prints/K7.QUAD".
        EXPECT_EQ(screens.opened, std::vector<std::string>{c.opened});
        EXPECT_EQ(currentTab(window), c.tab);
    }
}

TEST(RecentDocumentRouting, AKindNoScreenOpensIsLoggedAndChangesNothing) {
    ApplicationShell shell;
    // The recording presenter is installed as the global alert service before anything in the
    // window can raise an alert.
    auto alerts = std::make_shared<platform::RecordingAlertPresenter>();
    platform::services().alerts = alerts;
    auto& window = shell.mainWindow();
    RoutedScreens screens(window);
    window.findChild<QTabWidget*>()->setCurrentIndex(1);
    platform::LogCapture log;

    // One file has a kind that no screen registered, and the other has no extension at all; both
    // must be refused.
    window.openRecentDocument("/prints/notes.pdf");
    window.openRecentDocument("/prints/no-extension");
    QApplication::processEvents(); // the alerts come once the choice has returned
    EXPECT_TRUE(screens.opened.empty());
    // The tab set to 1 above is unchanged, so a refused file brings no screen forward.
    EXPECT_EQ(currentTab(window), 1);
    EXPECT_TRUE(log.devLogContains("No screen opens notes.pdf"));
    // Two alerts means one per refused file, not one for the pair.
    ASSERT_EQ(alerts->shown.size(), 2u) << "chosen from the menu, each says why it does not open";
    EXPECT_EQ(alerts->shown[0].messageText, "“notes.pdf” cannot be opened from Open Recent.");
}

// The image panel tones and notes in Open Recent any picture typed into it.
TEST(RecentDocumentRouting, APictureOfAKindThePanelDoesNotListReopensFromEitherScreen) {
    // The file is written as PNG, which the panel's list does not include, yet it must still open
    // from either tab.
    test_support::ScratchDirectory dir;
    const auto file = dir.file("scan.png");
    QImage picture(12, 8, QImage::Format_Grayscale8);
    picture.fill(128);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    for (const int tab : {0, 1}) {
        ApplicationShell shell;
        auto alerts = std::make_shared<platform::RecordingAlertPresenter>();
        platform::services().alerts = alerts;
        auto& window = shell.mainWindow();
        // Tab 0 and then tab 1 are tried, each with a new shell, so the picture is shown to reach
        // the blending screen from both.
        window.findChild<QTabWidget*>()->setCurrentIndex(tab);
        emit window.recentDocumentChosen(QString::fromStdString(file.string()));
        EXPECT_EQ(currentTab(window), 0);
        EXPECT_EQ(window.blendingScreen()->imageSize, QSize(12, 8));
        EXPECT_TRUE(alerts->shown.empty()) << "no alert that it cannot be opened";
    }
    // Clears the platform's Open Recent list, because the open above noted the picture there.
    platform::QtRecentDocuments().clearRecentDocuments();
}

TEST(RecentDocumentRouting, ALaterRegistrationOfAKindReplacesTheEarlierOne) {
    // A router on its own with null widgets: only the callbacks matter here. "TXT", registered
    // second, replaces "txt", so the ".Txt" path runs the second callback, and an unregistered
    // ".csv" gets no route.
    RecentDocumentRouter router;
    std::string openedBy;
    router.registerScreen(nullptr, {QStringLiteral("txt")}, [&](const auto&) { openedBy = "first"; });
    router.registerScreen(nullptr, {QStringLiteral("TXT")}, [&](const auto&) { openedBy = "second"; });
    const auto* route = router.routeFor("/a/b.Txt");
    ASSERT_NE(route, nullptr);
    route->open("/a/b.Txt");
    EXPECT_EQ(openedBy, "second");
    EXPECT_EQ(router.routeFor("/a/b.csv"), nullptr);
}

} // namespace appui
