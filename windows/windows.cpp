/*
 * Builds the windows as one ownership tree and ends them through its root.
 */
#include "windows/windows.h"

#include "windows/ferrovane_u1/ferrovane_u1.h"
#include "windows/ferrovane_u2/ferrovane_u2.h"
#include "windows/ferrovane_u3/ferrovane_u3.h"
#include "windows/ferrovane_u4/ferrovane_u4.h"

void createWindows() {
    // Comes first because its constructor sets fFerrovane, the parent passed below.
    new TfFerrovane;
    new TfCircuits(fFerrovane);
    new TfDC(fFerrovane);
    new TfHelp(fFerrovane);
}

void destroyWindows() {
    delete fFerrovane;
    fFerrovane = nullptr;
    // Already deleted as children of the main window, so only cleared.
    fCircuits = nullptr;
    fDC = nullptr;
    fHelp = nullptr;
}
