#pragma once

// The one symbol the window module exports, and the file it is in.  The caller keeps the
// module loaded for the rest of the process: the front end it returns lives in it.
#define KV_WINDOW_ENTRY kelvantorOpenWindow
#define KV_WINDOW_ENTRY_NAME "kelvantorOpenWindow"
#define KV_WINDOW_MODULE_FILE "kelvantor-window.so"
