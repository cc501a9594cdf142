#pragma once

namespace velmora {

// A combo box, spin box or slider inside a scrolling page takes the wheel only when it
// has the focus; otherwise the wheel scrolls the page, so that scrolling past a control
// never changes its value. Installed once for the whole program; later calls do nothing.
void InstallWheelGuard();

}  // namespace velmora
