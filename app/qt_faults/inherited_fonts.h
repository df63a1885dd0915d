#pragma once

class QWidget;

// Qt fault: when a window moves to a screen of another dpi, Qt 6.4 applies
// every widget's font again and takes the whole font, what it inherits
// included, for the widget's own, so that the window's next font no longer
// reaches its controls. Seen in Qt 6.4.2 (Debian 12); not in 6.8.2 (Debian
// 13, and the build for Windows). In which version between the two it went is
// not known, and none between is built with: it applies before 6.8, checked
// both when the program is built and when it runs (a program built with 6.4
// may run with a newer Qt).
namespace inherited_fonts {

// Gives each widget of the window back only the font it sets itself, before
// the window is scaled again for its new screen.
void release(QWidget* window);

}  // namespace inherited_fonts
