// The setup program: sets up the application and runs its one window until
// it closes.
#include <QApplication>

#include "installer/main.h"
#include "vcl/Application.h"
#include "vcl/Fonts.h"
#include "win/Drive.h"
#include "win/Host.h"

namespace {

int ProgramMain(int argc, char** argv) {
    win::FixRootFolder();  // before the application object starts any thread
    QApplication app(argc, argv);
    win::ApplicationTitle() = "Dulo 3 Install";
    vcl::InstallQtBackends();
    vcl::InstallFaces();
    if (!vcl::SettleDrive()) return 1;

    setup::TForm1 form;  // reads the read-me; a failure shows its box first
    setup::Form1 = &form;
    vcl::SetMainWidget(&form);
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    const int rc = app.exec();
    vcl::SetMainWidget(nullptr);
    setup::Form1 = nullptr;
    return rc;
}

}  // namespace

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
