/*
 * Puts a filter before Qt's message handler that drops one kind of accessibility warning and
 * passes other messages on; below Qt 6.8 it does nothing.
 */
#include "app/bridge_warnings.h"

#include <QLatin1StringView>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstring>

namespace bridge_warnings {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

QtMessageHandler passedOn = nullptr;

bool aboutAGoneObject(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The category can be null, which strcmp does not accept.
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0 &&
           text.startsWith(QLatin1StringView("Could not find accessible on path:"));
}

void leaveOutGoneObjects(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!aboutAGoneObject(type, context, text))
        passedOn(type, context, text);
}

#endif

}  // namespace

void quieten() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Once only: a second installation would return this filter itself, and passedOn would then
    // call it without end.
    static const bool installed = [] {
        passedOn = qInstallMessageHandler(leaveOutGoneObjects);
        return true;
    }();
    Q_UNUSED(installed);
#endif
}

}  // namespace bridge_warnings
