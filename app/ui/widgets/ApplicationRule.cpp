/*
 * Installs one named event filter for the whole application, owned by the application.
 */
#include "app/ui/widgets/ApplicationRule.h"

#include <QApplication>
#include <string>

#include "platform/FatalError.h"

namespace appui {

void installApplicationRuleOnce(const char* name, const char* who, const std::function<QObject*(QApplication&)>& make) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    platform::precondition(application != nullptr, std::string(who) + ": no QApplication is running");
    // The rule is looked up by name among the application's direct children, so a repeated call
    // returns before `make` runs.
    if (application->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) return;
    QObject* rule = make(*application);
    // As the application's child, the rule is deleted with it.
    rule->setParent(application);
    rule->setObjectName(QString::fromLatin1(name));
    application->installEventFilter(rule);
}

} // namespace appui
