// The notify option of the entry window, stored as "QCheck" in dulo3.ini.
#include <QCheckBox>

#include "entry/Addrec.h"
#include "entry/EntryFixture.h"
#include "rtl/Faults.h"
#include "win/Drive.h"
#include "win/IniFiles.h"

namespace {

// Checks how TForm13 loads and saves its notify box as the Config/QCheck key of dulo3.ini in
// win::WindowsFolder(). The key is loaded when the window is shown. A click on either label or on
// the box toggles it, and each toggle writes the key at once. kUnset is the default Stored() hands
// to ReadString, so it comes back only while no QCheck key exists. TearDown clears the global
// Form13 before destroying the window Open made.
constexpr const char* kUnset = "<unset>";

class QCheckTest : public test::EntryTest {
protected:
    void TearDown() override {
        Form13 = nullptr;
        form.reset();
        EntryTest::TearDown();
    }
    void Open() {
        form = std::make_unique<TForm13>();
        Form13 = form.get();
        form->show();
    }
    static std::string Stored() { return win::TIniFile("dulo3.ini").ReadString("Config", "QCheck", kUnset); }
    // A real double-click through the window system: press, release, press,
    // release within the double-click time.
    void DoubleClick(QWidget* label) {
        const QPoint at = label->mapTo(form.get(), label->rect().center());
        // The label's centre is mapped into window coordinates and the double-click is sent to the
        // window handle, so it reaches the label by way of the window system.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
    }
    static std::string IniPath() { return win::WindowsFolder() + "/dulo3.ini"; }

    std::unique_ptr<TForm13> form;
};

TEST_F(QCheckTest, LoadingTheOption) {
    struct Case {
        const char* stored;  // nullptr: no key
        bool checked;
        const char* after;
    };
    // A missing key or any stored value but "0" loads as checked and is written back as "1". "0"
    // loads unchecked and leaves the file byte for byte as it was.
    const Case cases[] = {
        {nullptr, true, "1"},   // on by default, and saved the first time
        {"0", false, "0"},
        {"1", true, "1"},
        {"yes", true, "1"},     // not a whole number counts as on
        {"7", true, "1"},
    };
    for (const auto& c : cases) {
        // Each case starts with no file and an unrelated key, so the check at the end shows a save
        // keeps other sections.
        std::remove(IniPath().c_str());
        win::TIniFile ini("dulo3.ini");
        ini.WriteString("Other", "Keep", "me");
        if (c.stored) ini.WriteString("Config", "QCheck", c.stored);
        const std::string before = test::ReadFile(IniPath());
        Open();
        EXPECT_EQ(form->CheckBox1->isChecked(), c.checked) << (c.stored ? c.stored : "no key");
        EXPECT_EQ(Stored(), c.after) << (c.stored ? c.stored : "no key");
        if (!c.checked) {
            EXPECT_EQ(test::ReadFile(IniPath()), before) << "an unchecked load writes nothing";
        }
        EXPECT_EQ(ini.ReadString("Other", "Keep", ""), "me");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QCheckTest, EachLabelClickTogglesAndSaves) {
    Open();
    ASSERT_TRUE(form->CheckBox1->isChecked());
    QTest::mouseClick(form->Label2, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(Stored(), "0");
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(Stored(), "1");
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(Stored(), "0");
}

TEST_F(QCheckTest, ADoubleClickTogglesTwice) {
    Open();
    int saves = 0;
    // Counts toggled signals. Each label's double-click gives two toggles and ends checked with
    // "1"; from unchecked it ends unchecked with "0".
    QObject::connect(form->CheckBox1, &QCheckBox::toggled, [&] { ++saves; });
    for (TClickLabel* label : {form->Label1, form->Label2}) {
        saves = 0;
        DoubleClick(label);
        EXPECT_EQ(saves, 2);
        EXPECT_TRUE(form->CheckBox1->isChecked());
        EXPECT_EQ(Stored(), "1");
    }
    form->CheckBox1->setChecked(false);
    DoubleClick(form->Label2);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(Stored(), "0");
}

TEST_F(QCheckTest, AChangeThatCannotBeWrittenIsReported) {
    Open();
    ASSERT_EQ(Stored(), "1");
    // With the file unable to be replaced, the box still shows the new unchecked state while the
    // file keeps "1". A single error box names dulo3.ini.
    rtl::faults::FailCall("rename", rtl::faults::Error(EACCES));  // the settings file is not replaced
    QTest::mouseClick(form->Label2, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unable to write to dulo3.ini.");
    EXPECT_EQ(messages.shown[0].icon, win::MsgIcon::Error);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(Stored(), "1");
}

TEST_F(QCheckTest, ErrorsWhileLoadingAreIgnored) {
    // The save the load sets off, after the read found no file.
    rtl::faults::FailCall("rename", rtl::faults::Error(EACCES));
    Open();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(form->CheckBox1->isChecked());
    // The failed save during load leaves the key absent and shows nothing, yet the box is checked.
    EXPECT_EQ(Stored(), kUnset);
    // The rest of the activation still ran.
    EXPECT_FALSE(form->Panel2->text().isEmpty());
}

}  // namespace
