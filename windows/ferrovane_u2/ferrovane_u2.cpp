#include "windows/ferrovane_u2/ferrovane_u2.h"

#include "app/design.h"
#include "app/handlers.h"

TfCircuits* fCircuits = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {929, 306},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfCircuits::TfCircuits(QWidget* mainWindow) : QDialog(mainWindow) {
    fCircuits = this;
    design::build(*this, kFrame);
    handlers::runHandler([this] { FormCreate(); });
}

void TfCircuits::FormCreate() {}
