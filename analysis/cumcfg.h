// "Cumulative Totals Configuration": how many of the most recent draws the
// totals bar graph counts. The graph saves the value after the dialog closes.
#pragma once
#include "analysis/DrawCountForm.h"

class TForm12 : public TDrawCountForm {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);
};

// The open dialog, while it is shown.
extern TForm12* Form12;
