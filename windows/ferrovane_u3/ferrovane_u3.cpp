#include "windows/ferrovane_u3/ferrovane_u3.h"

#include "app/design.h"
#include "app/handlers.h"

TfDC* fDC = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {1192, 312},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint};

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfDC::TfDC(QWidget* mainWindow) : QDialog(mainWindow) {
    fDC = this;
    design::build(*this, kFrame);
    handlers::runHandler([this] { FormCreate(); });
}

void TfDC::FormCreate() {}
