#include "windows/windows.h"

#include "windows/ferrovane_u1/ferrovane_u1.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <unistd.h>

#include <string_view>
#include <vector>

namespace {

// The program's icon at the sizes title bars, task bars and switchers take,
// each drawn for its size: every size an icon holds is decoded and sent to
// the X server when a window is created. Each is the installed hicolor
// theme's file, the one the desktop's menu shows, where the program is
// installed, else the same icon built in. The files are found by their
// place in the theme rather than through an icon-theme look-up, whose first
// use reads the whole hicolor index: a quarter more instructions until the
// main window's first frame.
QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QString name = QStringLiteral("hicolor/%1x%1/apps/" FERROVANE_APP_ID ".png").arg(size);
        QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("icons/") + name);
        if (file.isEmpty())
            file = QStringLiteral(":/") + name;
        icon.addFile(file, QSize(size, size));
    }
    return icon;
}

// Without a display the platform plugin ends the program with a fatal
// message, an abort and a core dump, after warnings of its own. While the
// application connects to the display its messages are held back: a fatal
// one becomes a single line and an ordinary exit, the others are passed on
// once it is connected.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler passedOn = nullptr;
std::vector<HeldMessage> held;

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        constexpr std::string_view line =
            "ferrovane: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY) is reachable\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(1);
    }
    held.push_back({type, QByteArray(context.category), text});
}

void passOnHeld() {
    qInstallMessageHandler(passedOn);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Windows are designed at 120 pixels per inch and scale themselves by the
    // screen's logical dpi; fractional device-pixel ratios keep that exact on
    // high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    passedOn = qInstallMessageHandler(holdWhileConnecting);
    QApplication application(argc, argv);
    passOnHeld();
    // Lets desktops match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(FERROVANE_APP_ID));
    // Every window takes the application's icon, the dialogs too.
    QGuiApplication::setWindowIcon(programIcon());
    createWindows();
    fFerrovane->show();
    application.exec();
    destroyWindows();
    return 0;
}
