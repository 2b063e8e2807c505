#pragma once

// Values the list rows show as serial marks.

enum IconInfoClear : int {
  ICON_INFO_NOT_CLEARED = 0,
  ICON_INFO_CLEARED = 1,
};

enum IconInfoRead : int {
  ICON_INFO_UNREAD = 0,
  ICON_INFO_READ = 1,
};

enum PresentState : int {
  PRESENT_STATE_NONE = -1,  // nothing attached
  PRESENT_STATE_NOT_RECEIVED = 0,
  PRESENT_STATE_RECEIVED = 1,
};

// A result mark number; -1 shows none.
enum SerialWinlose : int {
  SERIAL_WINLOSE_NONE = -1,
};
