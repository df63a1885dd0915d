// Qt 6.8's bridge writes a warning for every request about a gone object
// (bridge_warnings.h says which fault and which Qt versions).

#include "app/qt_faults/bridge_warnings.h"

#include <QLatin1StringView>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QString>
#include <QVersionNumber>
#include <QtGlobal>

#include <cstring>

namespace bridge_warnings {
namespace {

QtMessageHandler passedOn = nullptr;

bool aboutAGoneObject(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    return type == QtWarningMsg && context.category && std::strcmp(context.category, "qt.accessibility.atspi") == 0 &&
           text.startsWith(QLatin1StringView("Could not find accessible on path:"));
}

void leaveOutGoneObjects(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!aboutAGoneObject(type, context, text))
        passedOn(type, context, text);
}

}  // namespace

void quieten() {
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        return;
    static const bool installed = [] {
        passedOn = qInstallMessageHandler(leaveOutGoneObjects);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace bridge_warnings
