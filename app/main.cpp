#include "app/windows.h"

#include "windows/ferrovane_u1/ferrovane_u1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Windows are designed at 120 pixels per inch and scale themselves by the
    // screen's logical dpi; fractional device-pixel ratios keep that exact on
    // high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    // Lets desktops match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(FERROVANE_APP_ID));
    createWindows();
    fFerrovane->show();
    application.exec();
    destroyWindows();
    return 0;
}
