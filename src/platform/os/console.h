#pragma once

namespace zk {

// Joins the program to the console it was started from, where the system gives a windowed
// program none of its own, so that its output and Ctrl+C reach that console. Call first.
void ConnectConsole();

}  // namespace zk
