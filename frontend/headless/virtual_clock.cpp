/*
 * Moves a date and time of day forward, carrying whole days into the day, month and year.
 */
#include "frontend/headless/virtual_clock.h"

namespace kv {

namespace {

constexpr double kSecondsPerDay = 24 * 3600.0;

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

void VirtualClock::advance(double seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    reading_.secondsSinceMidnight += seconds;
    // One step may span several days: 23:00 plus 50 hours makes 73 hours, which turns the date
    // three times and leaves 01:00.
    while (reading_.secondsSinceMidnight >= kSecondsPerDay) {
        reading_.secondsSinceMidnight -= kSecondsPerDay;
        nextDay();
    }
}

void VirtualClock::nextDay() {
    if (++reading_.day <= daysInMonth(reading_.year, reading_.month)) return;
    reading_.day = 1;
    if (++reading_.month <= 12) return;
    reading_.month = 1;
    ++reading_.year;
}

}  // namespace kv
