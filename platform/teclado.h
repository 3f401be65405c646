// The keys that both programs' windows share, as the window system's own
// controls take them.
//
// Enter: a push button that has the focus takes Enter (Return or the
// keypad's Enter) as a click, as it takes Space, whether or not it is its
// window's default.  Enter elsewhere in a dialog presses the button that the
// window made its default (setDefault), or nothing.  So the programs' buttons
// are never automatic defaults: an automatic default becomes the default when
// it is focused and, in a window with no default of its own, the first one is
// made the default when the window is shown, and Enter in a field would press
// it.
//
// Escape: a dialog closes on Escape (reject) unless it is made SemEscape.
//
// A window that closes while it has the keyboard gives it back to the window
// it belongs to, so the keys go on where the person works, with or without
// a window manager.
#pragma once

#include <functional>

class QCoreApplication;
class QWidget;

namespace platform {

// From now on a focused push button takes Enter as a click, in every window
// of the application.  The programs' application object does this at once;
// a second call does nothing more.
void BotoesTomamEnter(QCoreApplication* aplicacao);

// From now on a window that closes while it is the active window makes
// active the window that it belongs to (its transient parent, else its
// parent's window), or the modal window still open above that one.  A
// window manager would do so; without one the keyboard went to no window at
// all, and a person's keys were lost until a click.  A second call does
// nothing more.
void TecladoVoltaAoDono(QCoreApplication* aplicacao);

// Escape that reaches `janela` (from the focused control, which did not take
// it) closes nothing: `aoEscape`, when given, runs instead (a drag in
// progress put back).  For the windows that only their own buttons close.
void SemEscape(QWidget* janela, std::function<void()> aoEscape = {});

}  // namespace platform
