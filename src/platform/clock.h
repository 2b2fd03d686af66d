// The DOS clock, delays and the speaker.
#pragma once

namespace pc {

struct DosDate {
  int year;       // 1980..2099
  int month;      // 1..12
  int day;        // 1..31
  int dayOfWeek;  // 0 Sunday .. 6 Saturday
};

struct DosTime {
  int hour;        // 0..23
  int minute;      // 0..59
  int second;      // 0..59
  int hundredths;  // 0..99
};

// Local date and time of day (DOS functions 2Ah and 2Ch).
DosDate getDate();
DosTime getTime();

// Holds the program for ms milliseconds; the screen is brought up to date first.
void delayMs(int ms);

// The speaker through timer channel 2: sounding at hz until speakerOff.
void speakerOn(int hz);
void speakerOff();

}  // namespace pc
