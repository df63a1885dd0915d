// Runs a failing handler whose unexpected-error box is answered with
// "Abort": the program must end inside the handler, with exit code 0.
#include "app/handlers.h"
#include "core/failure.h"
#include "window_support/message_watch.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MessageWatch watch;
    watch.expect(QStringLiteral("Abort"));
    handlers::runHandler([] {
        std::puts("before");
        std::fflush(stdout);
        throw ferrovane::Failure("\"x\" is an invalid float");
    });
    std::puts("after");
    return 3;
}
