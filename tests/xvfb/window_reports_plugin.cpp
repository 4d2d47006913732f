// The window reports (window_reports.h) from inside an application the test
// did not build as a driver: the optimised application started by its run
// command. Qt loads the plugin when the environment names it,
//
//   QT_PLUGIN_PATH=<the folder above generic/> QT_QPA_GENERIC_PLUGINS=windowreports:<file>
//
// and the reports go to the file; a screenshot is asked for with
// <file>.draw.
#include <QGenericPlugin>
#include <cstdio>

#include "window_reports.h"

class WindowReportsPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window_reports_plugin.json")

public:
    QObject* create(const QString&, const QString& file) override {
        std::FILE* out = std::fopen(file.toLocal8Bit().constData(), "a");
        if (!out) return nullptr;
        return new WindowReports(
            [out](const QString& line) {
                std::fputs(line.toUtf8().constData(), out);
                std::fputc('\n', out);
                std::fflush(out);
            },
            file + QStringLiteral(".draw"));
    }
};

#include "window_reports_plugin.moc"
