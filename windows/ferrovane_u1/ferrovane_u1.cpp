#include "windows/ferrovane_u1/ferrovane_u1.h"

#include "app/design.h"
#include "app/handlers.h"

#include <QMenuBar>

TfFerrovane* fFerrovane = nullptr;

namespace {

const design::Frame kFrame{"Ferrovane",
                           {139, 92},
                           {1080, 355},
                           17,
                           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint};

}  // namespace

TfFerrovane::TfFerrovane() {
    // FormCreate already reaches the window through fFerrovane.
    fFerrovane = this;
    setCentralWidget(new QWidget(this));
    mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));
    design::build(*this, kFrame);
    handlers::runHandler([this] { FormCreate(); });
}

void TfFerrovane::FormCreate() {}
