#pragma once

class QComboBox;
class QLineEdit;
class QString;

namespace vexa::app {

// Input boxes are white with black text and can be edited; result boxes are black
// with white text and locked.
void makeInput(QLineEdit* box);
void makeInput(QLineEdit* box, const QString& text);
// Makes the box a result: the result look, locked, and emptied.
void makeResult(QLineEdit* box);
// Gives the look of a result without emptying (for boxes that are results from the start).
void giveResultLook(QLineEdit* box);

bool looksLikeInput(const QLineEdit* box);

// Fixes the box's width so that the longest text it will hold shows whole at the
// box's font (frame and margins included).
void fitWidthToText(QLineEdit* box, const QString& longest);
// The width of the text area of a box: what a text may take without being clipped.
int textAreaWidth(const QLineEdit* box);

// The longest texts the result boxes hold: a number of the air states, savings,
// properties or costs ("-8888.88"), and a cooling coil code (refrigerant, widest
// digits, the greatest rows, tubes high and width).
inline constexpr const char* kLongestNumber = "-8888.88";
inline constexpr const char* kLongestCoilCode = "12DED 88. 88- 888Tx 8888";

void makeInput(QComboBox* combo);
// Locks the combo in the result look and empties its text.
void makeResult(QComboBox* combo);
bool looksLikeInput(const QComboBox* combo);

} // namespace vexa::app
