#include "windows/ferrovane_u4/ferrovane_u4.h"

#include "app/design.h"
#include "app/handlers.h"

TfHelp* fHelp = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {303, 171},
                           {952, 537},
                           17,
                           Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint};

}  // namespace

// A child of the main window, so that it closes with it and never keeps the
// program running on its own.
TfHelp::TfHelp(QWidget* mainWindow) : QDialog(mainWindow) {
    fHelp = this;
    design::build(*this, kFrame);
    handlers::runHandler([this] { FormCreate(); });
}

void TfHelp::FormCreate() {}
