// "Sets Configuration": the draw count and the five sets of digits of the
// sets graph, kept in the sets configuration file.
//
// The file is text, 51 lines ended by CR LF: line 1 the draw count in
// decimal, then one flag per check box, CheckBox1 to CheckBox50 in order,
// "0" when the box is checked (the digit belongs to the set) and "1" when it
// is not. Check box k stands for set (k - 1) / 10 + 1 and digit (k - 1) % 10.
#pragma once
#include <string>

#include "vcl/Form.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace vcl {
class TSpinEdit;
}  // namespace vcl

// The one sets configuration file of the dialog, the graph and the
// installer: win::SetsConfigName in the installation folder, its name
// matched without regard to letter case.
std::string SetsConfigFile();

// Number of check boxes: five sets of ten digits.
inline constexpr int SetsCheckBoxCount = 50;

class TForm20 : public vcl::TForm {
    Q_OBJECT
public:
    explicit TForm20(QWidget* owner = nullptr);

    QLabel* Label1;
    vcl::TSpinEdit* SpinEdit1;  // the draw count
    QLabel* Label2;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;
    QPushButton* Button1;
    QPushButton* BitBtn2;

    // Check box k (1 to 50), reached by its name "CheckBox" followed by k.
    QCheckBox* CheckBox(int k) const;

    void LoadConfig();
    void SaveConfig();
    void FormCreate();
    void Button1Click();
    void FormKeyDown(QKeyEvent* event) override;
};
