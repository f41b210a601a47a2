#pragma once

#include <QObject>

// Buttons and labels placed at fixed positions and sizes keep their place in every language:
// when a translated text is wider than its control, the control's font is made smaller until
// the text fits (down to a readable least size). Installed once on the application, it looks
// at every button (not check boxes or radio buttons, which their layouts size) and every
// one-line plain label when it is shown or resized; texts that fit are left as they are.
class ButtonTextFit : public QObject {
public:
    using QObject::QObject;

    // Installs one on the application.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
