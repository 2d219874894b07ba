#pragma once
#include <windows.h>

#include <string>

namespace zk {

// The modal name entry: the program's dialog "NAME", a Unicode edit field (where the system's
// input method types Japanese) and OK. It has no close box and Escape does nothing, so it
// closes only through OK or Enter. Returns the confirmed text, or current if the dialog
// could not be shown.
std::wstring RunNameDialog(HWND owner, const std::wstring& caption, const std::wstring& current);

}  // namespace zk
