// "Sums Analysis Configuration": how many of the most recent draws the sums
// graph analyses. The graph saves the value after the dialog closes.
#pragma once
#include "analysis/DrawCountForm.h"

class TForm21 : public TDrawCountForm {
    Q_OBJECT
public:
    explicit TForm21(QWidget* owner = nullptr);
};

// The open dialog, while it is shown.
extern TForm21* Form21;
