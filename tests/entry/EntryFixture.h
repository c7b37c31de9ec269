// Fixture of the entry window tests: the window fixture, and how a failing
// check shows a calendar date.
#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "entry/Addrec.h"
#include "support/WindowTest.h"

// How a failing check shows a calendar date.
inline std::ostream& operator<<(std::ostream& os, const CalendarDate& d) {
    return os << d.year << "-" << d.month << "-" << d.day;
}

namespace test {

class EntryTest : public WindowTest {};

}  // namespace test
