#include "windows/windows.h"

#include "windows/ferrovane_u1/ferrovane_u1.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

namespace {

// Whether the program's icon is installed where the desktop's icon themes
// fall back to. Asked first because the themes' first look-up reads the
// whole hicolor index, some milliseconds of every start, and would find
// nothing for a build run where it was built.
bool iconInstalled() {
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("icons/hicolor/32x32/apps/" FERROVANE_APP_ID ".png"))
                .isEmpty();
}

// The theme's icon where the program's is installed, the one the desktop's
// menu shows for it; else the same icon built in. Either at the sizes title
// bars, task bars and switchers take, each drawn for its size: every size an
// icon holds is decoded and sent to the X server when a window is created,
// and the themes hold sizes up to 256 pixels.
QIcon programIcon() {
    const QIcon installed = iconInstalled() ? QIcon::fromTheme(QStringLiteral(FERROVANE_APP_ID)) : QIcon();
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        if (const QPixmap drawn = installed.pixmap(QSize(size, size), 1.0); !drawn.isNull())
            icon.addPixmap(drawn);
        else
            icon.addFile(QStringLiteral(":/hicolor/%1x%1/apps/" FERROVANE_APP_ID ".png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Windows are designed at 120 pixels per inch and scale themselves by the
    // screen's logical dpi; fractional device-pixel ratios keep that exact on
    // high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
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
