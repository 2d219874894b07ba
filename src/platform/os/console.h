#pragma once
#include <string>

namespace zk {

// Joins the program to the console it was started from, where the system gives a windowed
// program none of its own, so that its output and Ctrl+C reach that console. Call first.
void ConnectConsole();

// Tells the player why the game cannot start (UTF-8): on the console, or, where the program
// has none (Windows, started from its folder), in a message box.
void TellWhyTheGameCannotStart(const std::string& why);

}  // namespace zk
