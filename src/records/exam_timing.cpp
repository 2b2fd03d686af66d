// Time record arithmetic and text forms, all in whole hundredths of a second.
#include "records/exam_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace records {

namespace {

constexpr int64_t kPerHour = 360000, kPerMinute = 6000, kPerSecond = 100;
constexpr int64_t kMaxHours = 32767;

// Splits whole hundredths into fields truncated toward zero, then adds the
// rounded fraction (-1, 0 or 1) to the hundredths field only.
TimeRecord split(int64_t whole, int carry) {
  int64_t hours = whole / kPerHour;
  int64_t rest = whole % kPerHour;
  if (hours > kMaxHours || hours < -kMaxHours) {
    // Out of the 16-bit field: hold the hours, keep the rest of the reading.
    hours = std::clamp(hours, -kMaxHours, kMaxHours);
  }
  TimeRecord t;
  t.hours = int16_t(hours);
  t.minutes = int16_t(rest / kPerMinute);
  rest %= kPerMinute;
  t.seconds = int16_t(rest / kPerSecond);
  t.hundredths = int16_t(rest % kPerSecond + carry);
  return t;
}

// Two characters, right-aligned and blank-padded, as many as the number needs.
std::string field(int v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", v);
  return buffer;
}

}  // namespace

int64_t wholeHundredths(const TimeRecord& t) {
  return ((int64_t(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

double toHundredths(const TimeRecord& t) { return double(wholeHundredths(t)); }

void fromHundredths(double x, TimeRecord& t) {
  if (!std::isfinite(x)) {
    t = zeroTime;
    return;
  }
  // Beyond the 16-bit hours every reading is held anyway; keep the cast defined.
  constexpr double kLimit = double(kMaxHours + 1) * kPerHour;
  x = std::clamp(x, -kLimit, kLimit);
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  const int carry = fraction >= 0.5 ? 1 : (fraction <= -0.5 ? -1 : 0);
  t = split(int64_t(whole), carry);
}

void elapsedTime(const TimeRecord& end, const TimeRecord& start, TimeRecord& t) {
  // Only the hours decide whether midnight was crossed.
  int64_t endValue = wholeHundredths(end);
  if (start.hours > end.hours) endValue += 24 * kPerHour;
  t = split(endValue - wholeHundredths(start), 0);
}

void addTimes(const TimeRecord& a, const TimeRecord& b, TimeRecord& t) {
  t = split(wholeHundredths(a) + wholeHundredths(b), 0);
}

void divideTime(const TimeRecord& t, int16_t n, TimeRecord& r) {
  if (n == 0) {
    r = zeroTime;
    return;
  }
  const int64_t value = wholeHundredths(t);
  const int64_t quotient = value / n;
  const int64_t remainder = value % n;
  // The exact fraction is remainder / n; round it, halves away from zero.
  int carry = 0;
  if (2 * std::llabs(remainder) >= std::abs(int(n))) carry = ((remainder < 0) != (n < 0)) ? -1 : 1;
  r = split(quotient, carry);
}

bool compareTimes(const TimeRecord& a, int relation, const TimeRecord& b) {
  const int64_t x = wholeHundredths(a), y = wholeHundredths(b);
  switch (relation) {
    case kTimeEqual: return x == y;
    case kTimeNotEqual: return x != y;
    case kTimeGreaterOrEqual: return x >= y;
    case kTimeGreater: return x > y;
    case kTimeLess: return x < y;
    case kTimeLessOrEqual: return x <= y;
    default: return false;
  }
}

std::string durationText(const TimeRecord& t) {
  std::string text = field(t.hours) + ":" + field(t.minutes).substr(0, 2) + ":" +
                     field(t.seconds).substr(0, 2) + "." + field(t.hundredths).substr(0, 2);
  if (text.size() > 15) text.resize(15);
  return text;
}

std::string dateTextOf(int year, int month, int day) {
  return field(month).substr(0, 2) + "/" + field(day).substr(0, 2) + "/" + field(year % 100).substr(0, 2);
}

}  // namespace records
