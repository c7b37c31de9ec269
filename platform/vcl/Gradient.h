// TGradient: a control that fills itself with a colour ramp from
// ColorBegin to ColorEnd. It has no text and takes no input.
#pragma once
#include <QColor>
#include <QWidget>

namespace vcl {

// The colours of the class library that the program uses.
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clBlue{0, 0, 255};

enum class TGradientStyle {
    gsHorizontal,  // ColorBegin at the left, ColorEnd at the right
    gsVertical,    // ColorBegin at the top, ColorEnd at the bottom
    gsRadialC,     // ColorBegin at the centre, ColorEnd at the corners
};

class TGradient : public QWidget {
    Q_OBJECT
public:
    explicit TGradient(QWidget* parent = nullptr);

    QColor ColorBegin() const { return begin_; }
    QColor ColorEnd() const { return end_; }
    TGradientStyle Style() const { return style_; }
    void SetColorBegin(const QColor& c);
    void SetColorEnd(const QColor& c);
    void SetStyle(TGradientStyle s);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor begin_ = clSkyBlue;
    QColor end_ = clBlue;
    TGradientStyle style_ = TGradientStyle::gsRadialC;
};

}  // namespace vcl
