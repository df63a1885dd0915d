#pragma once

#include <QString>

#include <array>
#include <span>

class QLineEdit;
class QWidget;

// A window's rows: each edit box with the controls beside it that can show
// its unit, a drop-down list or a label. Where a window shows one of two
// controls at the same place (a radius's list over the area's), both are
// listed and the one shown is the unit; a box with none shown has no unit
// (the dielectric constant). The keyboard opens a row's list from its box,
// and screen readers hear a value with its unit, from this one table.
namespace rows {

struct Row {
    const char* box;
    std::array<const char*, 2> units{};  // control names, in the order they are looked at
};

// Keeps the rows on the window's boxes; the controls must already exist.
void set(QWidget& window, std::span<const Row> rows);

// The control that shows box's unit now, or nullptr where none is shown.
QWidget* unitOf(const QLineEdit* box);

// The unit as the user sees it: a list's current item or a label's caption.
QString unitText(const QWidget* unit);

// The caption a screen reader names a box by: its buddy label's, else the
// box's own accessible name (a box with no caption beside it).
QString captionOf(const QLineEdit* box);

// The box whose unit the control shows, or nullptr.
QLineEdit* boxOf(const QWidget* unit);

}  // namespace rows
