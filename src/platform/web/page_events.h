#pragma once

namespace zk {

class WebPlatform;

// Hands the page's events to the platform: the mouse and touch on the canvas, the keys, full
// screen, the page hiding and going away, and the page's answers.
void ListenToThePage(WebPlatform& platform);
void StopListening();

}  // namespace zk
