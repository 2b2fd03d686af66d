// The clock, delays and the speaker, through the active backend.
#include "clock.h"

#include "backend.h"
#include "backend_state.h"

namespace pc {

DosDate getDate() {
  DosDate date;
  DosTime time;
  backend().now(date, time);
  return date;
}

DosTime getTime() {
  DosDate date;
  DosTime time;
  backend().now(date, time);
  return time;
}

void delayMs(int ms) {
  detail::presentScreen();
  if (ms > 0) backend().delay(ms);
}

void speakerOn(int hz) { backend().speaker(hz > 0 ? hz : 0); }
void speakerOff() { backend().speaker(0); }

}  // namespace pc
