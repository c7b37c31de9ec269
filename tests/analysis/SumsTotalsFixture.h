// Shared pieces of the sums graph and totals bar graph tests: databases
// written from digit triples, the product ini's keys, help requests
// recorded, and a modal dialog answered from inside its own loop.
#pragma once
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Chartfx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "win/IniFiles.h"

namespace sumstotals {

struct Triple {
    std::int32_t d1, d2, d3;
};

// A database of the given draws, one day apart, in this order.
inline void WriteDraws(const std::vector<Triple>& draws) {
    std::vector<TDrawRecord> records;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        TDrawRecord r;
        r.DrawDate = 37000 + static_cast<double>(i);
        r.Digit1 = draws[i].d1;
        r.Digit2 = draws[i].d2;
        r.Digit3 = draws[i].d3;
        records.push_back(r);
    }
    test::WriteRecords(DataFileName, records);
}

inline void SetKey(const std::string& key, const std::string& value) {
    win::TIniFile("dulo3.ini").WriteString("Config", key, value);
}

// The stored value, or "<none>".
inline std::string Key(const std::string& key) {
    return win::TIniFile("dulo3.ini").ReadString("Config", key, "<none>");
}

// What the chart holds, point by point.
inline std::vector<double> ChartValues(const TChartfx& chart) {
    std::vector<double> out;
    for (short i = 0; i < chart.PointCount(); ++i) out.push_back(chart.PointValue(i));
    return out;
}
inline std::vector<std::string> ChartLabels(const TChartfx& chart) {
    std::vector<std::string> out;
    for (short i = 0; i < chart.PointCount(); ++i) out.push_back(chart.PointLabel(i));
    return out;
}

// Runs answer on the dialog once its instance is set and shown, from inside
// the dialog's modal loop. Arm it before the click that opens the dialog.
template <typename Form>
class DialogAnswer {
public:
    DialogAnswer(Form*& instance, std::function<void(Form&)> answer) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this, &instance, answer] {
            if (answered_ || instance == nullptr || !instance->isVisible()) return;
            answered_ = true;
            timer_.stop();
            answer(*instance);
        });
        timer_.start();
    }
    bool Answered() const { return answered_; }

private:
    QTimer timer_;
    bool answered_ = false;
};

// Replaces the text of a settings dialog's field as the user types it, then
// clicks "&Save" (which takes the focus from the field first).
template <typename Dialog>
void TypeAndSave(Dialog& d, const char* text) {
    d.SpinEdit1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.SpinEdit1, Qt::Key_Delete);
    QTest::keyClicks(d.SpinEdit1, text);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
}

// A temporary folder with the database name set and help requests recorded.
class GraphTest : public test::WindowTest {};

}  // namespace sumstotals
