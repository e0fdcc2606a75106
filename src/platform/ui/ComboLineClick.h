#pragma once
// A line of a drop-down list clicked with the mouse is taken at once, however soon after the list
// opened: Qt ignores a release that comes quickly after the opening, and the list then stays open
// and swallows the next click elsewhere (an Ok clicked at once only closes it).

class QComboBox;

namespace zelvo::ui {

void takeClickedLinesAtOnce(QComboBox& combo);

}  // namespace zelvo::ui
