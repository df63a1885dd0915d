#pragma once

#include <QtGlobal>

// Each file of this folder works around one fault of Qt's, and says which
// and in which Qt versions it was seen: 6.4.2 (Debian 12) and 6.8.2 (Debian
// 13, and the one built for Windows). Where a fault is known to belong to
// some versions only, the file checks the version, at compile time and, where
// a program built with one Qt may run with a newer one, at run time too.
// Every other workaround applies from Qt 6.4, the oldest the program builds
// with, up to and including the newest version checked: whether a newer Qt
// still has the fault is not known, so a newer Qt fails qt_faults_test until
// someone has checked each workaround again and raised this figure.
namespace qt_faults {

inline constexpr int kNewestChecked = QT_VERSION_CHECK(6, 8, 2);

}  // namespace qt_faults
