#pragma once

// The module that asks Qt's network-status backend whether the computer is online
// (Linux: beside the program in the build, in its own library folder when installed).

// The module's file name without "lib" and suffix, and its one entry point:
// 1 online, 0 not online, -1 no backend could tell.
#define VELMORA_ONLINE_MODULE "velmora_online"
#define VELMORA_ONLINE_SYMBOL "velmora_system_is_online"

extern "C" int velmora_system_is_online();
